/*
 * Takes incoming MIDI data piece by piece and passes whole messages to the registered readers.
 * read() sorts the pieces: channel messages go straight on, while system-exclusive ones pass
 * through reassemble(), which collects them in m_pending. Both ways end in deliver(), which looks
 * at the stop flags before each reader. The rest counts references, runs the push thread and looks
 * up port names and numbers.
 */
#include "transport/TMIDITransport.h"

#include "interfaces/HostPorts.h"
#include "transport/TMIDIEventPushThread.h"
#include "transport/WinIMIDIPortAccessor.h"
#include "utilities/BasicHelpers.h"

#include <QMap>

#include <utility>

namespace {

constexpr quint8 kFirstStatus = 0x80;

QString nextEventName()
{
    static std::atomic<int> transports = 0;
    return QStringLiteral("hv2.framework.transport - (%1) - ").arg(++transports);
}

} // namespace

TMIDITransport::TMIDITransport(IMIDIPortAccessor *accessor)
    : m_accessor(accessor), m_wakeEvent(nextEventName())
{}

TMIDITransport::~TMIDITransport()
{
    stopPusherThread();
}

unsigned TMIDITransport::AddRef()
{
    return ++m_refCount;
}

unsigned TMIDITransport::Release()
{
    // The result of the decrement itself decides, since reading the counter again could show
    // another thread's change.
    const unsigned count = --m_refCount;
    if (count == 0) {
        // Comes first, so that a deletion put off until later brings the readers nothing more.
        terminate();
        // A reader has the transport's own calls below it on the stack.
        if (isOnPusherThread())
            deleteLater();
        else
            delete this;
    }
    return count;
}

void TMIDITransport::terminate()
{
    m_terminated = true;
}

void TMIDITransport::registerMIDIobserver(TMIDIReaderRefConInterface *reader)
{
    if (reader && !m_observers.contains(reader))
        m_observers.append(reader);
}

void TMIDITransport::doEvent(const TMIDIEvent &event)
{
    // Passes the termination flag for both checks, so a closing input does not hold these messages
    // back.
    deliver(event, true, m_terminated);
}

QString TMIDITransport::friendlyName(const QUuid &id) const
{
    const QString value = ports(eMidiOutput).value(id, ports(eMidiInput).value(id));
    const QString name = portMapName(value).remove(kInputPortSuffix).remove(kOutputPortSuffix);
    return name.isEmpty() ? id.toString() : name;
}

int TMIDITransport::getInpDescriptorPort(const QUuid &id) const
{
    return portMapNumber(ports(eMidiInput).value(id));
}

int TMIDITransport::getOutDescriptorPort(const QUuid &id) const
{
    return portMapNumber(ports(eMidiOutput).value(id));
}

int TMIDITransport::midi_msg_length(unsigned char status)
{
    // Indexed by the upper four bits, up to 0xE: 0x90 gives entry 9, so 3 bytes, and 0xC5 gives
    // entry 12, so 2. From 0xF0 on the lower four bits choose from the second table, where 0xF2
    // gives 3.
    constexpr int kByHighBits[] = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 3};
    constexpr int kSystemByLowBits[] = {1, 1, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    return status < kSysExStart ? kByHighBits[status >> 4] : kSystemByLowBits[status & 0x0F];
}

void TMIDITransport::MIDIPorts(IMIDIPortAccessor *accessor, bool output, TMPPortList *list)
{
    if (!accessor || !list || list->records)
        return;

    const TSystemMIDIMap &ports = accessor->plugs(output);
    QMap<QString, QUuid> sorted;
    // The identity at the end of the key keeps two ports with the same text from replacing each
    // other.
    for (const auto &[id, value] : ports.asKeyValueRange())
        sorted.insert(value + QStringLiteral("<;>") + id.toString(), id);

    list->count = 0;
    if (sorted.isEmpty())
        return;
    list->records =
        static_cast<TMPPortRecord *>(CoTaskMemAlloc(sorted.size() * sizeof(TMPPortRecord)));
    if (!list->records)
        return;

    for (const QUuid &id : std::as_const(sorted)) {
        const QString value = ports.value(id);
        list->records[list->count++] = {
            .number = portMapNumber(value), .id = id, .name = CreateOLEString(portMapName(value))};
    }
}

int TMIDITransport::read(int length, const void *data, bool complete, bool /*option*/)
{
    // Held while the readers run. It is recursive, so a reader may call back into
    // dropPendingMessage() on this thread.
    const std::scoped_lock lock(m_inputMutex);
    // The push thread's call with length 0 and null data ends here, before the data is touched.
    if (m_terminated || length <= 0)
        return length;

    const QByteArrayView piece(static_cast<const char *>(data), length);
    const auto first = quint8(piece.front());
    // A byte below 0x80 continues a message, so it belongs with the pieces that start or end one.
    if (first < kFirstStatus || first == kSysExStart || first == kSysExEnd)
        reassemble(piece, complete);
    else if (first < kSysExStart)
        deliverInput(piece, true);
    // The other system messages, such as the clock, may come between two pieces. They are dropped.
    return length;
}

void TMIDITransport::reassemble(QByteArrayView piece, bool complete)
{
    if (quint8(piece.front()) == kSysExStart)
        m_pending.clear(); // Its end was lost.
    else if (m_pending.isEmpty() && complete)
        return;

    const bool ends = quint8(piece.back()) == kSysExEnd;
    // A message that came in one piece is passed on without being copied into m_pending.
    if (ends && m_pending.isEmpty())
        deliverInput(piece, complete);
    else if (m_pending.size() + piece.size() > kLongestMessage)
        m_pending.clear();
    else if (m_pending.append(piece); ends)
        deliverInput(std::exchange(m_pending, {}), complete);
}

void TMIDITransport::deliverInput(QByteArrayView message, bool complete)
{
    // The flag goes by reference, so closing the input takes effect between two readers.
    deliver(message, complete, m_inputClosing);
}

void TMIDITransport::deliver(QByteArrayView message, bool complete,
                             const std::atomic<bool> &interrupted)
{
    // A copy, since a reader may register another.
    const QList<TMIDIReaderRefConInterface *> readers = m_observers;
    for (TMIDIReaderRefConInterface *reader : readers) {
        if (m_terminated || interrupted)
            return;
        reader->read(int(message.size()), message.data(), complete, false);
    }
}

void TMIDITransport::startPusherThread()
{
    // A thread left asleep by stopPusherThread() is used again.
    if (!m_pushThread)
        m_pushThread = std::make_unique<TMIDIEventPushThread>(*this);
}

void TMIDITransport::stopPusherThread()
{
    // A thread cannot join itself.
    if (!isOnPusherThread())
        m_pushThread.reset();
}

bool TMIDITransport::isOnPusherThread() const
{
    return TMIDIEventPushThread::currentTransport() == this;
}

void TMIDITransport::dropPendingMessage()
{
    // Waits for a delivery on another thread to finish, as read() holds this lock throughout.
    const std::scoped_lock lock(m_inputMutex);
    m_pending.clear();
}

TSystemMIDIMap TMIDITransport::ports(EMidiDirection direction) const
{
    return m_accessor ? m_accessor->plugs(direction == eMidiOutput) : TSystemMIDIMap();
}
