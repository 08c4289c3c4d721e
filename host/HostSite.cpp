/*
 * Lets the component reach the MIDI ports through COM interfaces, and brings incoming MIDI and
 * notifications to it. Inbound, MidiPorts calls the receiver set by deliverEventsTo(), which wraps
 * each message in a SingleEvent and offers it to the filter. Outbound, postEvents() rebuilds
 * messages from records and sends them. Separately, notify() passes host messages to the one sink
 * registered through Advise(); m_sinkMutex guards that sink.
 */
#include "host/HostSite.h"

#include "host/MidiPorts.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr quint32 kCookie = 1;
constexpr quint8 kFirstRealTimeStatus = 0xF8;

/// One incoming message as an event, for the length of one call of the filter.
class SingleEvent final : public IMPEventEnumerator
{
    Q_DISABLE_COPY_MOVE(SingleEvent)

public:
    SingleEvent(int port, QByteArrayView message)
    {
        // On the COM task heap, because a filter that takes the event takes the payload too. If
        // the allocation fails, the record stays empty and first() reports no event.
        auto *const body = static_cast<quint8 *>(CoTaskMemAlloc(std::size_t(message.size())));
        if (!body)
            return;
        // Real-time bytes may turn up anywhere, even inside a message.
        const quint8 *const end =
            std::copy_if(message.begin() + 1, message.end(), body,
                         [](char byte) { return quint8(byte) < kFirstRealTimeStatus; });
        // The first byte is left out as well: F0 41 10 F8 42 F7 gives the payload 41 10 42 F7, of
        // length 4.
        m_record = {
            .type = kMPMidiData, .port = port, .length = quint32(end - body), .payload = body};
    }

    ~SingleEvent() override { freeEventPayload(m_record); }

    HRESULT QueryInterface(const IID &, void **out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Not counted: the object lives on the receiver's stack, so a filter must not keep it after
    // filterEvents() returns.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    HRESULT first(int *got, TMPEventRecord *record, int *more, quint32 typeMask) override
    {
        *more = 0;
        *got = (m_record.type & typeMask & kMPMidiData) != 0;
        // Ownership of the payload moves to the caller. The emptied record makes a second call
        // report nothing and leaves the destructor nothing to free.
        if (*got)
            *record = std::exchange(m_record, {});
        return S_OK;
    }

    HRESULT next(int *got, TMPEventRecord *record, int *more, quint32 typeMask) override
    {
        return first(got, record, more, typeMask);
    }

private:
    TMPEventRecord m_record;
};

} // namespace

HostSite::~HostSite()
{
    // The ports outlive this object, and their receiver would go on calling a filter that may be
    // gone.
    deliverEventsTo(nullptr);
}

void HostSite::deliverEventsTo(IMPEventFilter *filter)
{
    if (!filter) {
        m_ports.setReceiver({});
        return;
    }
    m_ports.setReceiver([filter](int port, QByteArrayView message) {
        constexpr TMPFilterContext kContext{.flags = kMPMidiInputFlag};
        SingleEvent event(port, message);
        filter->filterEvents(&event, &kContext);
    });
}

HRESULT HostSite::notify(const tagMPMSG &message)
{
    // The sink is called on a counted copy with the mutex free, so it may call Advise() or
    // Unadvise() from inside Notify(), and stays alive if another thread unsubscribes it
    // meanwhile.
    QMutexLocker locker(&m_sinkMutex);
    const ComPtr<IMPNotificationSink> sink = m_sink;
    locker.unlock();
    return sink ? sink->Notify(&message) : E_UNEXPECTED;
}

HRESULT HostSite::QueryInterface(const IID &iid, void **out)
{
    if (!out)
        return E_POINTER;
    // Each cast picks the base whose function table the caller expects. IUnknown is answered
    // through IMPPortList, so its pointer is the same every time, which is how COM compares
    // objects.
    if (iid == IID_IUnknown || iid == IID_IMPPortList)
        *out = static_cast<IMPPortList *>(this);
    else if (iid == IID_IMPPortControl)
        *out = static_cast<IMPPortControl *>(this);
    else if (iid == IID_IConnectionPointContainer)
        *out = static_cast<IConnectionPointContainer *>(this);
    else
        *out = nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

HRESULT HostSite::getPorts(int output, TMPPortList *list)
{
    if (!list)
        return E_POINTER;
    m_ports.fillPortList(output ? eMidiOutput : eMidiInput, list);
    return S_OK;
}

HRESULT HostSite::controlPort(int mode, const GUID *port, const char16_t * /*name*/,
                              const GUID * /*requester*/, IUnknown * /*component*/, int /*slot*/)
{
    if (!port)
        return E_POINTER;
    switch (mode) {
    case eClosePort:
        m_ports.close(*port);
        return S_OK;
    case eOpenPort:
    case eReassignPort:
        return m_ports.open(*port) ? S_OK : E_FAIL;
    default:
        return E_INVALIDARG;
    }
}

HRESULT HostSite::postEvents(const TMPEventRecord *records, int count)
{
    if (!records || count < 0)
        return E_INVALIDARG;
    for (const TMPEventRecord &record : std::span(records, std::size_t(count))) {
        // Records go out one by one, so those before a bad record or a failed send have already
        // been sent.
        if (record.type != kMPMidiData || !record.payload)
            return E_INVALIDARG;
        // The payload comes without its start byte: 41 10 42 F7 goes out as F0 41 10 42 F7.
        QByteArray message(1, char(kSysExStart));
        message.append(reinterpret_cast<const char *>(record.payload), record.length);
        if (!m_ports.send(record.port, message))
            return E_FAIL;
    }
    return S_OK;
}

HRESULT HostSite::FindConnectionPoint(const IID &iid, IConnectionPoint **out)
{
    if (!out)
        return E_POINTER;
    *out = iid == IID_IMPNotificationSink ? this : nullptr;
    return *out ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT HostSite::Advise(IUnknown *sink, quint32 *cookie)
{
    // Asked for before locking, as this runs the component's code. Being declared before the
    // locker, a refused subscriber is also released after the mutex is free.
    auto subscriber = queryInterface<IMPNotificationSink>(sink, IID_IMPNotificationSink);
    const QMutexLocker locker(&m_sinkMutex);
    if (!subscriber || !cookie || m_sink)
        return CONNECT_E_CANNOTCONNECT;
    m_sink = std::move(subscriber);
    *cookie = kCookie;
    return S_OK;
}

HRESULT HostSite::Unadvise(quint32 cookie)
{
    // Released after the mutex, since it may be the component's last reference.
    ComPtr<IMPNotificationSink> subscriber;
    const QMutexLocker locker(&m_sinkMutex);
    if (cookie != kCookie || !m_sink)
        return CONNECT_E_NOCONNECTION;
    subscriber = std::move(m_sink);
    return S_OK;
}
