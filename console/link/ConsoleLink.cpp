/*
 * Runs the session with the console: it finds it by regular hellos, exchanges parameter changes,
 * passes on readings and starts total recalls. Incoming bytes enter at receive(), which sorts them
 * by type; outgoing changes go through transmit() into the queue and leave in sendChanges(). The
 * memory's lock guards the queue, the recall pointer, the response handler and the online state.
 * Methods that hold it call others that take it again, so it has to be recursive. Timers may be
 * started only on the thread of this object, so work for them is posted there.
 */
#include "console/link/ConsoleLink.h"

#include "console/Errors.h"
#include "console/ParameterMemory.h"
#include "console/StreamHub.h"
#include "console/link/TotalRecall.h"
#include "memapi/TMemLock.h"
#include "memapi/TModelMutex.h"
#include "memapi/TResponseHandler.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <utility>

namespace Console {

using namespace Protocol;

namespace {

// Transfer numbers run from 0 to 16383 and then start again at 0.
constexpr int kTransfers = 1 << 14;

} // namespace

// The first transfer's number is random: the console may remember the last editor's.
ConsoleLink::ConsoleLink(ParameterMemory &memory, StreamHub &streams, QObject *parent)
    : QObject(parent), m_memory(memory), m_streams(streams),
      m_transfer(QRandomGenerator::global()->bounded(kTransfers))
{
    m_heartbeat.setInterval(kHelloInterval);
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_heartbeat, &QTimer::timeout, this, &ConsoleLink::beat);
    connect(&m_changeTimer, &QTimer::timeout, this, &ConsoleLink::sendChanges);
    // Runs on the thread that made the request, so the slot does no more than set a flag and post.
    connect(&m_streams, &StreamHub::requestsChanged, this, &ConsoleLink::requestStreamsSoon,
            Qt::DirectConnection);
}

void ConsoleLink::restart()
{
    goOffline();
    const auto lookForConsole = [this] {
        if (!m_memory.MAPI_ioProxy())
            return m_heartbeat.stop();
        m_heartbeat.start();
        sayHello();
    };
    // The caller may be on another thread, where the heartbeat must be neither started nor
    // stopped. Without a proxy there is nobody to greet, and the heartbeat rests until the next
    // restart.
    QMetaObject::invokeMethod(this, lookForConsole, Qt::QueuedConnection);
}

void ConsoleLink::beat()
{
    // Beats are counted, not seconds, so that a busy editor is not taken for a silent console.
    const TMemLock lock(&m_memory);
    // receive() sets the count back to 0. With 3 silent intervals allowed, the fourth beat without
    // a message goes offline.
    if (m_silentBeats < kSilentIntervals)
        ++m_silentBeats;
    else
        goOffline();
    // Sent while offline too, as this is how a console that comes back is found.
    sayHello();
}

void ConsoleLink::sayHello()
{
    // Remembered so that requestStreamsSoon() can tell whether the console already knows the
    // streams.
    m_requestedStreams = m_streams.wanted();
    send(Hello{.isNew = !m_memory.isFullyOnline(), .streams = m_requestedStreams});
}

void ConsoleLink::requestStreamsSoon()
{
    // A burst of requests posts a single look at the streams.
    if (m_streamRequestPosted.exchange(true))
        return;
    const auto request = [this] {
        // Lowered before the streams are read, so that a request coming in between posts again and
        // is not missed. While offline nothing is lost either, because the next hello names all
        // streams.
        m_streamRequestPosted = false;
        if (m_streams.wanted() != m_requestedStreams && m_memory.isFullyOnline())
            sayHello();
    };
    QMetaObject::invokeMethod(this, request, Qt::QueuedConnection);
}

void ConsoleLink::goOffline()
{
    const TMemLock lock(&m_memory);
    m_silentBeats = 0;
    // Changes not yet delivered are dropped here, not kept for the next session.
    m_changes.clear();
    m_versions.clear();
    m_memory.MAPI_setOnline(0);
    if (m_responseHandler)
        m_responseHandler->msgReceived(kConsoleSilent);
}

QStringList ConsoleLink::versions() const
{
    const TMemLock lock(&m_memory);
    return m_versions;
}

// S_OK means that the change is queued, not that it has arrived. The value is not passed, because
// the queue reads the newest one when it sends.
HRESULT ConsoleLink::transmit(Address address)
{
    const TMemLock lock(&m_memory);
    if (!m_memory.isFullyOnline() || !m_memory.MAPI_ioProxy())
        return kConsoleOffline;
    const Parameter *parameter = ParameterMap::instance().parameter(address);
    if (!parameter || !isExchanged(parameter->role))
        return E_INVALIDARG;

    // A change during a recall is noted, so that totalRecall() sends it once more at the end.
    if (m_recall)
        m_recall->overtaken.insert(address);
    m_changes.add(address);
    sendChanges();
    return S_OK;
}

void ConsoleLink::sendChanges()
{
    const TMemLock lock(&m_memory);
    if (std::optional<ChangeBatch> batch = m_changes.takeDue(m_memory.state()))
        send(std::move(*batch));

    // The flag is raised only if something is held, and keeps a second timer request from being
    // posted while one is outstanding.
    if (!m_changes.timeToWait() || std::exchange(m_changeTimerPosted, true))
        return;
    const auto setTimer = [this] {
        const TMemLock timerLock(&m_memory);
        // Lowered even if the queue has emptied meanwhile; otherwise no later change could set the
        // timer. The wait is worked out afresh, since it may have changed since the posting.
        m_changeTimerPosted = false;
        if (const auto wait = m_changes.timeToWait())
            m_changeTimer.start(*wait);
    };
    QMetaObject::invokeMethod(this, setTimer, Qt::QueuedConnection);
}

void ConsoleLink::send(Body body)
{
    const QByteArray bytes =
        encode({.device = m_memory.midiCommunicationChannel(), .body = std::move(body)});
    m_memory.MAPI_sendMessage(bytes.data(), int(bytes.size()));
}

void ConsoleLink::receive(QByteArrayView bytes)
{
    const std::optional<Message> message = decode(bytes);
    const TMemLock lock(&m_memory);
    // Messages for another device, or from another sender than the console, do not count as signs
    // of life.
    if (!message || message->sender != Sender::Console || !m_memory.MAPI_ioProxy()
        || message->device != m_memory.midiCommunicationChannel())
        return;

    m_silentBeats = 0;
    const Body &body = message->body;
    if (const auto *presence = std::get_if<Presence>(&body)) {
        // Only a presence with the expected number of version texts brings the session online.
        // Until then all other kinds of message are dropped.
        if (presence->versions.size() == IMemAPIxtnd::kVersionStringCount) {
            m_versions = presence->versions;
            m_memory.MAPI_setOnline(IMemAPI::kOnlineFully);
        }
    } else if (!m_memory.isFullyOnline()) {
        return;
    } else if (const auto *readings = std::get_if<Readings>(&body)) {
        take(*readings);
    } else if (const auto *batch = std::get_if<ChangeBatch>(&body)) {
        take(*batch);
    } else if (const auto *receipt = std::get_if<ChangeReceipt>(&body)) {
        m_changes.acknowledge(*receipt);
        // The next batch can go now if the cable is free; otherwise this sets the timer for it.
        sendChanges();
    } else if (std::holds_alternative<Echo>(body)) {
        send(body);
    } else if (m_responseHandler) {
        m_responseHandler->match(reinterpret_cast<const quint8 *>(bytes.data()), int(bytes.size()));
    }
}

void ConsoleLink::take(const ChangeBatch &batch)
{
    std::vector<Assignment> values;
    for (const Assignment &assignment : batch.values) {
        const Address address = assignment.address;
        const Parameter *parameter = ParameterMap::instance().parameter(address);
        // Where two changes cross, ours reaches the console last; so it holds here as well.
        if (!parameter || !isExchanged(parameter->role) || m_changes.holds(address)
            || m_memory.awaitsTransmission(address))
            continue;
        values.push_back(assignment);
        if (m_recall)
            m_recall->overtaken.insert(address);
    }

    // Our pending values are noted before the write, since it may change them as a side effect.
    std::vector<Assignment> ours;
    for (const Address address : m_changes.held())
        ours.push_back({address, m_memory.state().value(address)});
    m_memory.write(values, Origin::Console);
    // Sent even if all values were skipped, because the receipt answers the message and not the
    // single values.
    send(ChangeReceipt{batch.serial});

    // A source displaces its twin and a type resets its parameters. If that hit a change of ours,
    // the console applies the two in the other order, and has to be told the outcome.
    std::erase_if(ours, [this](const Assignment &own) {
        return own.value == m_memory.state().value(own.address);
    });
    if (ours.empty())
        return;
    // Say P = 5 is pending and the console's new T resets P to 0 here. P then differs from the
    // noted 5, so both P and T are sent again, and the queue puts P behind T. Only the addresses
    // are used, so the console gets the values as they are now.
    ours.insert(ours.end(), values.begin(), values.end());
    for (const Assignment &assignment : ours)
        transmit(assignment.address);
}

void ConsoleLink::take(const Readings &readings)
{
    for (const Readings::Row &row : readings.rows)
        m_streams.feed({readings.element, row.index, 0}, row.channels);
}

void ConsoleLink::setResponseHandler(TResponseHandler *handler)
{
    const TMemLock lock(&m_memory);
    m_responseHandler = handler;
}

HRESULT ConsoleLink::totalRecall(bool toConsole, IMPClientProgressHandler *progress)
{
    std::optional<TotalRecall> recall;
    {
        const TMemLock lock(&m_memory);
        if (!m_memory.isFullyOnline())
            return kConsoleOffline;
        if (m_recall)
            return kRecallRunning;
        m_transfer = (m_transfer + 1) % kTransfers;
        // Points to an object on this call's stack. Other threads reach it only under the lock,
        // and a second recall is refused while it is set.
        m_recall = &recall.emplace(m_memory, m_transfer, progress);
        // Changes still on their way at the start are treated like those made during the recall.
        for (const Address address : m_changes.held())
            recall->overtaken.insert(address);
    }

    // Runs without the lock, so that receive() can go on taking messages.
    const HRESULT result = toConsole ? recall->toConsole() : recall->fromConsole();
    {
        const TMemLock lock(&m_memory);
        // Cleared under the lock before the recall object dies, on success and on failure alike.
        m_recall = nullptr;
        if (result != S_OK)
            return result;
        for (const Address address : recall->overtaken)
            transmit(address);
    }
    return awaitChanges();
}

HRESULT ConsoleLink::awaitChanges()
{
    // The console's receipts come in through the pusher, which needs the lock.
    TModelMutex::expectNotHeldWhile("the console's receipts");
    // A user who goes on dragging keeps the queue busy for ever, and that is no failure.
    for (const QDeadlineTimer deadline(kHelloInterval * (kSilentIntervals + 2));;
         QThread::msleep(2)) {
        const TMemLock lock(&m_memory);
        if (!m_memory.isFullyOnline())
            return kConsoleSilent;
        // Called in each round, so that progress here does not hang on the timer's thread.
        sendChanges();
        // At the deadline, changes may still be held; they stay in the queue and go out later.
        if (!m_changes.timeToWait() || deadline.hasExpired())
            return S_OK;
    }
}

void ConsoleLink::cancelRecall()
{
    const TMemLock lock(&m_memory);
    // The handler hears of the abort only if cancel() returns true.
    if (m_recall && m_recall->cancel() && m_responseHandler)
        m_responseHandler->msgReceived(E_ABORT);
}

void ConsoleLink::abandonSession()
{
    const TMemLock lock(&m_memory);
    cancelRecall();
    m_changes.clear();
    // Otherwise a recall that still ends well would send these changes after all. The recall
    // object itself stays until totalRecall() returns.
    if (m_recall)
        m_recall->overtaken.clear();
}

} // namespace Console
