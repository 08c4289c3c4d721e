/*
 * Hands incoming readings to the proxies that subscribed to their addresses. feed() only stores
 * the newest reading with each subscriber and posts deliver(), which later calls the proxies on
 * the hub's own thread. One mutex guards the map, the sorted list and the due list, which have to
 * agree with each other. It is released before a signal is emitted or a proxy is called, so both
 * may call back into the hub.
 */
#include "console/StreamHub.h"

#include "memapi/TMemProxyBasic.h"

#include <algorithm>
#include <utility>

namespace Console {

void StreamHub::request(TMemProxyBasic *proxy, Address address)
{
    {
        const QMutexLocker locker(&m_mutex);
        remove(proxy);
        Subscriber &subscriber = m_subscribers[proxy];
        subscriber.address = address;
        if (auto *object = dynamic_cast<QObject *>(proxy))
            subscriber.guard = object;
        // The list stays sorted because the look-ups below search it by halves. Rehashing does not
        // move the map's elements, so the subscriber pointer holds until remove().
        m_byAddress.insert(std::ranges::upper_bound(m_byAddress, address, {}, &Entry::address),
                           {.address = address, .proxy = proxy, .subscriber = &subscriber});
    }
    emit requestsChanged();
}

void StreamHub::withdraw(TMemProxyBasic *proxy)
{
    {
        const QMutexLocker locker(&m_mutex);
        remove(proxy);
    }
    emit requestsChanged();
}

void StreamHub::feed(Address first, std::span<const Reading> readings)
{
    const QMutexLocker locker(&m_mutex);
    const bool wasPosted = !m_due.empty();
    const Address end = first.onChannel(first.channel + int(readings.size()));
    for (auto entry = std::ranges::lower_bound(m_byAddress, first, {}, &Entry::address);
         entry != m_byAddress.end() && entry->address < end; ++entry) {
        // The index relies on the channel counting last in the order of addresses. With first at
        // channel 0 and 4 readings, the end is channel 4, and only channels 0 to 3 get here.
        const Reading reading = readings[entry->address.channel - first.channel];
        // A proxy becomes due only if nothing was waiting; a second reading before the delivery
        // just replaces the first.
        if (!std::exchange(entry->subscriber->waiting, reading))
            m_due.push_back(entry->proxy);
    }
    if (!wasPosted && !m_due.empty())
        QMetaObject::invokeMethod(this, &StreamHub::deliver, Qt::QueuedConnection);
}

std::vector<Address> StreamHub::wanted()
{
    const QMutexLocker locker(&m_mutex);
    std::vector<TMemProxyBasic *> gone;
    for (const Entry &entry : m_byAddress) {
        if (entry.subscriber->isGone())
            gone.push_back(entry.proxy);
    }
    // A loop of its own, because remove() erases from the list walked above.
    for (TMemProxyBasic *proxy : gone)
        remove(proxy);

    std::vector<Address> streams;
    for (const Entry &entry : m_byAddress) {
        if (streams.empty() || streams.back() != entry.address.onChannel(0))
            streams.push_back(entry.address.onChannel(0));
    }
    return streams;
}

void StreamHub::remove(TMemProxyBasic *proxy)
{
    // The caller holds the mutex. The extracted node keeps the address readable until the list
    // entry is gone too. The proxy may be deleted already, so its pointer is only compared.
    const auto removed = m_subscribers.extract(proxy);
    if (!removed)
        return;
    const auto [first, last] =
        std::ranges::equal_range(m_byAddress, removed.mapped().address, {}, &Entry::address);
    m_byAddress.erase(
        std::find_if(first, last, [=](const Entry &entry) { return entry.proxy == proxy; }));
}

std::optional<Reading> StreamHub::takeReading(TMemProxyBasic *proxy)
{
    const QMutexLocker locker(&m_mutex);
    const auto found = m_subscribers.find(proxy);
    if (found == m_subscribers.end() || found->second.isGone())
        return std::nullopt;
    return std::exchange(found->second.waiting, std::nullopt);
}

void StreamHub::deliver()
{
    QMutexLocker locker(&m_mutex);
    std::vector<TMemProxyBasic *> due;
    // Emptying the due list under the lock makes the next feed() post a new delivery.
    due.swap(m_due);
    m_due.reserve(due.size());
    locker.unlock();

    // Each is looked up afresh, because serving one proxy may stop or delete another.
    for (TMemProxyBasic *proxy : due) {
        if (const std::optional<Reading> reading = takeReading(proxy))
            proxy->process(reading->data(), kOpNotify, 0);
    }
}

} // namespace Console
