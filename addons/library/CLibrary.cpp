/*
 * Builds one tab for each entry of kLibraries and keeps titles, pages and the warning about
 * unsaved work in step by walking that same table each time. A tab's position is the entry's
 * index, while the model knows a library by its kind: Gate is tab 2 but kind 7.
 */
#include "addons/library/CLibrary.h"

#include "addons/common/EditorIds.h"
#include "addons/library/Libraries.h"
#include "memapi/IMemAPIxtnd.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QStackedWidget>

CLibrary::CLibrary(QWidget *parent)
    : CMemoryTabForm(parent, "CLibrary",
                     {.layoutName = "CLibraryLayout",
                      .tabWidgetName = "libTab",
                      .stackName = "libStack",
                      .tabWidth = 76,
                      .stackOrigin = {26, 26}})
{
    stack()->setMinimumSize(760, 230);
    for (const Library &library : kLibraries)
        appendPage(library.pageName, EditorId::kLibraryPages, library.view());
    // Named with its class because virtual dispatch does not reach a derived override during
    // construction.
    CLibrary::languageChange();
    setMinimumSize(870, 290);
    resize(CLibrary::sizeHint());
}

void CLibrary::showPage(int page)
{
    // With eleven pages, 10 is the last valid one; -1 and 11 both give 0.
    postPageSelection(page >= 0 && page < pageCount() ? page : 0);
}

QString CLibrary::unsavedWarning(IMemAPIxtnd &model) const
{
    QStringList unsaved;
    for (const Library &library : kLibraries) {
        if (model.MAPI_documentModified(library.kind))
            unsaved.append(library.name);
    }
    // An empty string means nothing is unsaved. With Gate and Comp modified, the last line reads
    // (Gate/Comp).
    return unsaved.isEmpty() ? QString()
                             : tr("Library is not saved yet !\n\n(%1)").arg(unsaved.join('/'));
}

void CLibrary::languageChange()
{
    QStringList titles;
    for (const Library &library : kLibraries)
        titles.append(tr(library.title));
    setWindowTitle(tr("Library"));
    // All titles travel in one string split at semicolons, so a translated title must not contain
    // one. Their order must be that of the pages.
    tabWidget()->setTitleString(titles.join(';'));
}
