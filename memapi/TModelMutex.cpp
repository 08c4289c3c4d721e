/*
 * Wraps a recursive mutex with two records of who holds it: m_owner for this lock, and a
 * per-thread count across all models for expectNotHeldWhile(). Both are updated while the mutex is
 * held.
 */
#include "memapi/TModelMutex.h"

#include <QThread>
#include <QtGlobal>

namespace {

thread_local int locksHeld = 0;

} // namespace

void TModelMutex::lock()
{
    m_mutex.lock();
    took();
}

bool TModelMutex::tryLock()
{
    if (!m_mutex.tryLock())
        return false;
    took();
    return true;
}

void TModelMutex::unlock()
{
    Q_ASSERT_X(isHeldByCurrentThread(), "TModelMutex::unlock", "the lock is not this thread's");
    // Clearing the owner after the release could erase the next holder's mark.
    if (--m_depth == 0)
        m_owner.store(nullptr, std::memory_order_relaxed);
    --locksHeld;
    m_mutex.unlock();
}

bool TModelMutex::isHeldByCurrentThread() const
{
    // A thread can find its own id here only if it stored it itself, so relaxed order is enough.
    return m_owner.load(std::memory_order_relaxed) == QThread::currentThreadId();
}

bool TModelMutex::anyHeldByCurrentThread()
{
    return locksHeld > 0;
}

void TModelMutex::expectNotHeldWhile(const char *waitingFor)
{
    if (!anyHeldByCurrentThread())
        return;
#ifdef QT_NO_DEBUG
    qCritical("A thread waits for %s while it holds the console model's lock, and may hang",
              waitingFor);
#else
    qFatal("A thread waits for %s while it holds the console model's lock", waitingFor);
#endif
}

void TModelMutex::took()
{
    if (m_depth++ == 0)
        m_owner.store(QThread::currentThreadId(), std::memory_order_relaxed);
    ++locksHeld;
}
