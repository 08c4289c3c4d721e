#pragma once

#include "genericeditor/com/TAddOnDescriptor.h"
#include "genericeditor/ui/EditorMenus.h"
#include "genericeditor/ui/EditorWindows.h"
#include "genericeditor/ui/LayoutKeeper.h"
#include "genericeditor/ui/ViewOpener.h"
#include "interfaces/IClientServices.h"
#include "utilities/TModalDialogObserver.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CompIMPInitialise;

/// The component's user interface: the workspace with its editor windows, the menus and the window
/// layout, which it offers to the add-ons and the console model as IClientServices.
///
/// It may be made on any thread, and moves to the GUI thread. It is used and deleted there, except
/// where a member says otherwise. Deleting it destroys every editor window.
class CUserInterfaceServer : public QObject, public IClientServices
{
    Q_OBJECT

public:
    explicit CUserInterfaceServer(CompIMPInitialise &core);
    ~CUserInterfaceServer() override;

    CompIMPInitialise &core() const { return m_core; }
    EditorWindows &windows() { return m_windows; }
    EditorMenus &menus() { return m_menus; }
    LayoutKeeper &layout() { return m_layout; }
    TModalDialogObserver &modalObserver() { return m_modalObserver; }

    /// Runs `call` later on the GUI thread, unless the server is gone by then. Any thread.
    void post(std::function<void(CUserInterfaceServer &)> call);

    /// True while an operation that runs add-on code or the event loop has not returned. The server
    /// must not be deleted then.
    bool isInCall() const { return m_inCall; }

    /// Moves the workspace, which the first call makes, into `parent`; with null, out of sight.
    QMdiArea *attachWorkspace(QWidget *parent);
    /// A hidden window for widgets that have no page to be in.
    QWidget *parkingWidget();
    /// Null for both when the page goes.
    void setMenuBar(QMenuBar *menuBar, QMdiArea *workspace);

    /// Opens views of the add-ons with that identifier; with a null one, the default views of all.
    /// Returns the last window that was opened, or null.
    QWidget *openAddOnEditors(const QUuid &id, ViewRequest request);

    HRESULT workspace(QWidget **out) override;
    HRESULT addOnFolder(IGenericEditorPluginInterface *addOn, QString *path) override;
    HRESULT findAddOn(const QUuid *id, IGenericEditorPluginInterface **out) override;
    HRESULT findEditor(const QUuid *id, int viewIndex, QWidget **out) override;
    HRESULT reparentEditor(QWidget *editor, QWidget *parent, const QPoint *position,
                           bool show) override;
    HRESULT openEditor(const QUuid *id, int index, QWidget **out, const QRect *geometry,
                       bool show) override;
    HRESULT closeEditor(QWidget *editor) override;
    HRESULT reopenEditors(bool fromSnapshot) override;
    HRESULT findMenu(const QString &name, QMenu **out) override;
    HRESULT findMenuById(int id, QMenu **out) override;
    HRESULT activeEditor(QWidget **out) override;
    HRESULT resetMidiPorts() override;
    HRESULT closeMainWindow() override;
    HRESULT showHelp(const QString &name) override;
    HRESULT saveLayout(QDataStream *stream) override;
    HRESULT loadLayout(QDataStream *stream) override;
    void *hostObject() override;
    HRESULT broadcast(int code) override;

public slots:
    void editor_helper(quint32 index, TAddOnDescriptor *addOn, quint32 modifiers);
    void doCloseWindow();
    void window_close(int) { doCloseWindow(); }
    void doCloseAllWindows();
    void window_closeAll(int) { doCloseAllWindows(); }
    void doCascadeWindows();
    void doTileWindows();
    void destroyHiddenWindows();
    bool UI_reopenSavedEditorWindows();
    void windowsMenuAboutToShow();
    void layerMenuAboutToShow();
    /// Gives the workspace the colour that the preferences name. Any thread.
    void updateSystemColor();

private:
    QWidget *openViews(const TAddOnDescriptor &addOn, const ViewRequest &request);
    void arrange(void (QMdiArea::*action)());

    CompIMPInitialise &m_core;
    TModalDialogObserver m_modalObserver;
    EditorWindows m_windows;
    ViewOpener m_opener;
    EditorMenus m_menus;
    LayoutKeeper m_layout;
    /// Outlives the pages in which it is shown.
    QPointer<QMdiArea> m_workspace;
    /// Where the workspace was last put, which it leaves while the page is hidden.
    QPointer<QWidget> m_page;
    std::unique_ptr<QWidget> m_parkingWidget;
    bool m_inCall = false;
};
