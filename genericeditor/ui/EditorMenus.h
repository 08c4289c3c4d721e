#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>

class AddOnList;
class CUserInterfaceServer;
class IMemAPI;
struct TAddOnDescriptor;
struct TEditorDescriptor;

/// One menu or submenu.
struct TMenuRecord
{
    static constexpr int kAnyId = -1;

    QPointer<QMenu> menu;
    int id = kAnyId;
    bool inserted = false;
};

/// Builds the menu bar from the add-ons' descriptors. A menu is known by the name of its level
/// alone, wherever that occurs in a path. An item's identifier is the data of its action. GUI
/// thread only.
class EditorMenus
{
public:
    explicit EditorMenus(CUserInterfaceServer &server) : m_server(server) {}

    /// Forgets all menus. They stay children of the workspace, because add-ons may point to them.
    void setMenuBar(QMenuBar *menuBar);

    /// Also registers the window tags, and records each add-on's identifier.
    void addAddOnItems(const AddOnList &addOns, IMemAPI *api);
    /// Puts "Close" and "Close All" at the top of the "&Windows" menu.
    void addWindowItems();
    void setCloseItemsEnabled(bool enabled);

    /// Every request stores its `id` in the record.
    TMenuRecord &findOrCreateMenu(const QString &name, int id);
    TMenuRecord &findMenuRecord(const QString &name);
    QMenu *findMenuById(int id) const;

private:
    void addItem(const TEditorDescriptor &descriptor, TAddOnDescriptor &addOn, int index);
    QMenu *windowsMenu();

    CUserInterfaceServer &m_server;
    QPointer<QMenuBar> m_menuBar;
    std::map<QString, TMenuRecord> m_menus;
    QPointer<QAction> m_close;
    QPointer<QAction> m_closeAll;
};
