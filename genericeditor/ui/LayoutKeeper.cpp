/*
 * Turns the windows on the screen into a list of saved ones, written to a stream or kept as a
 * snapshot, and opens such a list again. Loading fills a queue under the model's lock;
 * scheduleReopen() posts one reopening, and reopen() takes windows from the queue one at a time,
 * running the event loop in between. A layout loaded meanwhile is therefore picked up by the same
 * run.
 */
#include "genericeditor/ui/LayoutKeeper.h"

#include "appserver/CAppServer.h"
#include "genericeditor/StoredVariant.h"
#include "genericeditor/com/CompIMPInitialise.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "genericeditor/ui/EditorFrame.h"
#include "genericeditor/ui/ScopedDescriptor.h"
#include "interfaces/IEditorExtensions.h"
#include "memapi/TMemLock.h"
#include "utilities/BasicHelpers.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <utility>

namespace {

void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void LayoutKeeper::layoutStream(bool load, QDataStream &stream)
{
    CompIMPInitialise &core = m_server.core();
    if (load) {
        WindowLayout layout = readLayout(stream);
        core.assignPreferredPorts();
        const TMemLock lock(core.memApi());
        m_reopenQueue = std::move(layout);
        // The layout asked for last wins: a snapshot kept while the page is away would replace
        // these windows at the next show.
        m_snapshot.clear();
        return;
    }

    const TMemLock lock(core.memApi());
    writeLayout(stream, m_reopening ? WindowLayout() : windowsOnScreen());
}

WindowLayout LayoutKeeper::windowsOnScreen() const
{
    WindowLayout layout;
    for (QWidget *editor : m_server.windows().shown()) {
        if (const std::optional<SavedWindow> window = describeWindow(*editor))
            layout.append(*window);
    }
    return layout;
}

std::optional<SavedWindow> LayoutKeeper::describeWindow(QWidget &editor) const
{
    auto *extensions = dynamic_cast<IEditorExtensions *>(&editor);
    const EditorFrame *frame = EditorFrame::of(editor);
    const int index = m_server.windows().viewIndexOf(editor);
    IGenericEditorPluginInterface *plugin = nullptr;
    if (!extensions || !frame || index == 0 || extensions->addOn(&plugin) != S_OK || !plugin)
        return {};

    // The two descriptors can differ. The one that allows a hand-over tells whether the view lies
    // in the workspace; the add-on's own gives the id for the key, because openByKey() asks for
    // that one again.
    const ScopedDescriptor view = describeView(*plugin, index, Describe::AllowingHandOver);
    if (!view || view->flags & eNotInWorkspace)
        return {};
    const ScopedDescriptor own = describeView(*plugin, index, Describe::Own);
    if (!own)
        return {};

    SavedWindow window{.key = WindowKey{index, own->id}.toString(),
                       .geometry = frame->editorGeometry(),
                       .state = uint(frame->windowState())};
    extensions->savePrivateData(&window.privateData);
    return window;
}

void LayoutKeeper::saveSnapshot()
{
    const IMemAPI *api = m_server.core().memApi();
    const TMemLock lock(api);
    if (!api || !m_server.windows().workspace())
        return;
    // The snapshot will replace the queue, so it takes in the windows that still wait there. A
    // snapshot that no show has restored yet would replace the queue in its turn: it holds the
    // windows of the last time the page was shown.
    WindowLayout waiting = m_reopenQueue;
    if (!m_snapshot.isEmpty()) {
        QDataStream kept(m_snapshot);
        kept.setVersion(kOwnStreamVersion);
        waiting = readLayout(kept);
        // Writing starts at the front of the array, so it is emptied first; a shorter new layout
        // would otherwise leave old bytes behind it.
        m_snapshot.clear();
    }
    QDataStream stream(&m_snapshot, QIODevice::WriteOnly);
    stream.setVersion(kOwnStreamVersion);
    // During a reopening the windows already taken stand in for the screen: with A and B taken and
    // C queued, A, B and C are kept, even if B has yet to appear.
    writeLayout(stream, (m_reopening ? m_begun : windowsOnScreen()) + waiting);
}

void LayoutKeeper::restoreSnapshot()
{
    // The snapshot is taken out under the lock, which is released again before layoutStream()
    // takes it itself.
    const QByteArray snapshot = [this] {
        const TMemLock lock(m_server.core().memApi());
        return std::exchange(m_snapshot, {});
    }();
    if (!NS_Utilities::mainThreadRunning())
        return;
    if (!snapshot.isEmpty()) {
        QDataStream stream(snapshot);
        stream.setVersion(kOwnStreamVersion);
        layoutStream(true, stream);
    }
    scheduleReopen(false);
}

bool LayoutKeeper::scheduleReopen(bool force)
{
    const TMemLock lock(m_server.core().memApi());
    const bool waiting = !m_reopenQueue.isEmpty();
    // The exchange comes last, so the flag is set only when a reopening is posted. Of two calls in
    // a row with three windows waiting, the first posts, the second finds the flag set, and both
    // return true.
    if ((waiting || force || m_firstShow) && !m_reopenPending.exchange(true))
        m_server.post([](CUserInterfaceServer &server) { server.UI_reopenSavedEditorWindows(); });
    return waiting;
}

bool LayoutKeeper::reopen()
{
    bool reopened = false;
    if (m_server.windows().workspace() && m_server.core().memApi()) {
        m_reopening = true;
        m_firstShow = false;
        CAppServer::PrepareForBusyAction();
        reopened = openWaitingWindows();
        if (!reopened) {
            m_server.openAddOnEditors({}, {.wantsWidget = true});
            processPendingEvents();
            // A session may have been loaded meanwhile.
            reopened = openWaitingWindows();
        }
        m_begun.clear();
        m_server.destroyHiddenWindows();
        m_reopening = false;
    }
    // This is cleared even if there was no page or model; otherwise no further reopening could be
    // posted.
    m_reopenPending = false;
    m_server.core().notifyAddOns(eEditorsReopened);
    return reopened;
}

bool LayoutKeeper::openWaitingWindows()
{
    while (const std::optional<SavedWindow> window = takeNext()) {
        // Noted before the event loop runs, so that a snapshot taken in there still holds this
        // window, which has already left the queue.
        m_begun.append(*window);
        processPendingEvents();
        openByKey(*window);
    }
    return !m_begun.isEmpty();
}

std::optional<SavedWindow> LayoutKeeper::takeNext()
{
    const TMemLock lock(m_server.core().memApi());
    // Without a page the remaining windows stay queued for a later reopening.
    if (m_reopenQueue.isEmpty() || !m_server.windows().workspace())
        return {};
    return m_reopenQueue.takeFirst();
}

void LayoutKeeper::openByKey(const SavedWindow &window)
{
    const std::optional<WindowKey> key = WindowKey::fromString(window.key);
    if (!key)
        return;
    // The key was made from the add-on's own descriptor, which Control asks for.
    ViewRequest request{
        .index = key->viewIndex, .modifiers = NS_Utilities::kControlButton, .fromLayout = true};
    if (!window.geometry.isNull())
        request.geometry = window.geometry;

    const QPointer editor = m_server.openAddOnEditors(key->id, request);
    processPendingEvents();
    // The editor may have gone while events ran; the cast of null then gives null and nothing is
    // restored. The lock ends before events run again.
    if (auto *persist = dynamic_cast<IPersistPrivateData *>(editor.data())) {
        {
            const TMemLock lock(m_server.core().memApi());
            persist->restorePrivateData(&window.privateData);
        }
        processPendingEvents();
    }
}
