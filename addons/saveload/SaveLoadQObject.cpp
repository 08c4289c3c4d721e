/*
 * Keeps the Edit and View menus up to date. The hook methods find a menu by name and connect it;
 * from then on opening the menu sets the undo and redo entries or refills the View menu for the
 * active editor.
 */
#include "addons/saveload/SaveLoadQObject.h"

#include "interfaces/IClientServices.h"
#include "memapi/IMemAPIxtnd.h"
#include "utilities/CLayerHandler.h"

#include <QMenu>

namespace {

// Both names must match the first level of the menu paths in the add-on, ampersand included.
constexpr char kEditMenuName[] = "&Edit";
constexpr char kViewMenuName[] = "&View";

} // namespace

SaveLoadQObject::SaveLoadQObject(IMemAPI &api, IClientServices &services)
    : m_api(api), m_services(services)
{}

void SaveLoadQObject::hookEditMenu()
{
    QMenu *edit = menu(kEditMenuName);
    if (!edit)
        return;
    connect(edit, &QMenu::aboutToShow, this, &SaveLoadQObject::menuAboutToShowEdit,
            Qt::UniqueConnection);
    // Disconnects first, then connects, so repeated calls leave one connection; otherwise the slot
    // would run several times per signal.
    for (const bool connected : {false, true})
        m_api.MAPI_signalSlot(SIGNAL(editMenuChanged()), this,
                                     SLOT(menuAboutToShowEdit()), connected);
}

void SaveLoadQObject::hookViewMenu()
{
    if (QMenu *view = menu(kViewMenuName)) {
        connect(view, &QMenu::aboutToShow, this, &SaveLoadQObject::layerMenuAboutToShow,
                Qt::UniqueConnection);
    }
}

void SaveLoadQObject::menuAboutToShowEdit()
{
    const QMenu *edit = menu(kEditMenuName);
    if (!edit)
        return;
    // The menu is empty while the editor is not shown.
    const QList<QAction *> items = edit->actions();
    IMemAPIxtnd *model = IMemAPIxtnd::of(&m_api);
    // value() gives null for a missing entry. Undo and Redo are known by position alone, and
    // without the extended model both stay enabled.
    if (QAction *undo = items.value(0))
        undo->setEnabled(!model || model->MAPI_undoAvailable());
    if (QAction *redo = items.value(1))
        redo->setEnabled(!model || model->MAPI_redoAvailable());
}

void SaveLoadQObject::layerMenuAboutToShow()
{
    QWidget *editor = nullptr;
    m_services.activeEditor(&editor);
    if (QMenu *view = menu(kViewMenuName))
        CLayerHandler::refillMenu(view, editor);
}

QMenu *SaveLoadQObject::menu(const QString &name) const
{
    QMenu *found = nullptr;
    // Looked up anew each time, so no pointer to a closed menu is kept.
    return m_services.findMenu(name, &found) == S_OK ? found : nullptr;
}
