#pragma once

#include "genericeditor/IComponentCore.h"
#include "interfaces/HostEvents.h"
#include "interfaces/HostPorts.h"
#include "platform/ComObject.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>

/// A host's pending events. It frees those that nobody takes.
class EventQueue final : public ComObject<IMPEventEnumerator>
{
public:
    EventQueue() : ComObject("EventQueue", GUID_NULL) {}
    ~EventQueue() override;

    void add(int port, const QByteArray &body, quint32 type = kMPMidiData);
    int left() const { return int(m_records.size()); }

    HRESULT first(int *got, TMPEventRecord *record, int *more, quint32 typeMask) override;
    HRESULT next(int *got, TMPEventRecord *record, int *more, quint32 typeMask) override;

    /// Runs as each record is handed out.
    std::function<void()> onFetch;

private:
    std::deque<TMPEventRecord> m_records;
};

/// Everything around the MIDI bridge and the preferences but the console model: a core, and a host
/// with the inputs 1 and 2 and the outputs 3 and 4 that notes what it is asked.
class BridgeRig final : public IComponentCore,
                        public IMPPortList,
                        public IMPPortControl,
                        public IMPClient
{
public:
    static QUuid portId(int number) { return {uint(number), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}; }

    IUnknown *component() override { return nullptr; }
    ComPtr<IUnknown> hostSite() override;
    IMemAPI *memApi() override { return model; }
    void updateSystemColor() override { ++colorUpdates; }

    HRESULT QueryInterface(const IID &iid, void **out) override;
    ULONG AddRef() override { return ULONG(++references); }
    ULONG Release() override { return ULONG(--references); }

    HRESULT getPorts(int output, TMPPortList *list) override;
    HRESULT controlPort(int mode, const GUID *port, const char16_t *name, const GUID *requester,
                        IUnknown *component, int slot) override;
    HRESULT postEvents(const TMPEventRecord *records, int count) override;

    IMemAPI *model = nullptr;
    /// By direction.
    QList<int> ports[2] = {{1, 2}, {3, 4}};
    bool offersPortControl = true;
    /// Runs as the host is asked for a list, on the asking thread.
    std::function<void()> onListing;
    HRESULT answer = S_OK;

    std::atomic<int> references = 0;
    int colorUpdates = 0;
    /// Such as "open 3".
    QStringList portCalls;
    QList<TMPEventRecord> posted;
};
