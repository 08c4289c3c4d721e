/*
 * Delivers model notifications to proxies on the GUI thread and ends their registrations.
 * deferToGuiThread() posts through MAPI_postObserverEvent(), which counts the event in
 * pendingEvents, and deliverNotification() runs process() and then takes the count back.
 */
#include "memapi/TMemProxyBasic.h"

#include "memapi/H_Guard.h"
#include "memapi/TMemLock.h"
#include "memapi/TModelMutex.h"
#include "utilities/BasicHelpers.h"

#include <QMutex>
#include <QPointer>

#include <utility>

namespace {

void deliverNotification(QObject *target)
{
    auto *proxy = dynamic_cast<TMemProxyBasic *>(target);
    if (!proxy)
        return;
    // A slot that process() reaches may delete the proxy.
    const QPointer<QObject> alive(target);
    proxy->process(nullptr, kOpNotify, 0);
    if (alive)
        --proxy->pendingEvents;
}

} // namespace

TMemProxyBasic::~TMemProxyBasic()
{
    cutConnections();
}

void TMemProxyBasic::cutConnections()
{
    // The exchange empties m_observerLock, so when a derived destructor has already called this,
    // the base destructor's call returns early.
    const std::shared_ptr<TModelMutex> lock = std::exchange(m_observerLock, {}).lock();
    if (!lock)
        return;
    const QMutexLocker locker(lock.get());
    for (const QMetaObject::Connection &connection : m_observerConnections)
        QObject::disconnect(connection);
    m_observerConnections.clear();
}

bool TMemProxyBasic::deferToGuiThread()
{
    if (NS_Utilities::mainThreadRunning())
        return false;
    MAPI_postObserverEvent(memAPI, this);
    return true;
}

HRESULT MAPI_postObserverEvent(IMemAPI *memAPI, TMemProxyBasic *proxy)
{
    if (!memAPI || !proxy)
        return S_OK;
    // The lock makes the test of pendingEvents and its increment one step, so two threads cannot
    // both post.
    const TMemLock lock(memAPI);
    // One pending event is enough, because it will read the newest state.
    if (proxy->pendingEvents <= 0 && memAPI->MAPI_closingDown(false) != S_OK) {
        ++proxy->pendingEvents;
        H_Guard::post(dynamic_cast<QObject *>(proxy), deliverNotification, memAPI);
    }
    return S_OK;
}
