/*
 * Carries MIDI bytes between a model and a simulated console on a worker thread, with one filter
 * for both directions. write() queues a copy to the console's thread; what the console sends
 * enters the model on that same thread, through read() and under the model's lock. Tests reach the
 * console through visit(), which blocks until the action has run there.
 */
#include "tests/support/link/TestCable.h"

#include "console/ConsoleModel.h"
#include "interfaces/HostComponent.h"
#include "memapi/TMemLock.h"
#include "tests/support/model/TestModel.h"

#include <QEventLoop>
#include <QTest>

#include <thread>

using namespace Console;

namespace {

struct Progress final : IMPClientProgressHandler
{
    void progress(quint32 done, quint32 total) override
    {
        // recall() passes an empty function by default, and calling that would throw.
        if (report)
            report(int(done), int(total));
    }

    std::function<void(int, int)> report;
};

} // namespace

TestCable::TestCable(TestModel &model) : m_model(model)
{
    m_console->moveToThread(&m_thread);
    // The console has no parent and lives on the worker thread, so it is deleted there as the
    // thread finishes.
    QObject::connect(&m_thread, &QThread::finished, m_console, &QObject::deleteLater);
    // With the console as context the lambda runs on its thread. The filter sees the whole
    // message, but the model gets it without the first byte: ten bytes arrive as nine.
    QObject::connect(m_console, &SimulatedConsole::sent, m_console,
                     [this](const QByteArray &bytes) {
                         if (passes(bytes))
                             read(int(bytes.size()) - 1, bytes.data() + 1, true, false);
                     });
    m_thread.start();
    m_model->MAPI_associate(this, &m_model.preferences(), 0, nullptr);
}

TestCable::~TestCable()
{
    // The model lets go of the cable before the thread ends, and the thread must be over before
    // the members it uses are destroyed.
    m_model->MAPI_associate(nullptr, &m_model.preferences(), 0, nullptr);
    m_thread.quit();
    m_thread.wait();
}

bool TestCable::waitUntilOnline()
{
    const bool online = QTest::qWaitFor([this] {
        // A version other than zero shows that the console's report has arrived, which being
        // online alone does not.
        return m_model->isFullyOnline() && m_model.get("00kConsoleInfo/kSystemVersion1") != 0;
    });
    m_model.settle();
    return online;
}

void TestCable::setFilter(Filter filter)
{
    const QMutexLocker locker(&m_filterMutex);
    m_filter = std::move(filter);
}

bool TestCable::passes(const QByteArray &bytes)
{
    const QMutexLocker locker(&m_filterMutex);
    // Without a filter, and for bytes that do not decode, everything passes. The filter runs under
    // the mutex, so it must not call setFilter().
    const auto message = m_filter ? Protocol::decode(bytes) : std::nullopt;
    return !message || m_filter(*message);
}

void TestCable::visit(const std::function<void(SimulatedConsole &)> &action)
{
    // Blocking lets the action capture locals by reference. Calling this from the console's thread
    // would deadlock, and so could calling it with the model locked, since that thread may be
    // waiting for the lock in read().
    QMetaObject::invokeMethod(
        m_console, [&] { action(*m_console); }, Qt::BlockingQueuedConnection);
}

Address TestCable::address(const QString &name) const
{
    const TSingleBaseAddress found = m_model.address(name);
    return {found.element, found.index, found.channel};
}

int TestCable::get(const QString &name)
{
    int value = 0;
    visit([&](SimulatedConsole &console) { value = console.state().value(address(name)); });
    return value;
}

void TestCable::operate(const QString &name, int value)
{
    visit([&](SimulatedConsole &console) { console.operate(address(name), value); });
}

bool TestCable::sidesAreEqual()
{
    bool equal = false;
    visit([&](SimulatedConsole &console) {
        // Running on the console's thread keeps its state still, and the lock does the same for
        // the model, so both sides are compared at one moment.
        const TMemLock lock(m_model.api());
        const auto &editor = dynamic_cast<ConsoleModel &>(*m_model.api());
        equal = console.state().keptValues() == editor.state().keptValues();
    });
    return equal;
}

HRESULT TestCable::recall(bool toConsole, const std::function<void(int, int)> &progress)
{
    Progress handler;
    handler.report = progress;
    HRESULT result = E_UNEXPECTED;
    QEventLoop loop;
    // The recall needs a thread of its own because the caller's goes on handling events. The
    // queued quit() is not lost if the recall ends before exec() begins, and the result is written
    // before it is posted.
    const std::jthread thread([&] {
        result = m_model->MAPI_totalRecall(nullptr, toConsole, 0, &handler);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    return result;
}

bool TestCable::write(int length, const void *data)
{
    // A deep copy, because the console reads it later, when the caller's buffer may be gone.
    const QByteArray bytes(static_cast<const char *>(data), length);
    if (passes(bytes)) {
        QMetaObject::invokeMethod(
            m_console, [console = m_console, bytes] { console->receive(bytes); },
            Qt::QueuedConnection);
    }
    // A message that the filter drops also counts as written, so to the sender it looks lost on
    // the way.
    return true;
}

int TestCable::read(int length, const void *data, bool complete, bool option)
{
    const TMemLock lock(m_model.api());
    return m_model->MAPI_readMIDIFromPort(0, data, length, complete, option) == S_OK ? length : 0;
}
