#pragma once

#include "console/parameters/Address.h"
#include "console/parameters/Reading.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

class TMemProxyBasic;

namespace Console {

/// Takes meter readings and the time code to the proxies that asked for them, on the GUI thread,
/// where it lives. A proxy has one stream, and gets only the newest reading. May be called on any
/// thread.
class StreamHub : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Replaces the proxy's earlier request. A proxy that is a QObject need not withdraw.
    void request(TMemProxyBasic *proxy, Address address);
    void withdraw(TMemProxyBasic *proxy);
    /// One reading for each channel, from that of `first` on.
    void feed(Address first, std::span<const Reading> readings);

    /// Channel 0 of every stream that somebody asks for, in order. GUI thread.
    std::vector<Address> wanted();

signals:
    /// On the thread that made the request.
    void requestsChanged();

private:
    struct Subscriber
    {
        Address address;
        /// Empty for a proxy that is no QObject.
        std::optional<QPointer<QObject>> guard;
        std::optional<Reading> waiting;

        bool isGone() const { return guard && guard->isNull(); }
    };

    void remove(TMemProxyBasic *proxy);
    std::optional<Reading> takeReading(TMemProxyBasic *proxy);
    void deliver();

    QMutex m_mutex;
    struct Entry
    {
        Address address;
        TMemProxyBasic *proxy;
        /// Stays valid while the proxy is subscribed, which spares a look-up for every reading.
        Subscriber *subscriber;
    };

    std::unordered_map<TMemProxyBasic *, Subscriber> m_subscribers;
    /// By address, side by side, because a frame walks through all of them.
    std::vector<Entry> m_byAddress;
    /// Those with a reading waiting. While there are any, a delivery is posted.
    std::vector<TMemProxyBasic *> m_due;
};

} // namespace Console
