/*
 * Puts the component's windows, menus and layout behind calls that mostly check their arguments,
 * hand the work to a helper member and turn the outcome into an HRESULT. Views open through
 * openViews(), whether a menu item or a client asks. attachWorkspace() makes or moves the
 * workspace, but the other calls see it once setMenuBar() has passed it to m_windows. Operations
 * that can run add-on code or the event loop raise m_inCall while they last.
 */
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "genericeditor/com/CompIMPInitialise.h"
#include "genericeditor/com/ComponentModule.h"
#include "genericeditor/com/TSimpleMarshaller.h"
#include "genericeditor/ui/PageFocus.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"
#include "utilities/CLayerHandler.h"
#include "utilities/HelpDocuments.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

using NS_Utilities::mainThreadRunning;

namespace {

// Success means that the answer was stored, not that something was found: with no active window,
// activeEditor() returns S_OK and a null pointer.
template<typename T>
HRESULT answer(T **out, T *value)
{
    if (!out)
        return E_FAIL;
    *out = value;
    return S_OK;
}

/// As answer(), but finding nothing is a failure.
template<typename T>
HRESULT answerFound(T **out, T *value)
{
    // The value is stored before it is tested, so a search that finds nothing leaves null in the
    // caller's pointer and not an old value.
    return answer(out, value) == S_OK && value ? S_OK : E_FAIL;
}

} // namespace

CUserInterfaceServer::CUserInterfaceServer(CompIMPInitialise &core)
    : m_core(core), m_modalObserver(this), m_windows(core, this), m_opener(core, m_windows),
      m_menus(*this), m_layout(*this)
{
    // Qt lets an object be moved only from the thread that it lives in, which here is still the
    // constructing one. The application object must exist already.
    moveToThread(QCoreApplication::instance()->thread());
}

CUserInterfaceServer::~CUserInterfaceServer()
{
    // The helpers let go of the menu bar and the workspace first; the editors are then destroyed
    // while the workspace that holds their frames still exists.
    setMenuBar(nullptr, nullptr);
    m_windows.destroyAllWindows();
    // If a page has already deleted the workspace as its child, the QPointer is null and this does
    // nothing.
    delete m_workspace;
}

void CUserInterfaceServer::post(std::function<void(CUserInterfaceServer &)> call)
{
    // The pointer is tested when the call runs, on the thread that also deletes the server, so the
    // server cannot go between the test and the call.
    TSimpleMarshaller::post([server = QPointer(this), call = std::move(call)] {
        if (server)
            call(*server);
    });
}

QMdiArea *CUserInterfaceServer::attachWorkspace(QWidget *parent)
{
    // Parking the workspace leaves m_page as it was, so that closeMainWindow() can still find the
    // main window.
    if (parent)
        m_page = parent;
    else
        parent = parkingWidget();
    if (m_workspace) {
        releaseFocus(*m_workspace);
        m_workspace->setParent(parent);
    } else {
        m_workspace = new QMdiArea(parent);
        m_workspace->setObjectName(ComponentModule::productName());
        m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        // Told once, when the workspace is made, because later calls move the same widget. There
        // may be no memory API.
        if (IMemAPI *api = m_core.memApi())
            api->MAPI_setWorkspace(m_workspace);
    }
    // It is handed over hidden in both cases, and openEditor() fails until somebody shows it.
    m_workspace->hide();
    return m_workspace;
}

QWidget *CUserInterfaceServer::parkingWidget()
{
    // Made on first use, because the constructor may run outside the GUI thread, where no widget
    // may be made.
    if (!m_parkingWidget)
        m_parkingWidget = std::make_unique<QWidget>();
    return m_parkingWidget.get();
}

void CUserInterfaceServer::setMenuBar(QMenuBar *menuBar, QMdiArea *workspace)
{
    m_menus.setMenuBar(menuBar);
    m_windows.setWorkspace(workspace);
    if (IMemAPI *api = m_core.memApi(); api && api->MAPI_closingDown(false) == S_OK)
        destroyHiddenWindows();
}

QWidget *CUserInterfaceServer::openAddOnEditors(const QUuid &id, ViewRequest request)
{
    // A view index has a meaning within one add-on only, so whatever index came with a null
    // identifier is dropped.
    if (id.isNull())
        request.index = 0;
    // Opening the views of a later add-on may destroy an earlier window; the result is then null
    // and does not dangle.
    QPointer<QWidget> last;
    for (const auto &addOn : m_core.addOns()) {
        // The loop goes on after a match, so add-ons that share an identifier all open their
        // views.
        if (!id.isNull() && addOn->id != id)
            continue;
        if (QWidget *editor = openViews(*addOn, request))
            last = editor;
    }
    return last;
}

QWidget *CUserInterfaceServer::openViews(const TAddOnDescriptor &addOn, const ViewRequest &request)
{
    // The rollback restores the former value instead of false, so a nested call that returns does
    // not clear the flag for the outer one.
    const QScopedValueRollback inCall(m_inCall, true);
    QWidget *editor = m_opener.openViews(*addOn.plugin, request);
    // The shortcut of a disabled item is dead, so the items cannot wait for their menu to open.
    windowsMenuAboutToShow();
    return editor;
}

HRESULT CUserInterfaceServer::workspace(QWidget **out)
{
    return answer<QWidget>(out, m_windows.workspace());
}

HRESULT CUserInterfaceServer::addOnFolder(IGenericEditorPluginInterface *addOn, QString *path)
{
    const TAddOnDescriptor *found = m_core.addOns().find(addOn);
    if (!found || !path)
        return E_FAIL;
    *path = found->folder.path();
    return S_OK;
}

HRESULT CUserInterfaceServer::findAddOn(const QUuid *id, IGenericEditorPluginInterface **out)
{
    const TAddOnDescriptor *found = id ? m_core.addOns().find(*id) : nullptr;
    return answerFound(out, found ? found->plugin.get() : nullptr);
}

HRESULT CUserInterfaceServer::findEditor(const QUuid *id, int viewIndex, QWidget **out)
{
    // The caller's pointer is cleared before the other checks. View indexes start at 1 here, and a
    // view that is not open gives S_OK with null.
    if (answer<QWidget>(out, nullptr) != S_OK || !id || viewIndex <= 0)
        return E_FAIL;
    return answer(out, m_windows.find({viewIndex, *id}));
}

HRESULT CUserInterfaceServer::reparentEditor(QWidget *editor, QWidget *parent,
                                             const QPoint *position, bool show)
{
    if (!editor)
        return E_FAIL;
    // Leaving its frame makes the EditorFrame retire. A widget is hidden by a change of parent, so
    // without `show` it stays out of sight.
    editor->setParent(parent);
    editor->move(position ? *position : QPoint());
    if (show)
        editor->show();
    m_windows.setEmbedded(*editor, parent != nullptr);
    return S_OK;
}

HRESULT CUserInterfaceServer::openEditor(const QUuid *id, int index, QWidget **out,
                                         const QRect *geometry, bool show)
{
    const QMdiArea *area = m_windows.workspace();
    // Clearing the pointer comes first in the condition, so it is null on each of the failures
    // that follow.
    if (answer<QWidget>(out, nullptr) != S_OK || !area || !area->isVisible())
        return E_FAIL;
    ViewRequest request{.index = index, .show = show, .wantsWidget = true};
    if (geometry)
        request.geometry = *geometry;
    // A null `id` opens the default views of all add-ons, and the caller gets the last window.
    return answerFound(out, openAddOnEditors(id ? *id : QUuid(), request));
}

HRESULT CUserInterfaceServer::closeEditor(QWidget *editor)
{
    if (!mainThreadRunning())
        return E_FAIL;
    const QScopedValueRollback inCall(m_inCall, true);
    // Null stands for all windows. Closing may only hide an editor, so pending events are run
    // next, with user input held back, and what is hidden by then is destroyed.
    if (editor) {
        m_windows.closeWindow(editor);
    } else {
        doCloseAllWindows();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        destroyHiddenWindows();
    }
    return S_OK;
}

HRESULT CUserInterfaceServer::reopenEditors(bool fromSnapshot)
{
    if (fromSnapshot)
        m_layout.restoreSnapshot();
    else
        m_layout.scheduleReopen(true);
    return S_OK;
}

HRESULT CUserInterfaceServer::findMenu(const QString &name, QMenu **out)
{
    // An unknown name makes a new menu, so this fails only for a null `out` or a menu that has
    // been destroyed since.
    return answerFound<QMenu>(out, m_menus.findMenuRecord(name).menu);
}

HRESULT CUserInterfaceServer::findMenuById(int id, QMenu **out)
{
    return answerFound(out, m_menus.findMenuById(id));
}

HRESULT CUserInterfaceServer::activeEditor(QWidget **out)
{
    return answer(out, m_windows.active());
}

HRESULT CUserInterfaceServer::resetMidiPorts()
{
    m_core.refreshHostPorts();
    return S_OK;
}

HRESULT CUserInterfaceServer::closeMainWindow()
{
    const QMdiArea *area = m_windows.workspace();
    if (!area)
        return E_FAIL;
    // The page is asked for its window before the workspace is, because a parked workspace would
    // lead to the parking widget's window.
    const QScopedValueRollback inCall(m_inCall, true);
    (m_page ? m_page.data() : area)->window()->close();
    return S_OK;
}

HRESULT CUserInterfaceServer::showHelp(const QString &name)
{
    NS_Utilities::ShowHelpDocumentation(ComponentModule::productName(), nullptr,
                                        QStringLiteral("%1.pdf").arg(name),
                                        ComponentModule::instance());
    return S_OK;
}

HRESULT CUserInterfaceServer::saveLayout(QDataStream *stream)
{
    if (!stream)
        return E_FAIL;
    m_layout.layoutStream(false, *stream);
    return S_OK;
}

HRESULT CUserInterfaceServer::loadLayout(QDataStream *stream)
{
    if (!stream)
        return E_FAIL;
    m_layout.layoutStream(true, *stream);
    return S_OK;
}

void *CUserInterfaceServer::hostObject()
{
    return m_core.component();
}

HRESULT CUserInterfaceServer::broadcast(int code)
{
    // The first result other than S_OK ends the round, even a success code such as S_FALSE, and
    // the add-ons after it are not told.
    for (const auto &addOn : m_core.addOns()) {
        if (const HRESULT result = addOn->plugin->handleBroadcast(code); result != S_OK)
            return result;
    }
    return S_OK;
}

void CUserInterfaceServer::editor_helper(quint32 index, TAddOnDescriptor *addOn, quint32 modifiers)
{
    if (addOn)
        openViews(*addOn, {.index = int(index), .modifiers = int(modifiers)});
}

void CUserInterfaceServer::doCloseWindow()
{
    // The test matters: closeEditor() takes null as a request to close every window.
    if (QWidget *editor = m_windows.active())
        closeEditor(editor);
}

void CUserInterfaceServer::doCloseAllWindows()
{
    arrange(&QMdiArea::closeAllSubWindows);
}

void CUserInterfaceServer::doCascadeWindows()
{
    arrange(&QMdiArea::cascadeSubWindows);
}

void CUserInterfaceServer::doTileWindows()
{
    arrange(&QMdiArea::tileSubWindows);
}

void CUserInterfaceServer::arrange(void (QMdiArea::*action)())
{
    // QMdiArea is a widget, so a call from another thread is dropped without a report.
    if (!mainThreadRunning())
        return;
    const QScopedValueRollback inCall(m_inCall, true);
    m_windows.arrange(action);
}

void CUserInterfaceServer::destroyHiddenWindows()
{
    m_windows.destroyHiddenWindows();
}

bool CUserInterfaceServer::UI_reopenSavedEditorWindows()
{
    if (!mainThreadRunning())
        return false;
    const QScopedValueRollback inCall(m_inCall, true);
    return m_layout.reopen();
}

void CUserInterfaceServer::windowsMenuAboutToShow()
{
    // Asking for the "&Windows" menu makes it if it is missing, so without a workspace it is not
    // asked for.
    if (m_windows.workspace())
        m_menus.setCloseItemsEnabled(!m_windows.shown().isEmpty());
}

void CUserInterfaceServer::layerMenuAboutToShow()
{
    if (QMenu *menu = m_menus.findMenuRecord(QStringLiteral("&View")).menu)
        CLayerHandler::refillMenu(menu, m_windows.active());
}

void CUserInterfaceServer::updateSystemColor()
{
    // Off the GUI thread the function posts itself and returns; the second run passes this test
    // and does the work.
    if (!mainThreadRunning()) {
        post(&CUserInterfaceServer::updateSystemColor);
        return;
    }
    QMdiArea *area = m_windows.workspace();
    if (!area)
        return;
    // The style gives the workspace a colour of its own when it first sees it.
    area->ensurePolished();
    // The values may come from a damaged file.
    const auto level = [this](int key) {
        // A stored 300 becomes 255 and a stored -5 becomes 0; QColor would be invalid with a
        // component outside that range.
        return qBound(0, m_core.prefs().value(key).toInt(), 255);
    };
    area->setBackground(
        QColor(level(ePrefWorkspaceRed), level(ePrefWorkspaceGreen), level(ePrefWorkspaceBlue)));
}
