/*
 * Waits on a transport's wake event and answers each wake with a read() that carries no data,
 * while a thread-local pointer tells which transport the thread serves.
 */
#include "transport/TMIDIEventPushThread.h"

#include "transport/TMIDITransport.h"

#include <QThread>

namespace {

thread_local const TMIDITransport *servedTransport = nullptr;

} // namespace

TMIDIEventPushThread::TMIDIEventPushThread(TMIDITransport &transport) : m_thread(run, &transport) {}

const TMIDITransport *TMIDIEventPushThread::currentTransport()
{
    return servedTransport;
}

void TMIDIEventPushThread::run(const std::stop_token &stop, TMIDITransport *transport)
{
    servedTransport = transport;
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);

    // Without this a stop request would find the loop asleep, and the join on destruction would
    // not return.
    const std::stop_callback wakeToStop(stop, [transport] { transport->wakePusherThread(); });
    while (!stop.stop_requested()) {
        transport->m_wakeEvent.wait();
        transport->read(0, nullptr, true, false);
    }
}
