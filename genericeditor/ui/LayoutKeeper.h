#pragma once

#include "genericeditor/ui/WindowLayout.h"

#include <QByteArray>

#include <atomic>
#include <optional>

class CUserInterfaceServer;
class QWidget;

/// Saves the arrangement of the editor windows, and opens them again from a layout that was loaded
/// or kept while the page was away. GUI thread, except where a member says otherwise.
class LayoutKeeper
{
public:
    explicit LayoutKeeper(CUserInterfaceServer &server) : m_server(server) {}

    /// Loading opens nothing: it replaces the windows that wait to be reopened, those of a kept
    /// snapshot too, and may be done on any thread. A reopening that is running goes on with them,
    /// and until it ends no window is written.
    void layoutStream(bool load, QDataStream &stream);

    /// Keeps the windows for the next show: those on the screen, those that have yet to be
    /// reopened, and those of a snapshot that no show has restored.
    void saveSnapshot();
    /// Off the GUI thread it only drops the snapshot.
    void restoreSnapshot();

    /// Posts one reopening, unless nothing waits and the page has been shown before. Returns
    /// whether windows wait. Any thread.
    bool scheduleReopen(bool force);
    /// Opens the windows that wait, or the default views when none does. Returns whether any did.
    bool reopen();

private:
    WindowLayout windowsOnScreen() const;
    std::optional<SavedWindow> describeWindow(QWidget &editor) const;
    bool openWaitingWindows();
    std::optional<SavedWindow> takeNext();
    void openByKey(const SavedWindow &window);

    CUserInterfaceServer &m_server;
    // These two are guarded by the console model's lock.
    WindowLayout m_reopenQueue;
    QByteArray m_snapshot;

    /// What the running reopening has taken from the queue.
    WindowLayout m_begun;

    std::atomic<bool> m_firstShow = true;
    std::atomic<bool> m_reopenPending = false;
    std::atomic<bool> m_reopening = false;
};
