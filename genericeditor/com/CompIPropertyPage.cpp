/*
 * Shows the editor inside a window of the host. SetObjects() finds the component's user-interface
 * server, Activate() builds a main window round the server's workspace, Show() and Move() adjust
 * it, and Deactivate() or the last Release() takes it down. Building, showing and resizing happen
 * on the GUI thread: calls from other threads are posted there, and only a removal waits for its
 * end. The main window pointer changes on the GUI thread alone, under the mutex, so other threads
 * must lock to read it.
 */
#include "genericeditor/com/CompIPropertyPage.h"

#include "appserver/CForeignWindowWrapper.h"
#include "genericeditor/com/CompIMPInitialise.h"
#include "genericeditor/com/ComponentModule.h"
#include "genericeditor/com/RaisedPriority.h"
#include "genericeditor/com/TSimpleMarshaller.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "genericeditor/ui/PageFocus.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <utility>

using NS_Utilities::mainThreadRunning;

namespace {

constexpr std::chrono::seconds kRemovalPatience(60);

QSize sizeOf(const RECT &rect)
{
    // A rectangle from (10, 20) to (1006, 736) gives 996 by 716.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void addHiddenStatusBar(QMainWindow &window)
{
    QStatusBar *bar = window.statusBar();
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::red);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    bar->setSizeGripEnabled(true);
    bar->hide();
}

void buildInto(QMainWindow &window, CUserInterfaceServer &server)
{
    QMdiArea *workspace = server.attachWorkspace(&window);
    window.setCentralWidget(workspace);
    // buildMenus() fills the bar that the server holds, so the bar must be handed over first.
    server.setMenuBar(window.menuBar(), workspace);
    workspace->setFocus();
    server.core().buildMenus();
    server.updateSystemColor();
    addHiddenStatusBar(window);
    // Shown on a later turn of the event loop; with the workspace as context, Qt drops the call if
    // the workspace is destroyed before.
    QTimer::singleShot(0, workspace, &QWidget::show);
}

/// Puts the workspace back into the page, if it waits outside while the page is hidden.
void bringBackWorkspace(QMainWindow &window, CUserInterfaceServer &server)
{
    const QMdiArea *kept = server.windows().workspace();
    if (!kept || kept->parentWidget() != server.parkingWidget())
        return;
    QMdiArea *workspace = server.attachWorkspace(&window);
    window.setCentralWidget(workspace);
    workspace->show();
}

void takeDown(QMainWindow *window, CUserInterfaceServer &server)
{
    // While its windows still stand, so that an edit ends as leaving its field ends it.
    releaseFocus(*window);
    IMemAPI *api = server.core().memApi();
    if (api)
        api->MAPI_setIgnoreIntermediateChanges(true);
    window->hide();
    server.destroyHiddenWindows();
    // Taken while the windows are still open; Show() brings this layout back.
    server.layout().saveSnapshot();
    server.doCloseAllWindows();
    server.setMenuBar(nullptr, nullptr);
    server.core().notifyAddOns(eUserInterfaceRemoved);
    // A Qt window deletes its children, so the workspace must leave before the page is destroyed.
    server.attachWorkspace(nullptr);
    if (api)
        api->MAPI_setIgnoreIntermediateChanges(false);
}

} // namespace

CompIPropertyPage::CompIPropertyPage(IUnknown *outer)
    : ComObject(kClassName, IID_IPropertyPage, outer)
{
    ComponentModule::objectBegins();
}

CompIPropertyPage::~CompIPropertyPage() = default;

HRESULT CompIPropertyPage::Activate(QWidget *parent, const RECT *rect, bool /*modal*/)
{
    if (!rect)
        return S_OK;
    if (!mainThreadRunning()) {
        // Counted before the post, so that a removal asked for right afterwards knows that a
        // window is on its way. The rectangle is copied, because the host's may be gone when the
        // call runs.
        ++m_pendingActivations;
        carry([this, parent, rect = *rect] {
            Activate(parent, &rect, false);
            --m_pendingActivations;
        });
        return S_OK;
    }

    CUserInterfaceServer *ui = server();
    if (!ui || m_mainWindow)
        return S_OK;
    const QPoint position(rect->left, rect->top);
    const QSize size = sizeOf(*rect);
    auto *window = new CForeignWindowWrapper(parent, &position, &size, followHostFocus);
    {
        const QMutexLocker lock(&m_mutex);
        m_mainWindow = window;
    }
    buildInto(*window, *ui);
    return S_OK;
}

HRESULT CompIPropertyPage::Deactivate()
{
    if (mainThreadRunning()) {
        // Closing windows can run the event loop, in which the host may release the page; this
        // reference keeps it until the removal has returned.
        const ComPtr<IPropertyPage> keepAlive(this);
        removeUserInterface();
    } else if (prepareRemoval()) {
        // The caller waits, because the host may destroy its window next.
        TSimpleMarshaller::await(carry([this] { removeUserInterface(); }), kRemovalPatience,
                                 "the GUI thread to remove the page");
    }
    return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(PROPPAGEINFO *info)
{
    if (!info)
        return E_INVALIDARG;
    const CUserInterfaceServer *ui = server();
    // Move() leaves the size with the component, so a page made later offers the last size and not
    // the default.
    const QSize size = ui ? ui->core().pageSize() : CompIMPInitialise::kDefaultPageSize;
    *info = {.cb = sizeof(PROPPAGEINFO),
             .pszTitle = CreateOLEString(ComponentModule::productName()),
             .size = {size.width(), size.height()},
             .pszDocString = CreateOLEString(QString()),
             .pszHelpFile = CreateOLEString(QString())};
    return S_OK;
}

HRESULT CompIPropertyPage::SetObjects(ULONG count, IUnknown **objects)
{
    // Any other count is accepted without effect. A single object that is not a CompIMPInitialise
    // clears the server, and Activate() then builds nothing.
    if (objects && count == 1) {
        const auto *core = dynamic_cast<CompIMPInitialise *>(objects[0]);
        const QMutexLocker lock(&m_mutex);
        m_server = core ? core->uiServer() : nullptr;
    }
    return S_OK;
}

HRESULT CompIPropertyPage::Show(unsigned command)
{
    if (!mainThreadRunning()) {
        carry([this, command] { Show(command); });
        return S_OK;
    }
    if (!m_mainWindow)
        return E_UNEXPECTED;

    switch (command) {
    case SW_HIDE:
        // No key may reach a field that cannot be seen.
        releaseFocus(*m_mainWindow);
        m_mainWindow->hide();
        // Qt gives the keyboard to whatever in the active window asks for it, seen or not, and a
        // window that opens, closes or becomes active in the workspace asks. So the workspace
        // waits outside the host's window until the page is shown, as while the page is away.
        if (CUserInterfaceServer *ui = server();
            ui && m_mainWindow->isAncestorOf(ui->windows().workspace()))
            ui->attachWorkspace(nullptr);
        return S_OK;
    case SW_SHOWNORMAL:
    case SW_SHOW:
        if (CUserInterfaceServer *ui = server())
            bringBackWorkspace(*m_mainWindow, *ui);
        m_mainWindow->show();
        if (CUserInterfaceServer *ui = server())
            ui->layout().restoreSnapshot();
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

HRESULT CompIPropertyPage::Move(const RECT *rect)
{
    if (!rect)
        return S_OK;
    if (!mainThreadRunning()) {
        carry([this, rect = *rect] { Move(&rect); });
        return S_OK;
    }
    // Kept even when there is no window yet. Only the size is used; the position in the rectangle
    // is not.
    if (const CUserInterfaceServer *ui = server())
        ui->core().setPageSize(sizeOf(*rect));
    if (m_mainWindow)
        m_mainWindow->resize(sizeOf(*rect));
    return S_OK;
}

void CompIPropertyPage::finalRelease()
{
    if (mainThreadRunning()) {
        removeUserInterface();
        destroy();
    } else if (prepareRemoval()) {
        // The last reference is gone, so carry() does not fit: its own reference would end in a
        // second finalRelease(). Posted this way, the call comes back on the GUI thread and takes
        // the first branch. Nothing after the post touches a member, as the page may be gone.
        TSimpleMarshaller::await(TSimpleMarshaller::post([this] { finalRelease(); }),
                                 kRemovalPatience, "the GUI thread to release the page");
    } else {
        destroy();
    }
}

std::future<void> CompIPropertyPage::carry(std::function<void()> call)
{
    // The reference keeps the page alive until the posted call has run, even if the host releases
    // it meanwhile.
    return TSimpleMarshaller::post(
        [page = ComPtr<IPropertyPage>(this), call = std::move(call)] { call(); });
}

bool CompIPropertyPage::prepareRemoval()
{
    // Read first: an activation stops being pending only after it has made the window.
    const bool activationPending = m_pendingActivations > 0;
    // Held through the call, so that the GUI thread cannot take the window away between the test
    // and its use.
    const QMutexLocker lock(&m_mutex);
    if (m_mainWindow)
        m_mainWindow->myRemoveParent();
    return activationPending || m_mainWindow;
}

void CompIPropertyPage::removeUserInterface()
{
    // A window that asks a question as it closes runs the event loop.
    if (m_removing)
        return;
    const QScopedValueRollback removing(m_removing, true);
    const RaisedPriority priority;

    if (CUserInterfaceServer *ui = server(); ui && m_mainWindow)
        takeDown(m_mainWindow, *ui);

    QMutexLocker lock(&m_mutex);
    // The window is taken out under the mutex but destroyed at the end of the function, when the
    // mutex is free and m_removing still guards against a second entry.
    const std::unique_ptr<CForeignWindowWrapper> window(std::exchange(m_mainWindow, nullptr));
    m_server = nullptr;
    lock.unlock();
    if (window && window->attachedWindow())
        window->mySetParent(nullptr, nullptr, nullptr, false);
}

void CompIPropertyPage::destroy()
{
    delete this;
    // Matches objectBegins() in the constructor; it uses no member, so it may follow the delete.
    ComponentModule::objectEnded();
}

CUserInterfaceServer *CompIPropertyPage::server()
{
    const QMutexLocker lock(&m_mutex);
    return m_server;
}
