#pragma once

#include "memapi/Export.h"
#include "memapi/Operations.h"
#include "memapi/TMemAPIPointer.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

/// The base of everything that the console model can notify.
///
/// A concrete proxy is a QObject too, has process() as a slot, and calls cutConnections() first in
/// its destructor. process() may be called on any thread; the rest belongs to the GUI thread.
class CORVEX2_MEMAPI_EXPORT TMemProxyBasic
{
public:
    TMemProxyBasic() = default;
    virtual ~TMemProxyBasic();
    Q_DISABLE_COPY_MOVE(TMemProxyBasic)

    /// The one entry through which memory drives an observer; \a operation is a kOp constant.
    virtual void process(const quint8 *rawData, int operation, quint32 extra) = 0;
    virtual bool autoUndoDisabled() const { return false; }

    /// Set by the model when it binds the object.
    TMemAPIPointer memAPI;
    /// Set by the model when the named address has resolved.
    bool connected = false;
    /// Notifications posted to the GUI thread and not yet delivered.
    std::atomic<int> pendingEvents = 0;

protected:
    /// Ends every observer registration under the model's lock, so that the worker cannot call
    /// process() on a half-destroyed object. Harmless when never bound, or when the model is gone.
    void cutConnections();

    /// Off the GUI thread, posts a notification to it and returns true.
    bool deferToGuiThread();

private:
    friend class StdIMemAPI;

    std::weak_ptr<TModelMutex> m_observerLock;
    std::vector<QMetaObject::Connection> m_observerConnections;
};

/// Has process(nullptr, kOpNotify, 0) called on the GUI thread, under the model's lock, unless such
/// a call is pending already or the model is closing down. Any thread. Always S_OK.
CORVEX2_MEMAPI_EXPORT HRESULT MAPI_postObserverEvent(IMemAPI *memAPI, TMemProxyBasic *proxy);
