/*
 * Runs one blocking recall on a worker thread and brings its outcome back to the GUI thread.
 * start() creates the worker, progress() turns its counts into percentages, and the thread's end
 * leads to finish(), which clears up and emits the result. A non-null m_thread is the running
 * state.
 */
#include "host/RecallRunner.h"

#include <QEventLoop>

#include <algorithm>

namespace {

constexpr unsigned kRecallAll = 0;
constexpr int kCancelRepeatMs = 20;

} // namespace

RecallRunner::RecallRunner()
{
    // A request that comes before the recall has begun is lost, so it is repeated.
    m_cancelTimer.setInterval(kCancelRepeatMs);
    connect(&m_cancelTimer, &QTimer::timeout, this, [this] { m_services->cancelRecall(); });
}

RecallRunner::~RecallRunner()
{
    if (!isRunning())
        return;
    // Earlier listeners hear nothing more, but m_thread's connection to finish() stays, since this
    // object is its receiver.
    disconnect(this, nullptr, nullptr, nullptr);
    cancel();

    // The recall may need the GUI thread in order to end.
    QEventLoop loop;
    connect(this, &RecallRunner::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (isRunning())
        m_thread->wait();
}

void RecallRunner::start(ComPtr<IMPServices> services, bool toConsole)
{
    if (isRunning())
        return;
    m_services = std::move(services);
    m_percent = 0;
    m_thread.reset(QThread::create(
        [this, toConsole] { m_result = m_services->recall(toConsole, this, kRecallAll); }));
    connect(m_thread.get(), &QThread::finished, this, &RecallRunner::finish);
    m_thread->start();
}

void RecallRunner::cancel()
{
    if (!isRunning())
        return;
    m_services->cancelRecall();
    m_cancelTimer.start();
}

void RecallRunner::progress(quint32 done, quint32 total)
{
    // Multiplied in 64 bits, because 50,000,000 * 100 would overflow 32.
    const int percent = total > 0 ? int(quint64(std::min(done, total)) * 100 / total) : 0;
    if (m_percent.exchange(percent) != percent) {
        QMetaObject::invokeMethod(
            this, [this, percent] { emit progressed(percent); }, Qt::QueuedConnection);
    }
}

void RecallRunner::finish()
{
    // QThread emits finished() shortly before it really ends, and must not be destroyed until
    // then.
    m_thread->wait();
    m_thread.reset();
    m_cancelTimer.stop();
    m_services.reset();
    emit finished(m_result);
}
