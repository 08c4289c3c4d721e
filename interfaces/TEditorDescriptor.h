#pragma once

#include <QUuid>
#include <QtGlobal>

class IGenericEditorPluginInterface;
class QKeySequence;
class QString;

/// The bits of TEditorDescriptor::flags.
enum EEditorFlags : quint16 {
    /// An open window with the same key is brought back instead of a new one being made.
    eSingleInstance = 0x001,
    /// A separator goes before the item, and before a second-level submenu that the item creates
    /// when `itemPosition` is a multiple of 100.
    eSeparatorBefore = 0x002,
    /// The window stays out of the workspace. Unless it is handed to a caller (eReturnWidget) it
    /// is transient: created, given the console model, executed and deleted.
    eNotInWorkspace = 0x008,
    /// createEditor() performs an action: no model lock, no busy cursor, no window limit.
    eAction = 0x010,
    /// With eNotInWorkspace: the window is handed to the caller that asked for it.
    eReturnWidget = 0x020,
    /// Opened when all views are requested (index 0), as when there is no saved layout.
    eOpenByDefault = 0x040,
    eStaysOnTop = 0x080,
    /// Closing hides the window instead of deleting it.
    eHideOnClose = 0x100,
    /// Opening it first closes every other view of the same owner.
    eExclusiveView = 0x200,
};

/// The bits of an index that number the view. The higher ones belong to the add-on.
inline constexpr int kViewIndexMask = 0x3FFF;

/// Joins the levels of TEditorDescriptor::menuPath.
inline constexpr char kMenuPathSeparator[] = "[/]";

/// The length of a window tag that is not empty.
inline constexpr int kWindowTagLength = 8;

/// One view that an add-on offers: where its menu item goes, how its window is opened and under
/// which key it is found again. An add-on allocates the record and what it points to with `new`;
/// it goes back through IGenericEditorPluginInterface::freeDescriptor(). Plain data.
struct TEditorDescriptor
{
    /// The editor class, as a rule the add-on's identifier. Part of the window key.
    QUuid id;
    /// The plug-in that creates, shows and frees this view. Null: the one that was asked.
    IGenericEditorPluginInterface *owner = nullptr;
    /// The index for the owner's showView(). 0: the requested one, masked with kViewIndexMask.
    qint32 ownerIndex = 0;
    /// The view's title, which heads the window-limit warning. Null: the product's name.
    QString *caption = nullptr;
    QKeySequence *accelerator = nullptr;
    /// Such as "&Windows[/]Library[/]Effect Library". Null, or a single level: no menu item.
    QString *menuPath = nullptr;
    /// Menu items are sorted by group position, then item position, then path.
    quint16 groupPosition = 2900;
    quint16 itemPosition = 2900;
    /// EEditorFlags.
    quint16 flags = eSingleInstance;
    /// A tag that is not empty is registered with the console model when the menus are built.
    char windowTag[kWindowTagLength + 1] = {};
    /// Not 0: the window opens whatever the window limit says.
    qint16 skipResourceCheck = 0;
    /// Registered together with the tag.
    qint32 windowControlParam = 0;
    /// Above 0: replaces the requested index in the window key and in createEditor(), so that
    /// several menu items share one window.
    qint32 viewIndex = 0;
    /// The identifiers of a submenu that this item creates, and of the item. -1: any.
    qint32 submenuId = -1;
    qint32 itemId = -1;
};
