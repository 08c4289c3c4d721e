/*
 * Cuts the bytes of an open port into pieces and hands them to the callback in order. receive()
 * puts the pieces on a backlog, and deliver() drains it, called from there and from addBuffer(),
 * since a new buffer may be what the first piece waits for. One mutex guards the backlog, the
 * queued buffers and the flags. It is let go around each callback, so that the callback can call
 * addBuffer().
 */
#include "platform/midi/MidiInput.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr quint8 kFirstStatus = 0x80;
constexpr quint8 kExclusiveStart = 0xF0;
constexpr quint8 kExclusiveEnd = 0xF7;
constexpr quint8 kFirstRealTime = 0xF8;
constexpr std::size_t kLongestShortMessage = 3;
constexpr std::size_t kBacklogLimit = 1 << 20;

// Whatever this turns down goes into buffers: F0 and F7, but also the data bytes that a piece goes
// on with after part of it was delivered.
bool startsShortMessage(quint8 byte)
{
    return byte >= kFirstStatus && byte != kExclusiveStart && byte != kExclusiveEnd;
}

// 90 3C 64 gives 0x00643C90. Absent bytes stay zero, so F8 alone gives 0xF8.
quint32 pack(std::span<const quint8> message)
{
    std::array<quint8, sizeof(quint32)> bytes{};
    std::copy_n(message.begin(), std::min(message.size(), kLongestShortMessage), bytes.begin());
    return qFromLittleEndian<quint32>(bytes.data());
}

void markDone(MIDIHDR *header, std::size_t bytesRecorded)
{
    header->dwBytesRecorded = quint32(bytesRecorded);
    header->dwFlags = MHDR_PREPARED | MHDR_DONE;
}

} // namespace

MidiInput::MidiInput(MidiInCallback callback, void *instance)
    : m_callback(callback), m_instance(instance)
{}

MidiInput::~MidiInput()
{
    // Closing comes first, so that no new receive() can start a delivery after stop() has waited
    // for the last.
    m_connection.reset();
    stop();
}

bool MidiInput::open(const MidiPort &port)
{
    m_connection = port.open([this](std::span<const quint8> bytes) { return receive(bytes); });
    return m_connection != nullptr;
}

void MidiInput::addBuffer(MIDIHDR *header)
{
    Lock lock(m_mutex);
    header->dwFlags = MHDR_PREPARED | MHDR_INQUEUE;
    m_buffers.push_back(header);
    deliver(lock);
}

void MidiInput::start()
{
    const Lock lock(m_mutex);
    m_started = true;
}

void MidiInput::stop()
{
    Lock lock(m_mutex);
    m_started = false;
    while (!m_backlog.empty())
        dropFirstPiece();
    m_deliveryEnded.wait(lock, [this] { return !m_delivering; });
}

void MidiInput::reset()
{
    stop();
    Lock lock(m_mutex);
    // Taken out under the lock but called back without it, so a buffer that the callback adds
    // again lands in the new queue, not in this loop.
    const std::deque<MIDIHDR *> buffers = std::exchange(m_buffers, {});
    lock.unlock();
    for (MIDIHDR *header : buffers) {
        markDone(header, 0);
        m_callback(this, MIM_LONGDATA, m_instance, 0, header);
    }
}

bool MidiInput::receive(std::span<const quint8> bytes)
{
    Lock lock(m_mutex);
    if (!m_started)
        return true;
    if (m_backlogBytes >= kBacklogLimit)
        return false;

    // No piece holds parts of two messages, and real-time bytes, which may come anywhere, are
    // messages of their own.
    Piece piece;
    // 90 3C F8 64 is kept as F8, then 90 3C 64: the real-time byte overtakes the message it
    // interrupts.
    for (const quint8 byte : bytes) {
        if (byte >= kFirstRealTime) {
            Piece realTime{byte};
            keep(realTime);
            continue;
        }
        if (byte >= kFirstStatus && byte != kExclusiveEnd)
            keep(piece);
        piece.push_back(byte);
        if (byte == kExclusiveEnd)
            keep(piece);
    }
    keep(piece);
    deliver(lock);
    return true;
}

void MidiInput::keep(Piece &piece)
{
    if (piece.empty())
        return;
    m_backlogBytes += piece.size();
    m_backlog.push_back(std::exchange(piece, {}));
}

void MidiInput::deliver(Lock &lock)
{
    // One thread calls back at a time. It also sees to whatever others add meanwhile.
    if (std::exchange(m_delivering, true))
        return;

    while (!m_backlog.empty()) {
        const std::span<const quint8> rest = std::span(m_backlog.front()).subspan(m_offset);
        MIDIHDR *header = nullptr;
        quint32 packed = 0;
        std::size_t taken = rest.size();

        if (startsShortMessage(rest.front())) {
            packed = pack(rest);
        } else if (m_buffers.empty()) {
            // Short messages behind this piece wait as well, or they would overtake it.
            break;
        } else {
            header = m_buffers.front();
            m_buffers.pop_front();
            // Ten bytes meet buffers of four as 4, 4 and 2.
            taken = std::min<std::size_t>(taken, header->dwBufferLength);
            std::copy_n(rest.begin(), taken, header->lpData);
            markDone(header, taken);
        }

        m_offset += taken;
        if (taken == rest.size())
            dropFirstPiece();

        // The piece's bookkeeping is settled by now, because stop() may empty the backlog during
        // the callback.
        lock.unlock();
        m_callback(this, header ? MIM_LONGDATA : MIM_DATA, m_instance, packed, header);
        lock.lock();
    }

    m_delivering = false;
    m_deliveryEnded.notify_all();
}

void MidiInput::dropFirstPiece()
{
    m_backlogBytes -= m_backlog.front().size();
    m_backlog.pop_front();
    m_offset = 0;
}
