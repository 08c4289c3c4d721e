/*
 * Turns the add-ons' view descriptors into a tree of menus. addAddOnItems() collects and sorts the
 * views, and addItem() walks each path, makes the menus that are missing and adds the item at the
 * end. The menu bar must be set before that, since the first level is attached to it. A chosen
 * item goes through its TSlotRouter to the server's editor_helper(), which opens the view. Looking
 * up a menu by name also makes it, so a lookup is not free of effects.
 */
#include "genericeditor/ui/EditorMenus.h"

#include "genericeditor/com/AddOnList.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "genericeditor/ui/ScopedDescriptor.h"
#include "genericeditor/ui/TSlotRouter.h"
#include "memapi/IMemAPI.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr int kWindowsMenuId = 80;
constexpr int kCloseAllId = 81;
constexpr int kCloseId = 82;
/// Item positions that start a group of submenus are multiples of this.
constexpr int kItemGroupStep = 100;

// One view that gets a menu item. The sort key dereferences the menu path, so a view without one
// must not become an entry.
struct MenuEntry
{
    auto sortKey() const
    {
        // Group position decides first, then item position, then the path: group 1 with item 200
        // comes before group 2 with item 100.
        return std::tie(descriptor->groupPosition, descriptor->itemPosition, *descriptor->menuPath);
    }

    ScopedDescriptor descriptor;
    TAddOnDescriptor *addOn = nullptr;
    int index = 0;
};

void separate(QWidget *parent)
{
    // A menu bar or an empty menu gets no separator, so no menu starts with one.
    if (auto *menu = qobject_cast<QMenu *>(parent); menu && !menu->actions().isEmpty())
        menu->addSeparator();
}

QAction *prependItem(QMenu &menu, const QString &text, int id, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, &menu);
    action->setData(id);
    action->setShortcut(shortcut);
    // In an empty menu value(0) is null, and insertAction() then appends.
    menu.insertAction(menu.actions().value(0), action);
    return action;
}

} // namespace

void EditorMenus::setMenuBar(QMenuBar *menuBar)
{
    m_menuBar = menuBar;
    m_menus.clear();
}

void EditorMenus::addAddOnItems(const AddOnList &addOns, IMemAPI *api)
{
    std::vector<MenuEntry> entries;
    for (const auto &addOn : addOns) {
        // Views are numbered from 1, and the count is read once for each add-on.
        for (int index = 1, count = addOn->plugin->editorCount(nullptr); index <= count; ++index) {
            ScopedDescriptor descriptor = describeView(*addOn->plugin, index, Describe::Own);
            if (!descriptor)
                continue;
            // This comes before the test of the menu path, so a view without a menu item has its
            // tag registered too.
            if (api && descriptor->windowTag[0] != '\0') {
                api->MAPI_registerWindowControl(descriptor->windowTag, descriptor->id,
                                                descriptor->windowControlParam);
            }
            // An add-on ends up with the identifier of its last view in menu order. One from a
            // view without a path lasts only if the add-on has no menu items.
            if (descriptor->menuPath)
                entries.push_back({std::move(descriptor), addOn.get(), index});
            else
                addOn->id = descriptor->id;
        }
    }

    // Menus are made in the order in which the sorted items first name them. Items with equal keys
    // keep the order of add-ons and views.
    std::ranges::stable_sort(entries, std::less(), &MenuEntry::sortKey);
    for (const MenuEntry &entry : entries) {
        addItem(*entry.descriptor, *entry.addOn, entry.index);
        entry.addOn->id = entry.descriptor->id;
    }
}

void EditorMenus::addItem(const TEditorDescriptor &descriptor, TAddOnDescriptor &addOn, int index)
{
    const QStringList levels =
        descriptor.menuPath->split(QLatin1String(kMenuPathSeparator), Qt::SkipEmptyParts);
    const bool separated = descriptor.flags & eSeparatorBefore;
    // With the flag set, position 200 starts a group of submenus and 210 does not.
    const bool startsGroup = separated && descriptor.itemPosition % kItemGroupStep == 0;

    QMenu *menu = nullptr;
    // The last level is the item and those before it are menus: three levels give a menu, a
    // submenu and an item. With one level or none the loop does not run, `menu` stays null and
    // nothing is added.
    for (qsizetype level = 0; level < levels.size() - 1; ++level) {
        QWidget *parent = level == 0 ? static_cast<QWidget *>(m_menuBar) : menu;
        TMenuRecord &record = findOrCreateMenu(levels[level], descriptor.submenuId);
        menu = record.menu;
        if (!parent || !menu || record.inserted)
            continue;
        // Applies to a submenu directly below a top-level menu, and only when it is first
        // inserted.
        if (level == 1 && startsGroup)
            separate(parent);
        record.inserted = true;
        menu->menuAction()->setData(record.id);
        parent->addAction(menu->menuAction());
    }
    if (!menu)
        return;

    // A submenu that was just made is still empty and gets no separator here, so a new group shows
    // only the one before the submenu.
    if (separated)
        separate(menu);
    QAction *action = menu->addAction(levels.last());
    action->setData(descriptor.itemId);
    if (descriptor.accelerator)
        action->setShortcut(*descriptor.accelerator);
    // The triggered signal carries neither add-on nor view, so each item has its own router that
    // does. The server is the router's parent and deletes it.
    auto *router = new TSlotRouter(&addOn, quint32(index), &m_server);
    QObject::connect(action, &QAction::triggered, router, &TSlotRouter::menuActionRouter);
    QObject::connect(router, &TSlotRouter::trigger_editor_helper, &m_server,
                     &CUserInterfaceServer::editor_helper);
}

void EditorMenus::addWindowItems()
{
    QMenu *menu = windowsMenu();
    if (!menu)
        return;
    // Built from the bottom up, as each step inserts at the top: the result is Close, Close All,
    // the separator and then the items that were there before.
    menu->insertSeparator(menu->actions().value(0));
    m_closeAll = prependItem(*menu, CUserInterfaceServer::tr("Close All"), kCloseAllId,
                             Qt::CTRL | Qt::ALT | Qt::Key_W);
    m_close = prependItem(*menu, CUserInterfaceServer::tr("Close"), kCloseId, Qt::CTRL | Qt::Key_W);
    QObject::connect(m_closeAll, &QAction::triggered, &m_server,
                     &CUserInterfaceServer::doCloseAllWindows);
    QObject::connect(m_close, &QAction::triggered, &m_server, &CUserInterfaceServer::doCloseWindow);
    QObject::connect(menu, &QMenu::aboutToShow, &m_server,
                     &CUserInterfaceServer::windowsMenuAboutToShow);
}

void EditorMenus::setCloseItemsEnabled(bool enabled)
{
    // The two actions are null until addWindowItems() has run, and again once the menu that owns
    // them is destroyed.
    if (!windowsMenu() || !m_close || !m_closeAll)
        return;
    m_close->setEnabled(enabled);
    m_closeAll->setEnabled(enabled);
}

TMenuRecord &EditorMenus::findOrCreateMenu(const QString &name, int id)
{
    // An existing record keeps its menu pointer even if that menu has been destroyed, so callers
    // must expect null. References to records stay valid while others are added, as std::map does
    // not move its entries.
    const auto [entry, isNew] = m_menus.try_emplace(name);
    TMenuRecord &record = entry->second;
    if (isNew) {
        QWidget *workspace = m_server.windows().workspace();
        record.menu = new QMenu(name, workspace ? workspace : m_server.parkingWidget());
    }
    record.id = id;
    return record;
}

TMenuRecord &EditorMenus::findMenuRecord(const QString &name)
{
    return findOrCreateMenu(name, TMenuRecord::kAnyId);
}

QMenu *EditorMenus::findMenuById(int id) const
{
    // Menus on one path are given the same identifier, so several can match; the first by name is
    // returned.
    for (const auto &[name, record] : m_menus) {
        if (record.id == id)
            return record.menu;
    }
    return nullptr;
}

QMenu *EditorMenus::windowsMenu()
{
    return findOrCreateMenu(CUserInterfaceServer::tr("&Windows"), kWindowsMenuId).menu;
}
