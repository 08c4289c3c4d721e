#pragma once

#include "interfaces/HostPorts.h"
#include "interfaces/IMIDIPortAccessor.h"
#include "interfaces/TMIDIProxyInOut.h"
#include "platform/ComPtr.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <latch>
#include <thread>

class IComponentCore;
class IMemAPI;
class IMPClient;

/// The console model's MIDI proxy, on ports that the host owns. The proxy's operations may be
/// called on any thread; the accessor's belong to the thread that enumerates the ports again.
///
/// Reading the host's port lists takes 100 ms: the proxy reads them first on a thread of its own,
/// as it is made, so that the rest of the start goes on meanwhile. Whatever needs the lists waits
/// until that first reading is over: setPorts(), portId(), enumerateHostPorts() and the accessor.
class TInputOutput : public QObject, public TMIDIProxyInOut, public TPortMapAccessor
{
public:
    /// `client` may be null, and otherwise outlives the proxy.
    TInputOutput(IComponentCore &core, IMPClient *client, int index);
    ~TInputOutput() override;

    void setMemAPI(IMemAPI *memApi) { m_memApi = memApi; }

    /// Reads the host's port lists again, which takes 100 ms. The ports in use stay as they are
    /// until the next setPorts().
    void enumerateHostPorts();

    /// The host's number for the input port, or 0. Never waits.
    int inputPortNumber() const { return m_assigned[eMidiInput].number; }

    int read(int length, const void *data, bool complete, bool option) override;
    /// Only system-exclusive messages travel this way; any other is accepted and dropped.
    bool write(int length, const void *data) override;
    QUuid portId(int direction) override;
    void setPorts(const QUuid ids[2], int index) override;
    void setFlag(bool flag) override { m_flag = flag; }
    bool flag() override { return m_flag; }

    void Release() override { delete this; }
    QUuid portIdentity(const QString &name, bool output) override;
    QString portName(const QUuid &id) override;
    const TSystemMIDIMap &plugs(bool output) override;

private:
    struct TPortAssignment
    {
        /// 0 while the host does not list the port. MIDI traffic reads it without the mutex.
        std::atomic<int> number = 0;
        QUuid id;
        bool open = false;
    };

    void waitForLists() const;
    void readLists();
    void readPortList(EMidiDirection direction);
    void assignPort(const QUuid &id, EMidiDirection direction, int index);
    bool controlPort(EMPPortMode mode, const GUID &id, int index);

    IComponentCore &m_core;
    IMPClient *const m_client;
    const int m_index;
    std::atomic<IMemAPI *> m_memApi = nullptr;
    std::atomic<bool> m_flag = false;

    // Recursive, because a host may announce new ports while it opens one.
    QRecursiveMutex m_mutex;
    ComPtr<IMPPortList> m_portList;
    ComPtr<IMPPortControl> m_portControl;
    TPortAssignment m_assigned[2];

    std::latch m_firstListing{1};
    std::thread m_firstReading;
};
