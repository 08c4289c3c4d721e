#pragma once

#include "interfaces/HostEvents.h"
#include "interfaces/HostMessages.h"
#include "interfaces/HostPorts.h"
#include "interfaces/IConnectionPoint.h"
#include "platform/ComPtr.h"

#include <QByteArrayList>
#include <QMutex>
#include <QSet>

#include <atomic>
#include <functional>

/// The site and the client of a TestHost: one MIDI input, one output, and one subscription. It
/// counts references but is not deleted by them. Any thread.
class TestSite final : public IMPPortList,
                       public IMPPortControl,
                       public IMPClient,
                       public IConnectionPointContainer,
                       public IConnectionPoint
{
public:
    static constexpr GUID kInputPort{"{7E570001-0000-4000-8000-000000000001}"};
    static constexpr GUID kOutputPort{"{7E570001-0000-4000-8000-000000000002}"};

    ~TestSite() override = default;

    IUnknown *unknown() { return static_cast<IMPPortList *>(this); }
    IUnknown *client() { return static_cast<IMPClient *>(this); }
    int references() const { return m_references; }

    /// Offers the component one whole message, F0 to F7, as if it had arrived on the input.
    void receive(const QByteArray &message);
    /// The whole messages that the component has sent, unless a console takes them.
    QByteArrayList sent() const;
    /// `console` is called on the sender's thread, under the model's lock.
    void setConsole(std::function<void(const QByteArray &)> console);
    /// Null stops the offers, and waits for one that is under way.
    void setFilter(ComPtr<IMPEventFilter> filter);

    /// Plugs the ports in or out, without telling the component.
    void setPortsListed(bool listed) { m_portsListed = listed; }
    bool isOpen(const GUID &port) const;

    /// CONNECT_E_NOCONNECTION when the component has not subscribed.
    HRESULT notify(const tagMPMSG &message);

    HRESULT QueryInterface(const IID &iid, void **out) override;
    ULONG AddRef() override { return ULONG(++m_references); }
    ULONG Release() override { return ULONG(--m_references); }
    HRESULT getPorts(int output, TMPPortList *list) override;
    HRESULT controlPort(int mode, const GUID *port, const char16_t *name, const GUID *requester,
                        IUnknown *component, int slot) override;
    HRESULT postEvents(const TMPEventRecord *records, int count) override;
    HRESULT FindConnectionPoint(const IID &iid, IConnectionPoint **out) override;
    HRESULT Advise(IUnknown *sink, quint32 *cookie) override;
    HRESULT Unadvise(quint32 cookie) override;

private:
    std::atomic<int> m_references = 0;
    std::atomic<bool> m_portsListed = true;

    QMutex m_filterMutex;
    ComPtr<IMPEventFilter> m_filter;

    mutable QMutex m_mutex;
    QSet<GUID> m_openPorts;
    QByteArrayList m_sent;
    std::function<void(const QByteArray &)> m_console;
    ComPtr<IMPNotificationSink> m_sink;
};
