/*
 * Stands in for the host around a component under test: it offers MIDI input to the installed
 * filter, collects posted output, lists and opens ports, and holds one notification subscription.
 * Input runs from receive() through a one-event enumerator into the filter; output runs from
 * postEvents() to a console function, or into the list that sent() copies. m_filterMutex guards
 * the filter and stays locked while the filter runs. m_mutex guards the other shared state and is
 * released before a message or notification is passed on.
 */
#include "tests/support/host/TestSite.h"

#include "interfaces/TMIDIProxyInOut.h"
#include "platform/ComObject.h"

#include <cstring>
#include <span>
#include <utility>

namespace {

constexpr int kInputNumber = 1;
constexpr int kOutputNumber = 2;

// The copy comes from the COM task allocator, so whoever receives it frees it with CoTaskMemFree.
// Raw bytes are copied, which suits only trivially copyable types.
template<typename T>
T *taskMemCopy(const T *items, std::size_t count)
{
    return static_cast<T *>(
        std::memcpy(CoTaskMemAlloc(count * sizeof(T)), items, count * sizeof(T)));
}

// Lives on the stack of receive() and merely views the message, so a filter must not use it after
// filterEvents() has returned. The payload that first() hands out is a copy and may be kept.
class OneEvent : public ComObject<IMPEventEnumerator>
{
public:
    explicit OneEvent(QByteArrayView body) : ComObject("OneEvent", IID_IUnknown), m_body(body) {}

    HRESULT first(int *got, TMPEventRecord *record, int *more, quint32) override
    {
        *record = {.type = kMPMidiData,
                   .port = kInputNumber,
                   .length = quint32(m_body.size()),
                   .payload = taskMemCopy(reinterpret_cast<const quint8 *>(m_body.data()),
                                          std::size_t(m_body.size()))};
        *got = 1;
        *more = 0;
        return S_OK;
    }

    HRESULT next(int *got, TMPEventRecord *, int *more, quint32) override
    {
        *got = *more = 0;
        return S_OK;
    }

private:
    const QByteArrayView m_body;
};

} // namespace

void TestSite::receive(const QByteArray &message)
{
    // Held during the filter call, which is what makes setFilter() wait for an offer under way.
    // The mutex is not recursive, so a filter must not call receive() or setFilter() from inside.
    const QMutexLocker lock(&m_filterMutex);
    // The payload goes without its leading F0: F0 41 F7 is offered as 41 F7. The message must
    // therefore have at least one byte. postEvents() puts the start byte back in the other
    // direction.
    OneEvent event(QByteArrayView(message).sliced(1));
    const TMPFilterContext context{.flags = kMPMidiInputFlag};
    if (m_filter)
        m_filter->filterEvents(&event, &context);
}

QByteArrayList TestSite::sent() const
{
    const QMutexLocker lock(&m_mutex);
    // Not a shared copy, whose end another thread could not be seen to wait for.
    return {m_sent.cbegin(), m_sent.cend()};
}

void TestSite::setConsole(std::function<void(const QByteArray &)> console)
{
    const QMutexLocker lock(&m_mutex);
    m_console = std::move(console);
}

void TestSite::setFilter(ComPtr<IMPEventFilter> filter)
{
    const QMutexLocker lock(&m_filterMutex);
    // The old filter leaves in the parameter, which outlives the lock, so its reference is dropped
    // with the mutex free.
    std::swap(m_filter, filter);
}

bool TestSite::isOpen(const GUID &port) const
{
    const QMutexLocker lock(&m_mutex);
    return m_openPorts.contains(port);
}

HRESULT TestSite::notify(const tagMPMSG &message)
{
    QMutexLocker lock(&m_mutex);
    // The local reference keeps the sink alive once the lock is gone, even if Unadvise() runs
    // during the call.
    const ComPtr<IMPNotificationSink> sink = m_sink;
    lock.unlock();
    return sink ? sink->Notify(&message) : CONNECT_E_NOCONNECTION;
}

HRESULT TestSite::QueryInterface(const IID &iid, void **out)
{
    // IUnknown must give the same pointer at each query, so it shares the IMPPortList base that
    // unknown() also uses.
    if (iid == IID_IUnknown || iid == IID_IMPPortList)
        *out = static_cast<IMPPortList *>(this);
    else if (iid == IID_IMPPortControl)
        *out = static_cast<IMPPortControl *>(this);
    else if (iid == IID_IConnectionPointContainer)
        *out = static_cast<IConnectionPointContainer *>(this);
    else
        *out = nullptr;
    if (!*out)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT TestSite::getPorts(int output, TMPPortList *list)
{
    // Success with the list untouched: the caller sees whatever it put there beforehand.
    if (!m_portsListed)
        return S_OK;
    constexpr char16_t name[] = u"Test";
    // The size of the array counts the terminating zero, so five characters are copied for "Test".
    const TMPPortRecord port{.number = output ? kOutputNumber : kInputNumber,
                             .id = output ? kOutputPort : kInputPort,
                             .name = taskMemCopy(name, std::size(name))};
    *list = {.count = 1, .records = taskMemCopy(&port, 1)};
    return S_OK;
}

HRESULT TestSite::controlPort(int mode, const GUID *port, const char16_t *, const GUID *,
                              IUnknown *, int)
{
    const QMutexLocker lock(&m_mutex);
    // Any mode but eClosePort opens. The ports form a set, so one close undoes repeated opens.
    if (mode == eClosePort)
        m_openPorts.remove(*port);
    else
        m_openPorts.insert(*port);
    return S_OK;
}

HRESULT TestSite::postEvents(const TMPEventRecord *records, int count)
{
    for (const TMPEventRecord &record : std::span(records, std::size_t(count))) {
        const QByteArray message =
            char(kSysExStart)
            + QByteArray(reinterpret_cast<const char *>(record.payload), record.length);
        QMutexLocker lock(&m_mutex);
        // Copied and then called without the lock, so that a console may call back into the site.
        // The lock is taken anew for each record, so a console set halfway gets the rest.
        if (const auto console = m_console) {
            lock.unlock();
            console(message);
        } else {
            m_sent.append(message);
        }
    }
    return S_OK;
}

HRESULT TestSite::FindConnectionPoint(const IID &iid, IConnectionPoint **out)
{
    if (iid != IID_IMPNotificationSink)
        return CONNECT_E_NOCONNECTION;
    *out = ComPtr<IConnectionPoint>(this).detach();
    return S_OK;
}

HRESULT TestSite::Advise(IUnknown *sink, quint32 *cookie)
{
    const QMutexLocker lock(&m_mutex);
    // A second subscriber is refused until Unadvise() has cleared the first, which is why one
    // fixed cookie is enough.
    if (m_sink)
        return CONNECT_E_CANNOTCONNECT;
    m_sink = queryInterface<IMPNotificationSink>(sink, IID_IMPNotificationSink);
    *cookie = 1;
    return S_OK;
}

HRESULT TestSite::Unadvise(quint32)
{
    QMutexLocker lock(&m_mutex);
    // Taken out under the lock but released after it, so a sink's destruction cannot meet a locked
    // site. A repeated call finds null and reports no connection.
    const ComPtr<IMPNotificationSink> sink = std::exchange(m_sink, nullptr);
    lock.unlock();
    return sink ? S_OK : CONNECT_E_NOCONNECTION;
}
