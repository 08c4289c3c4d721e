/*
 * Brings system-exclusive data from the host's events to the console model's proxies. On the
 * host's thread, filterEvents() fetches the records and take() puts each into the ring or frees
 * its payload. On the pusher's thread, drain() empties the ring under the model's lock and
 * dispatch() hands the data to the proxies that listen to the record's port. The ring and the
 * pusher are made by prepare() when they are first needed.
 */
#include "genericeditor/midi/CompIMPEventFilter.h"

#include "genericeditor/IComponentCore.h"
#include "genericeditor/midi/EventPusher.h"
#include "genericeditor/midi/MPEventBuffer.h"
#include "genericeditor/midi/TInputOutput.h"
#include "memapi/IMemAPI.h"
#include "memapi/TMemLock.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

constexpr int kFilterTrait = 2;
constexpr int kAcceptedMask = 7;

// The last byte must be kSysExEnd and all bytes before it below 0x80: 01 7F and the end byte pass,
// 01 80 and the end byte do not. The upper limit on the length lets dispatch() cast it to int
// without loss.
bool isSysExBody(const TMPEventRecord &record)
{
    if (record.type != kMPMidiData || !record.payload || record.length < 1
        || record.length > quint32(std::numeric_limits<int>::max())) {
        return false;
    }
    const quint8 *const payload = record.payload;
    const std::span body(payload, record.length);
    return body.back() == kSysExEnd
           && std::ranges::all_of(body.first(body.size() - 1),
                                  [](quint8 byte) { return byte < 0x80; });
}

bool listensTo(const TInputOutput *proxy, int port)
{
    return proxy && proxy->inputPortNumber() == port;
}

} // namespace

CompIMPEventFilter::CompIMPEventFilter(IComponentCore &core)
    : ComObject("CompIMPEventFilter", IID_IMPEventFilter, core.component()), m_core(core)
{}

CompIMPEventFilter::~CompIMPEventFilter()
{
    stop();
}

void CompIMPEventFilter::setEnabled(bool enabled)
{
    const QMutexLocker locker(&m_mutex);
    m_enabled = enabled;
    if (!enabled && m_ring)
        m_ring->clear();
}

void CompIMPEventFilter::setProxies(std::vector<TInputOutput *> proxies)
{
    // drain() holds this lock while it uses the proxies, so getting it means that no delivery to
    // the old ones is under way.
    const TMemLock modelLock(m_core.memApi());
    const QMutexLocker locker(&m_mutex);
    m_proxies = std::move(proxies);
}

void CompIMPEventFilter::stop()
{
    setEnabled(false);

    // The pusher is joined after the mutex has been given back: its drain may be waiting for a
    // thread that holds the model's lock and wants the mutex.
    std::unique_ptr<EventPusher> pusher;
    // Locals are destroyed in reverse order: `locker`, declared after `pusher`, lets go of the
    // mutex before the pusher's destructor joins the thread.
    const QMutexLocker locker(&m_mutex);
    pusher = std::move(m_pusher);
}

HRESULT CompIMPEventFilter::filterEvents(IMPEventEnumerator *events,
                                         const TMPFilterContext *context)
{
    IMemAPI *const memApi = m_core.memApi();
    if (!memApi)
        return E_FAIL;
    // prepare() is tested last, so that the ring and the thread are made only for a call that
    // carries MIDI input.
    if (!events || !context || !(context->flags & kMPMidiInputFlag) || !prepare(*memApi))
        return S_OK;

    int got = 0;
    int more = 0;
    TMPEventRecord record;
    HRESULT result = events->first(&got, &record, &more, kMPAllEventTypes);
    // take() comes before the look at `more`, because the last record has to be queued or freed as
    // well.
    while (result == S_OK && got && take(record) && more)
        result = events->next(&got, &record, &more, kMPAllEventTypes);
    return S_OK;
}

HRESULT CompIMPEventFilter::filterTraits(int *a, int *b, int *c)
{
    if (!a || !b || !c)
        return E_POINTER;
    *a = *b = kFilterTrait;
    *c = kAcceptedMask;
    return S_OK;
}

HRESULT CompIMPEventFilter::acceptsMask(int mask)
{
    // One common bit is enough: with a mask of 7, 12 is accepted because 12 & 7 is 4, and 8 is
    // refused.
    return (mask & kAcceptedMask) ? S_OK : E_FAIL;
}

/// False when the filter is to take nothing.
bool CompIMPEventFilter::prepare(IMemAPI &memApi)
{
    const QMutexLocker locker(&m_mutex);
    if (!m_enabled || m_proxies.empty())
        return false;
    if (!m_ring)
        m_ring = std::make_unique<MPEventBuffer>(kRingCapacity);
    // The ring outlasts stop(), so a pusher made later refers to the same one. The thread uses
    // `memApi` until stop() has joined it.
    if (!m_pusher)
        m_pusher = std::make_unique<EventPusher>(*m_ring, [this, &memApi] { drain(memApi); });
    return true;
}

/// Queues the record or frees its payload. False when the filter has been disabled meanwhile.
bool CompIMPEventFilter::take(TMPEventRecord &record)
{
    const QMutexLocker locker(&m_mutex);
    const auto listens = [&](const TInputOutput *proxy) { return listensTo(proxy, record.port); };
    // Checked again for each record, since stop() or setEnabled() may have run after prepare()
    // gave the mutex back.
    if (m_enabled && m_pusher && std::ranges::any_of(m_proxies, listens)) {
        m_ring->push(record);
        m_pusher->wake();
    } else {
        freeEventPayload(record);
    }
    return m_enabled;
}

void CompIMPEventFilter::drain(IMemAPI &memApi)
{
    // Disabling empties the ring, which ends the loop.
    const TMemLock modelLock(&memApi);
    while (!m_ring->isEmpty()) {
        // If the ring was cleared since the test, pop() returns an empty record, which dispatch()
        // passes over.
        TMPEventRecord record = m_ring->pop();
        dispatch(record);
        freeEventPayload(record);
    }
}

void CompIMPEventFilter::dispatch(const TMPEventRecord &record)
{
    if (!isSysExBody(record))
        return;
    // Taking the mutex here would make the host's call wait in take() while the model reads.
    // Several proxies may share a port, and each gets the data.
    for (TInputOutput *proxy : m_proxies) {
        if (listensTo(proxy, record.port))
            proxy->read(int(record.length), record.payload, true, false);
    }
}
