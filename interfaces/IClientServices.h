#pragma once

#include "platform/Com.h"

class IGenericEditorPluginInterface;
class QDataStream;
class QMenu;
class QPoint;
class QRect;
class QString;
class QUuid;
class QWidget;

/// What the editor component offers the add-ons and the console model. It is not counted, and
/// lives as long as the component's user-interface server. Call it on the GUI thread. A null
/// out-pointer gives E_FAIL.
class IClientServices
{
public:
    /// The area that holds the editor windows (a QMdiArea), or null.
    virtual HRESULT workspace(QWidget **out) = 0;
    /// The folder from which that add-on was loaded.
    virtual HRESULT addOnFolder(IGenericEditorPluginInterface *addOn, QString *path) = 0;
    /// The loaded add-on with that identifier, without a new reference; E_FAIL when there is none.
    virtual HRESULT findAddOn(const QUuid *id, IGenericEditorPluginInterface **out) = 0;
    /// The open window of that view, or null. S_OK whenever `viewIndex` is above 0, found or not.
    virtual HRESULT findEditor(const QUuid *id, int viewIndex, QWidget **out) = 0;
    /// Embeds an editor in `parent`, with which it is then destroyed. A null parent frees it again.
    virtual HRESULT reparentEditor(QWidget *editor, QWidget *parent, const QPoint *position,
                                   bool show) = 0;
    /// Opens or reuses a view of the add-on `id`, while the workspace is visible. Index 0 means the
    /// views that open by default; a null pointer or a null identifier, those of every add-on.
    /// `geometry` may be null. S_OK exactly when a window is handed out.
    virtual HRESULT openEditor(const QUuid *id, int index, QWidget **out, const QRect *geometry,
                               bool show) = 0;
    /// Closes one editor, or all of them for null. E_FAIL off the GUI thread.
    virtual HRESULT closeEditor(QWidget *editor) = 0;
    /// Posts the reopening of the layout that was loaded last. With `fromSnapshot`, the layout
    /// kept from the last deactivation replaces it, if there is one.
    virtual HRESULT reopenEditors(bool fromSnapshot) = 0;
    /// The menu or submenu of that name, such as "&Edit". One that does not exist yet is made, and
    /// is used when the menus are built.
    virtual HRESULT findMenu(const QString &name, QMenu **out) = 0;
    /// The submenu made under that TEditorDescriptor::submenuId; E_FAIL when there is none.
    virtual HRESULT findMenuById(int id, QMenu **out) = 0;
    virtual HRESULT activeEditor(QWidget **out) = 0;
    /// Reads the host's port lists again.
    virtual HRESULT resetMidiPorts() = 0;
    /// Asks the top-level window around the workspace to close.
    virtual HRESULT closeMainWindow() = 0;
    /// Opens `name`.pdf, which lies beside the component.
    virtual HRESULT showHelp(const QString &name) = 0;
    virtual HRESULT saveLayout(QDataStream *stream) = 0;
    /// Only reads the layout; reopenEditors() opens its windows.
    virtual HRESULT loadLayout(QDataStream *stream) = 0;
    /// A token for the component.
    virtual void *hostObject() = 0;
    /// Offers `code` to each add-on in turn, and returns the first answer that is not S_OK.
    virtual HRESULT broadcast(int code) = 0;

protected:
    ~IClientServices() = default;
};
