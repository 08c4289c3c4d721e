#include "transport/TMIDIEventPushThread.h"

#include "transport/TMIDITransport.h"

namespace {

thread_local const TMIDITransport *servedTransport = nullptr;

} // namespace

TMIDIEventPushThread::TMIDIEventPushThread(TMIDITransport &transport) : m_transport(transport)
{
    setObjectName(transport.m_wakeEvent.name());
}

void TMIDIEventPushThread::stopAndWait()
{
    m_stop = true;
    m_transport.wakePusherThread();
    wait();
}

const TMIDITransport *TMIDIEventPushThread::currentTransport()
{
    return servedTransport;
}

void TMIDIEventPushThread::run()
{
    servedTransport = &m_transport;
    while (!m_stop) {
        m_transport.m_wakeEvent.wait();
        m_transport.read(0, nullptr, true, false);
    }
}
