// Qt is not built with ThreadSanitizer, which therefore misses the ordering that Qt's locks and its
// event queue provide, and reports races that are none. In a sanitized test program the functions
// below take the place of Qt's, call them, and tell the sanitizer what they have done.

#include <QtGlobal>

// Later versions of Qt export other functions.
#if defined(__SANITIZE_THREAD__) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

extern "C" void AnnotateIgnoreReadsBegin(const char *file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char *file, int line);
extern "C" void AnnotateIgnoreWritesBegin(const char *file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char *file, int line);

// QThread::quit() wakes the dispatcher under a lock that the sanitizer cannot see.
extern "C" Q_DECL_EXPORT const char *__tsan_default_suppressions()
{
    return "race:~QEventDispatcherUNIXPrivate\n";
}

namespace {

/// Hides the making of an event that Qt posts by itself, past postEvent() below.
struct UnseenPosting
{
    UnseenPosting() { AnnotateIgnoreWritesBegin(__FILE__, __LINE__); }
    ~UnseenPosting() { AnnotateIgnoreWritesEnd(__FILE__, __LINE__); }
};

/// Hides what Qt does to a thread's queue of posted events, which it guards with a lock of its own.
struct UnseenQueue
{
    UnseenQueue()
    {
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    }
    ~UnseenQueue()
    {
        AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    }
};

template<typename Function>
Function *inQt(const char *symbol)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, symbol));
}

bool acquireEvent(void **arguments)
{
    __tsan_acquire(arguments[1]);
    if (static_cast<QEvent *>(arguments[1])->type() == QEvent::DeferredDelete)
        __tsan_acquire(arguments[0]);
    return false;
}

[[maybe_unused]] const bool kWatchingEvents =
    QInternal::registerCallback(QInternal::EventNotifyCallback, acquireEvent);

// GLib's wake-up calls are as invisible as Qt's locks.
[[maybe_unused]] const bool kWithoutGLib = qputenv("QT_NO_GLIB", "1");

using ExitFlag = std::shared_ptr<std::atomic<bool>>;
constexpr char kExitFlag[] = "exitedForThreadSanitizer";

/// Takes a call of QMetaObject::invokeMethod() to the thread that makes it.
class OrderedCall : public QtPrivate::QSlotObjectBase
{
public:
    explicit OrderedCall(QSlotObjectBase *call) : QSlotObjectBase(&dispatch), m_call(call) {}

private:
    static void dispatch(int operation, QSlotObjectBase *base, QObject *receiver, void **arguments,
                         bool *)
    {
        __tsan_acquire(base);
        auto *self = static_cast<OrderedCall *>(base);
        if (operation == Call) {
            self->m_call->call(receiver, arguments);
            __tsan_release(base);
        } else if (operation == Destroy) {
            self->m_call->destroyIfLastRef();
            delete self;
        }
    }

    QSlotObjectBase *const m_call;
};

} // namespace

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot,
                                   Qt::ConnectionType type, void *result)
{
    static const auto invoke =
        inQt<bool(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(
            "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBase"
            "EN2Qt14ConnectionTypeEPv");
    const bool isHere = object && object->thread() == QThread::currentThread();
    if (type == Qt::DirectConnection || (type == Qt::AutoConnection && isHere))
        return invoke(object, slot, type, result);

    auto *call = new OrderedCall(slot);
    __tsan_release(call);
    const UnseenPosting posting;
    if (type != Qt::BlockingQueuedConnection)
        return invoke(object, call, type, result);

    call->ref();
    const bool invoked = invoke(object, call, type, result);
    __tsan_acquire(call);
    __tsan_release(call);
    call->destroyIfLastRef();
    return invoked;
}

void QObject::deleteLater()
{
    static const auto post = inQt<void(QObject *)>("_ZN7QObject11deleteLaterEv");
    __tsan_release(this);
    const UnseenPosting posting;
    post(this);
}

void QThread::start(Priority priority)
{
    static const auto begin = inQt<void(QThread *, Priority)>("_ZN7QThread5startENS_8PriorityE");
    if (isRunning())
        return;

    // Qt still has work to do on the thread after finished(), so its very end is what counts.
    struct Farewell
    {
        ~Farewell() { *exited = true; }
        ExitFlag exited;
    };
    const auto exited = std::make_shared<std::atomic<bool>>(false);
    const auto atEnd = [exited] { thread_local const Farewell farewell{exited}; };
    connect(this, &QThread::finished, this, atEnd,
            Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    setProperty(kExitFlag, QVariant::fromValue(exited));
    begin(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto join =
        inQt<bool(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = join(this, deadline);
    const auto exited = property(kExitFlag).value<ExitFlag>();
    while (ended && exited && !*exited)
        yieldCurrentThread();
    return ended;
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto post =
        inQt<void(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(event);
    const UnseenQueue queue;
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

// Qt paints and converts large images in pieces on its global thread pool, and waits for the
// pieces behind locks that the sanitizer cannot see. Here the pieces run in turn on the thread
// that waits for them.
void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    static const auto begin = inQt<void(QThreadPool *, std::function<void()>, int)>(
        "_ZN11QThreadPool5startESt8functionIFvvEEi");
    if (this == globalInstance())
        functionToRun();
    else
        begin(this, std::move(functionToRun), priority);
}

bool QWaitCondition::wait(QMutex *mutex, unsigned long time)
{
    return wait(mutex, time == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                         : QDeadlineTimer(qint64(time)));
}

// Shared bytes are freed by the owner that lets go of them last, under an atomic count. Qt's
// assignment lets go of the bytes before inside Qt, where the sanitizer does not see the count, and
// takes their free for a race with an owner on another thread that let go of them earlier. This is
// Qt's own definition, compiled where the count can be seen.
QByteArray &QByteArray::operator=(const QByteArray &other) noexcept
{
    d = other.d;
    return *this;
}

#endif
