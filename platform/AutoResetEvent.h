#pragma once

#include <QSemaphore>
#include <QString>

#include <atomic>

/// Wakes one waiting thread. Signals that nobody has waited for yet count as one. It starts
/// signalled, is private to the process, and may be signalled on any thread without taking a lock.
class AutoResetEvent
{
public:
    explicit AutoResetEvent(QString name) : m_name(std::move(name)) {}

    /// Only a label.
    const QString &name() const { return m_name; }

    void signal()
    {
        if (!m_signalled.exchange(true))
            m_wakeUps.release();
    }

    void wait()
    {
        m_wakeUps.acquire();
        // An exchange, so that the waiter sees all that was done before a swallowed signal.
        m_signalled.exchange(false);
    }

private:
    QString m_name;
    std::atomic<bool> m_signalled = true;
    QSemaphore m_wakeUps{1};
};
