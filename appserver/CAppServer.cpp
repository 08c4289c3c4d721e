/*
 * Counts references and keeps a GUI thread available for them. Instance() goes to acquire(), which
 * adopts an application or starts one on a thread of the server's own and waits for its event
 * loop. release() posts a check to that loop and waits for the end. One mutex guards the count and
 * the phase, which goes from None through Starting, Running and Ending back to None. A dispatcher
 * on the application's thread turns posted events into calls.
 */
#include "appserver/CAppServer.h"

#include "appserver/TMarshallEvent.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

QObject *CAppServer::s_marshallDispatcher = nullptr;

namespace {

class Dispatcher : public QObject
{
public:
    void showBusyUntilIdle()
    {
        // Override cursors stack, so a second call before the timer fires must not push another
        // one: there is a single restore.
        if (m_busy)
            return;
        m_busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, this, [this] {
            m_busy = false;
            QApplication::restoreOverrideCursor();
        });
    }

protected:
    void customEvent(QEvent *event) override
    {
        // The cast is valid for this event type alone.
        if (event->type() == TMarshallEvent::eventType())
            static_cast<TMarshallEvent *>(event)->deliver();
    }

private:
    bool m_busy = false;
};

void createDispatcher()
{
    auto *dispatcher = new Dispatcher;
    // The library may be loaded on any thread of a program that has its application already.
    dispatcher->moveToThread(QCoreApplication::instance()->thread());
    CAppServer::s_marshallDispatcher = dispatcher;
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [dispatcher] {
        // Cleared before the deletion, so that the static never points to a deleted object.
        CAppServer::s_marshallDispatcher = nullptr;
        delete dispatcher;
    });
}

/// The reference count, and the thread of an application that the server made itself.
class Lifetime
{
public:
    static Lifetime &instance()
    {
        // Never deleted: its thread waits on it until the process ends.
        static auto *const lifetime = new Lifetime;
        return *lifetime;
    }

    void acquire()
    {
        std::unique_lock lock(m_mutex);
        ++m_references;
        // The GUI thread must not wait here: it would block the very loop that has to change the
        // phase.
        if (onOwnThread())
            return;
        // Another caller may be starting the application, or the old one may still be ending. Both
        // have to finish first.
        m_changed.wait(lock,
                       [this] { return m_phase == Phase::None || m_phase == Phase::Running; });
        // An application that the program made is adopted by leaving the phase at None, which
        // later tells release() to leave it alone.
        if (m_phase == Phase::Running || QCoreApplication::instance())
            return;

        m_phase = Phase::Starting;
        m_changed.notify_all();
        // Qt takes the first thread that makes a QObject for the main one, for good. So this is
        // no QThread, and it stays for the applications that follow.
        const bool first = !m_thread.joinable();
        // The lock is still held, so serve() cannot look at the phase before `m_thread` has been
        // assigned.
        if (first)
            m_thread = std::thread(&Lifetime::serve, this);
        m_changed.wait(lock, [this] { return m_phase == Phase::Running; });
        if (first) {
            // A last release on the GUI thread does not wait for the end, so the process exit
            // does. It does not wait while references are still held.
            std::atexit([] {
                std::unique_lock exitLock(instance().m_mutex);
                instance().waitForEnd(exitLock);
            });
        }
    }

    void release()
    {
        std::unique_lock lock(m_mutex);
        // A surplus release leaves the count at 0. With two references the first release stops at
        // 1; the second gets to 0 and goes on only if the server's own application is running.
        if (m_references == 0 || --m_references > 0 || m_phase != Phase::Running)
            return;
        // The count is checked again on the GUI thread, because a new reference may arrive before
        // the event does.
        post([](QObject *) { instance().leaveLoopIfUnused(); });
        waitForEnd(lock);
    }

private:
    enum class Phase { None, Starting, Running, Ending };

    static void post(void (*callback)(QObject *))
    {
        QCoreApplication::postEvent(CAppServer::s_marshallDispatcher,
                                    new TMarshallEvent(nullptr, callback));
    }

    bool onOwnThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    void waitForEnd(std::unique_lock<std::mutex> &lock)
    {
        // Also returns when somebody takes a new reference, since the application then stays and
        // None might not come.
        if (!onOwnThread())
            m_changed.wait(lock, [this] { return m_phase == Phase::None || m_references > 0; });
    }

    [[noreturn]] void serve()
    {
        while (true) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_phase == Phase::Starting; });
            // runApplication() takes the mutex itself, through enter() and beginEnding(). The
            // phase becomes None only after it has returned and the application is destroyed.
            lock.unlock();
            runApplication();
            enter(Phase::None);
        }
    }

    void runApplication()
    {
        char name[] = "corvex2";
        char *argv[] = {name, nullptr};
        int argc = 1;
        const QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        // Delivered from inside the event loop, so acquire() does not return before the loop is
        // turning.
        post([](QObject *) { instance().enter(Phase::Running); });
        // exec() may return just as a new reference is taken. beginEnding() then says no, and the
        // loop is entered again with the same application.
        do {
            QApplication::exec();
            QCoreApplication::sendPostedEvents();
        } while (!beginEnding());
    }

    void enter(Phase phase)
    {
        const std::scoped_lock lock(m_mutex);
        m_phase = phase;
        m_changed.notify_all();
    }

    // A reference may be taken at any moment before the ending begins, and then calls it off.
    void leaveLoopIfUnused()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_references == 0)
            QCoreApplication::exit();
        m_changed.notify_all();
    }

    // Decides under the mutex that acquire() counts under. A reference is therefore either seen
    // here and keeps the application, or finds the phase at Ending and waits for a new one.
    bool beginEnding()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_references == 0)
            m_phase = Phase::Ending;
        m_changed.notify_all();
        return m_phase == Phase::Ending;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    Phase m_phase = Phase::None;
    int m_references = 0;
};

} // namespace

// Runs while an application is being constructed, or at once if there is one already, so post()
// finds a dispatcher.
Q_COREAPP_STARTUP_FUNCTION(createDispatcher)

CAppServer *CAppServer::Instance()
{
    // The object has no state. Each call adds a reference that needs a release() of its own.
    static CAppServer server;
    Lifetime::instance().acquire();
    return &server;
}

void CAppServer::release()
{
    Lifetime::instance().release();
}

void CAppServer::PrepareForBusyAction()
{
    static_cast<Dispatcher *>(s_marshallDispatcher)->showBusyUntilIdle();
}
