/*
 * Defers page selection until the event in hand is over, embeds editors by plain reparenting and
 * warns of unsaved changes on closing.
 */
#include "addons/common/tabs/CMemoryTabForm.h"

#include "memapi/IMemAPIxtnd.h"
#include "utilities/MessageBoxes.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QCloseEvent>
#include <QVariant>

namespace NSTabCommon {

int CMemoryTabForm::currentPage() const
{
    return tabWidget()->tabId();
}

void CMemoryTabForm::postPageSelection(int page)
{
    post([this, page] {
        // The bounds are tested when the request runs, so pages added meanwhile count. The base
        // method is named because this class's own showPage would only post again, without end.
        if (page >= 0 && page < pageCount() && page != currentPage())
            CTabForm::showPage(page);
    });
}

void CMemoryTabForm::adoptEditor(QWidget *editor, QWidget *page)
{
    editor->setParent(page);
    // setParent hides a widget, so it must be shown again.
    editor->show();
}

HRESULT CMemoryTabForm::saveState(QVariant *state)
{
    if (!state)
        return E_FAIL;
    *state = uint(currentPage());
    return S_OK;
}

void CMemoryTabForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Changes are ignored while the component itself closes every window.
    IMemAPIxtnd *model = IMemAPIxtnd::of(memAPI());
    if (!model || model->MAPI_ignoreIntermediateChanges() == S_OK)
        return;
    if (const QString warning = unsavedWarning(*model); !warning.isEmpty())
        NS_Utilities::showMessageBox(QMessageBox::Warning, this, "CORVEX2", warning);
}

} // namespace NSTabCommon
