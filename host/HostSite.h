#pragma once

#include "interfaces/HostEvents.h"
#include "interfaces/HostMessages.h"
#include "interfaces/HostPorts.h"
#include "interfaces/IConnectionPoint.h"
#include "platform/ComPtr.h"

#include <QMutex>

class MidiPorts;

/// The host as the component sees it: site and client in one, on the machine's MIDI ports. It
/// belongs to its maker, who keeps it until the component is gone, so references are not counted.
/// It may be called on any thread.
class HostSite final : public IMPPortList,
                       public IMPPortControl,
                       public IMPClient,
                       public IConnectionPointContainer,
                       public IConnectionPoint
{
    Q_DISABLE_COPY_MOVE(HostSite)

public:
    explicit HostSite(MidiPorts &ports) : m_ports(ports) {}
    ~HostSite() override;

    IUnknown *site() { return static_cast<IMPPortList *>(this); }
    IUnknown *client() { return static_cast<IMPClient *>(this); }

    /// Offers incoming messages to `filter`. With null, returns once the last offer is over.
    void deliverEventsTo(IMPEventFilter *filter);
    /// The subscriber's answer, or E_UNEXPECTED when there is none.
    HRESULT notify(const tagMPMSG &message);

    HRESULT QueryInterface(const IID &iid, void **out) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    HRESULT getPorts(int output, TMPPortList *list) override;
    HRESULT controlPort(int mode, const GUID *port, const char16_t *name, const GUID *requester,
                        IUnknown *component, int slot) override;
    HRESULT postEvents(const TMPEventRecord *records, int count) override;

    HRESULT FindConnectionPoint(const IID &iid, IConnectionPoint **out) override;
    /// There is room for one subscriber.
    HRESULT Advise(IUnknown *sink, quint32 *cookie) override;
    HRESULT Unadvise(quint32 cookie) override;

private:
    MidiPorts &m_ports;
    QMutex m_sinkMutex;
    ComPtr<IMPNotificationSink> m_sink;
};
