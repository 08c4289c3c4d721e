/*
 * Serves the model's dirty flags on a thread of its own. alert() records a request under
 * m_requestMutex, waitForRequest() sleeps until there is one, and run() then goes over the
 * elements. processSingleElement() clears the flags of one parameter after another, activates its
 * observers through alertProxy() and sends its value. The model's lock is dropped between
 * parameters, so other threads get their turn during a long pass.
 */
#include "memapi/MemAPITask.h"

#include "memapi/IMemAPI.h"
#include "memapi/TMemLock.h"
#include "memapi/TModelMutex.h"
#include "memapi/TObserverProxy.h"
#include "utilities/BasicHelpers.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace {

constexpr int kTickMs = 80;
constexpr int kLockRetryMs = 1;
// The second pass picks up what was flagged behind the first.
constexpr int kPasses = 2;

} // namespace

MemAPITask::MemAPITask(IMemAPI *memAPI) : m_memAPI(memAPI) {}

MemAPITask::~MemAPITask()
{
    // m_stop makes runLocked() give up and run() leave its loops, so that wait() can return.
    MemAPITask::requestTermination();
    TModelMutex::expectNotHeldWhile("the notifier");
    wait();
}

void MemAPITask::alert(bool force) const
{
    const QMutexLocker locker(&m_requestMutex);
    // Only the first request wakes the thread; later ones join it until waitForRequest() clears
    // the flag. A forced one wakes it regardless, to cut the tick short.
    const bool first = !m_wakeRequested.exchange(true);
    if (force)
        m_forceRequested = true;
    if (first || force)
        m_wakeUp.wakeAll();
}

void MemAPITask::requestTermination()
{
    // Set before the wake-up, so that the woken thread finds it in its loop condition.
    m_stop = true;
    alert(true);
}

bool MemAPITask::alertProxy(int element, int index, int channel)
{
    if (!m_memAPI)
        return false;
    const TMemLock lock(m_memAPI);
    TObserverProxy *observer = m_memAPI->MAPI_findObserver(observerKey(element, index, channel));
    if (!observer || m_memAPI->MAPI_blocked() == S_OK)
        return false;
    observer->activate(nullptr);
    return true;
}

void MemAPITask::run()
{
    // Read once per run; without a model it is 0 and the passes do nothing.
    const int elements = m_memAPI ? m_memAPI->MAPI_elementCount() : 0;
    while (!m_stop) {
        waitForRequest();
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int element = 0; element < elements && !m_stop; ++element)
                processSingleElement(element);
        }
    }
}

void MemAPITask::waitForRequest()
{
    const QMutexLocker locker(&m_requestMutex);
    QElapsedTimer waiting;
    waiting.start();
    // An idle thread sleeps through the ticks; a request that is not urgent waits for the next.
    while (!m_stop && !m_wakeRequested)
        m_wakeUp.wait(&m_requestMutex);
    // Sleeps to the end of the current tick: a request 200 ms into the wait sleeps 80 - 200 % 80 =
    // 40 ms more. A forced alert() ends this early.
    if (!m_stop && !m_forceRequested)
        m_wakeUp.wait(&m_requestMutex, kTickMs - waiting.elapsed() % kTickMs);
    // Cleared before the pass starts, so a request made during the pass survives and starts
    // another one.
    m_wakeRequested = false;
    m_forceRequested = false;
}

// The lock is only ever tried, because whoever holds it may be waiting for this thread to end.
template<typename Step>
bool MemAPITask::runLocked(Step step)
{
    while (!m_stop) {
        if (m_memAPI->MAPI_tryLock() == S_OK) {
            const auto unlock = qScopeGuard([this] { m_memAPI->MAPI_lock(false); });
            step();
            return true;
        }
        NS_Utilities::milisecondDelay(kLockRetryMs);
    }
    return false;
}

void MemAPITask::processSingleElement(int elementNumber)
{
    if (!m_memAPI || m_stop)
        return;
    const auto element = short(elementNumber);
    const int notify = m_memAPI->MAPI_notifyMask();
    const int transmit = m_memAPI->MAPI_transmitMask();

    bool flagged = false;
    // flagged also stays false when the thread is stopped before it gets the lock.
    runLocked([&] { flagged = m_memAPI->MAPI_elementFlagged(element, notify | transmit) == S_OK; });
    if (!flagged)
        return;

    const int indexes = m_memAPI->MAPI_indexCount(element);
    const short channels = m_memAPI->MAPI_channelCount(element);
    const bool collect = !m_memAPI->MAPI_sendsPerParameter(element);

    for (short channel = 0; channel < channels; ++channel) {
        bool pendingBlock = false;
        const auto serve = [&](short index) {
            const auto take = [&](int mask) {
                return m_memAPI->MAPI_testAndClearFlag(element, index, channel, mask, true) == S_OK;
            };
            const bool send = take(transmit);
            // take(notify) stands first because || would skip it after a true send and leave the
            // notify flag set.
            if (take(notify) || send)
                alertProxy(element, index, channel);
            if (!send || m_stop)
                return;
            // Such an element is sent as a whole channel, once, after the index loop, however many
            // of its parameters were flagged.
            if (collect) {
                pendingBlock = true;
                return;
            }
            int value = 0;
            if (SUCCEEDED(m_memAPI->MAPI_readRawValue(&value, element, index, channel)))
                m_memAPI->MAPI_transmitValue(element, index, channel, value);
        };

        for (int index = 0; index < indexes; ++index) {
            if (!runLocked([&] { serve(short(index)); }))
                return;
        }
        if (pendingBlock) {
            runLocked(
                [&] { m_memAPI->MAPI_transmitChannel(element, IMemAPI::kWholeChannel, channel); });
        }
    }
}
