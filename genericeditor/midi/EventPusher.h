#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class MPEventBuffer;

/// The thread that drains the event ring whenever it holds a record. It runs from construction to
/// destruction. wake() may be called on any thread.
class EventPusher : public QThread
{
public:
    EventPusher(const MPEventBuffer &ring, std::function<void()> drain);
    /// Waits for a drain that is under way, so the caller must not hold the console model's lock.
    ~EventPusher() override;

    /// Call it after each push.
    void wake();

private:
    void run() override;
    bool waitForRecords();

    const MPEventBuffer &m_ring;
    const std::function<void()> m_drain;
    QMutex m_mutex;
    QWaitCondition m_wakeUp;
    bool m_stop = false;
};
