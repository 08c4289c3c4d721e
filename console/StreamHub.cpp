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
        m_byAddress.emplace(address, Entry{.proxy = proxy, .subscriber = &subscriber});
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
    for (auto entry = m_byAddress.lower_bound(first);
         entry != m_byAddress.end() && entry->first < end; ++entry) {
        const Reading reading = readings[entry->first.channel - first.channel];
        if (!std::exchange(entry->second.subscriber->waiting, reading))
            m_due.push_back(entry->second.proxy);
    }
    if (!wasPosted && !m_due.empty())
        QMetaObject::invokeMethod(this, &StreamHub::deliver, Qt::QueuedConnection);
}

std::vector<Address> StreamHub::wanted()
{
    const QMutexLocker locker(&m_mutex);
    std::vector<Address> streams;
    for (auto entry = m_byAddress.begin(); entry != m_byAddress.end();) {
        const auto [address, subscribed] = *entry++;
        if (subscribed.subscriber->isGone())
            remove(subscribed.proxy);
        else if (streams.empty() || streams.back() != address.onChannel(0))
            streams.push_back(address.onChannel(0));
    }
    return streams;
}

void StreamHub::remove(TMemProxyBasic *proxy)
{
    const auto removed = m_subscribers.extract(proxy);
    if (!removed)
        return;
    const auto [first, last] = m_byAddress.equal_range(removed.mapped().address);
    m_byAddress.erase(
        std::find_if(first, last, [=](auto entry) { return entry.second.proxy == proxy; }));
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
    const std::vector<TMemProxyBasic *> due = std::exchange(m_due, {});
    locker.unlock();

    // Each is looked up afresh, because serving one proxy may stop or delete another.
    for (TMemProxyBasic *proxy : due) {
        if (const std::optional<Reading> reading = takeReading(proxy))
            proxy->process(reading->data(), kOpNotify, 0);
    }
}

} // namespace Console
