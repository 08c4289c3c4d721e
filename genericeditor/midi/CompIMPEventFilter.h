#pragma once

#include "interfaces/HostEvents.h"
#include "platform/ComObject.h"

#include <QMutex>

#include <memory>
#include <vector>

class EventPusher;
class IComponentCore;
class IMemAPI;
class MPEventBuffer;
class TInputOutput;

/// Takes the host's events for the component's input ports into a ring, from which a thread of its
/// own delivers them to the console model. The host's call never waits for the model. It may be
/// called on any thread. Its mutex lies between the model's lock and the ring's.
class CompIMPEventFilter : public ComObject<IMPEventFilter>
{
public:
    static constexpr int kRingCapacity = 1024;

    /// A part of the core's component. It starts disabled.
    explicit CompIMPEventFilter(IComponentCore &core);
    ~CompIMPEventFilter() override;

    /// A disabled filter takes nothing, and drops what it has not delivered.
    void setEnabled(bool enabled);
    /// Once it returns, the proxies given earlier are out of use and may be deleted. Null entries
    /// are passed over.
    void setProxies(std::vector<TInputOutput *> proxies);
    /// Disables the filter and ends its thread. Call it before the console model is released, and
    /// without the model's lock.
    void stop();

    HRESULT filterEvents(IMPEventEnumerator *events, const TMPFilterContext *context) override;
    HRESULT filterTraits(int *a, int *b, int *c) override;
    HRESULT acceptsMask(int mask) override;

private:
    bool prepare(IMemAPI &memApi);
    bool take(TMPEventRecord &record);
    void drain(IMemAPI &memApi);
    void dispatch(const TMPEventRecord &record);

    IComponentCore &m_core;
    QMutex m_mutex;
    bool m_enabled = false;
    /// Changed under both the model's lock and the mutex, so that either is enough to read it.
    std::vector<TInputOutput *> m_proxies;
    std::unique_ptr<MPEventBuffer> m_ring;
    std::unique_ptr<EventPusher> m_pusher;
};
