/*
 * Runs the drain on its own thread while the ring holds records, and sleeps on a wait condition
 * otherwise.
 */
#include "genericeditor/midi/EventPusher.h"

#include "genericeditor/midi/MPEventBuffer.h"
#include "memapi/TModelMutex.h"

EventPusher::EventPusher(const MPEventBuffer &ring, std::function<void()> drain)
    : m_ring(ring), m_drain(std::move(drain))
{
    setObjectName(QStringLiteral("EventPusher"));
    // Started in the body, when the members that run() uses have been initialised.
    start(QThread::HighestPriority);
}

EventPusher::~EventPusher()
{
    {
        const QMutexLocker locker(&m_mutex);
        m_stop = true;
        m_wakeUp.wakeAll();
    }
    // The mutex has been given back by now: the thread needs it to see `m_stop`, and would
    // otherwise never end.
    TModelMutex::expectNotHeldWhile("the event pusher");
    wait();
}

void EventPusher::wake()
{
    // With the mutex, the call cannot fall between the thread's look at the ring and its wait.
    const QMutexLocker locker(&m_mutex);
    m_wakeUp.wakeAll();
}

void EventPusher::run()
{
    while (waitForRecords())
        m_drain();
}

bool EventPusher::waitForRecords()
{
    const QMutexLocker locker(&m_mutex);
    while (!m_stop && m_ring.isEmpty())
        m_wakeUp.wait(&m_mutex);
    // Stopping wins over records that are still in the ring.
    return !m_stop;
}
