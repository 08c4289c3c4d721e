#pragma once

#include "memapi/Export.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class IMemAPI;

/// The model's worker: turns dirty flags into notifications and into messages to the console,
/// holding the model's lock for one parameter at a time. May be called from any thread.
class CORVEX2_MEMAPI_EXPORT MemAPITask : public QThread
{
    Q_OBJECT

public:
    explicit MemAPITask(IMemAPI *memAPI);
    /// Ends the thread and waits for it.
    ~MemAPITask() override;

    /// Asks for a pass over the flags: at once with \a force, otherwise within 80 ms.
    void alert(bool force) const;
    /// Activates the parameter's observers on the calling thread. False when it has none, or while
    /// notifications are suspended.
    bool alertProxy(int element, int index, int channel);
    bool wakeRequest() const { return m_wakeRequested; }
    bool forceWakeRequest() const { return m_forceRequested; }
    virtual void requestTermination();

    virtual void processSingleElement(int elementNumber);

protected:
    void run() override;

private:
    void waitForRequest();
    template<typename Step>
    bool runLocked(Step step);

    IMemAPI *m_memAPI;
    mutable QMutex m_requestMutex;
    mutable QWaitCondition m_wakeUp;
    mutable std::atomic<bool> m_wakeRequested = false;
    mutable std::atomic<bool> m_forceRequested = false;
    std::atomic<bool> m_stop = false;
};
