/*
 * Packs a callback and its target into a heap object that travels to the dispatcher's thread
 * inside an event, and is deleted there once deliver() has run.
 */
#include "memapi/H_Guard.h"

#include "appserver/CAppServer.h"
#include "appserver/TMarshallEvent.h"
#include "memapi/TMemLock.h"

#include <QCoreApplication>

#include <memory>

H_Guard::H_Guard(QObject *target, Callback callback, IMemAPI *memAPI)
    : m_target(target), m_callback(callback), m_memAPI(memAPI)
{}

void H_Guard::post(QObject *target, Callback callback, IMemAPI *memAPI)
{
    QObject *dispatcher = CAppServer::s_marshallDispatcher;
    if (!dispatcher)
        return;
    auto *guard = new H_Guard(target, callback, memAPI);
    // Moved before posting, while this thread still owns the guard; afterwards the guard belongs
    // to the receiving thread.
    guard->moveToThread(dispatcher->thread());
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent(guard, &H_Guard::deliver));
}

void H_Guard::deliver(QObject *object)
{
    const std::unique_ptr<H_Guard> guard(qobject_cast<H_Guard *>(object));
    if (!guard)
        return;
    {
        // The guard outlives this block, so its reference keeps the model alive until the lock is
        // released and the frequent tasks have run.
        const TMemLock lock(guard->m_memAPI.get());
        if (guard->m_target)
            guard->m_callback(guard->m_target);
    }
    if (guard->m_memAPI)
        guard->m_memAPI->MAPI_serviceFrequentTasks();
}
