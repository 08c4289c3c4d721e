/*
 * Plays the host to the MIDI bridge: a queue hands out incoming events, and the rig lists ports,
 * answers port requests and collects posted events. Tests set its public members beforehand and
 * read the notes afterwards.
 */
#include "tests/support/bridge/BridgeRig.h"

#include "interfaces/HostComponent.h"
#include "utilities/BasicHelpers.h"

#include <algorithm>

EventQueue::~EventQueue()
{
    std::ranges::for_each(m_records, freeEventPayload);
}

void EventQueue::add(int port, const QByteArray &body, quint32 type)
{
    auto *const payload = static_cast<quint8 *>(CoTaskMemAlloc(std::size_t(body.size())));
    std::ranges::copy(body, payload);
    m_records.push_back(
        {.type = type, .port = port, .length = quint32(body.size()), .payload = payload});
}

HRESULT EventQueue::first(int *got, TMPEventRecord *record, int *more, quint32 typeMask)
{
    // Does not rewind: a record that was handed out is gone, so this takes the next one.
    return next(got, record, more, typeMask);
}

HRESULT EventQueue::next(int *got, TMPEventRecord *record, int *more, quint32 /*typeMask*/)
{
    *got = !m_records.empty();
    if (*got) {
        *record = m_records.front();
        // The payload now belongs to the caller. The hook runs before `more` is worked out, so
        // events that it adds are counted.
        m_records.pop_front();
        if (onFetch)
            onFetch();
    }
    *more = !m_records.empty();
    return S_OK;
}

ComPtr<IUnknown> BridgeRig::hostSite()
{
    return ComPtr<IUnknown>(static_cast<IMPPortList *>(this));
}

HRESULT BridgeRig::QueryInterface(const IID &iid, void **out)
{
    *out = nullptr;
    if (iid == IID_IMPPortList)
        *out = static_cast<IMPPortList *>(this);
    else if (iid == IID_IMPPortControl && offersPortControl)
        *out = static_cast<IMPPortControl *>(this);
    else
        return E_NOINTERFACE;
    // Release() never deletes the rig, so the count only shows whether references were given back.
    AddRef();
    return S_OK;
}

HRESULT BridgeRig::getPorts(int output, TMPPortList *list)
{
    if (onListing)
        onListing();
    const QList<int> &numbers = ports[output];
    // The loop below counts up list->count itself, so it must arrive as zero.
    list->records = static_cast<TMPPortRecord *>(
        CoTaskMemAlloc(std::size_t(numbers.size()) * sizeof(TMPPortRecord)));
    for (const int number : numbers) {
        list->records[list->count++] = {number, portId(number),
                                        CreateOLEString(QStringLiteral("Port %1").arg(number))};
    }
    return S_OK;
}

HRESULT BridgeRig::controlPort(int mode, const GUID *port, const char16_t *name,
                               const GUID *requester, IUnknown * /*component*/, int slot)
{
    // A refused call is not noted in portCalls.
    if (name || *requester != CLSID_EditorComponent || slot != -1)
        return E_INVALIDARG;
    constexpr const char *kModes[] = {"close", "open", "?", "reassign"};
    // The mode must be 0 to 3. portId() puts the number into Data1, so mode 1 for port 3 gives
    // "open 3".
    portCalls.append(QStringLiteral("%1 %2").arg(kModes[mode]).arg(port->Data1));
    return answer;
}

HRESULT BridgeRig::postEvents(const TMPEventRecord *records, int count)
{
    // Copies the records but not the payloads, which stay the sender's.
    std::copy_n(records, count, std::back_inserter(posted));
    return answer;
}
