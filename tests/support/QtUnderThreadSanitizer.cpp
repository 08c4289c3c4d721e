// Qt is not built with ThreadSanitizer, which therefore misses the ordering that Qt's locks and its
// event queue provide, and reports races that are none. In a sanitized test program the functions
// below take the place of Qt's, call them, and tell the sanitizer what they have done.

#include <QtGlobal>

// Later versions of Qt export other functions.
#if defined(__SANITIZE_THREAD__) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <climits>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

template<typename Function>
Function *inQt(const char *symbol)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, symbol));
}

bool acquireEvent(void **arguments)
{
    __tsan_acquire(arguments[1]);
    return false;
}

[[maybe_unused]] const bool kWatchingEvents =
    QInternal::registerCallback(QInternal::EventNotifyCallback, acquireEvent);

} // namespace

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto post =
        inQt<void(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(event);
    post(receiver, event, priority);
}

bool QRecursiveMutex::tryLock(int timeout) noexcept
{
    static const auto take = inQt<bool(QRecursiveMutex *, int)>("_ZN15QRecursiveMutex7tryLockEi");
    const bool taken = take(this, timeout);
    if (taken)
        __tsan_acquire(this);
    return taken;
}

void QRecursiveMutex::unlock() noexcept
{
    static const auto give = inQt<void(QRecursiveMutex *)>("_ZN15QRecursiveMutex6unlockEv");
    __tsan_release(this);
    give(this);
}

bool QWaitCondition::wait(QMutex *mutex, QDeadlineTimer deadline)
{
    static const auto sleep = inQt<bool(QWaitCondition *, QMutex *, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
    const bool woken = sleep(this, mutex, deadline);
    __tsan_mutex_pre_lock(mutex, 0);
    __tsan_mutex_post_lock(mutex, 0, 0);
    return woken;
}

bool QWaitCondition::wait(QMutex *mutex, unsigned long time)
{
    return wait(mutex, time == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                         : QDeadlineTimer(qint64(time)));
}

#endif
