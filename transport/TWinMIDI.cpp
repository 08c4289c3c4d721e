#include "transport/TWinMIDI.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <thread>
#include <utility>

namespace {

constexpr int kBufferSize = 4096;
constexpr int kRingSize = 0x80000;

/// What every record in the ring starts with.
struct RecordHead
{
    /// 0 for a short message; for a long one the index of its input buffer plus 1.
    quint32 tag;
    /// The packed short message, or the number of bytes that follow.
    quint32 value;
};

using PackedMessage = std::array<quint8, sizeof(quint32)>;

QUuid identityOfNumber(const TSystemMIDIMap &ports, int number)
{
    for (const auto &[id, value] : ports.asKeyValueRange()) {
        if (portMapNumber(value) == number)
            return id;
    }
    return {};
}

void giveBack(HMIDIIN input, MIDIHDR &header)
{
    header.dwBytesRecorded = 0;
    midiInAddBuffer(input, &header);
}

} // namespace

template<std::size_t Count>
struct TWinMIDI::Buffers
{
    Buffers()
    {
        for (std::size_t i = 0; i < Count; ++i) {
            headers[i].lpData = data[i].data();
            headers[i].dwBufferLength = kBufferSize;
        }
    }

    std::array<MIDIHDR, Count> headers;
    std::array<std::array<quint8, kBufferSize>, Count> data{};
};

TMIDITransport &MIDITransportInstance(IMIDIPortAccessor *accessor)
{
    return *new TWinMIDI(accessor);
}

TWinMIDI::TWinMIDI(IMIDIPortAccessor *accessor)
    : TMIDITransport(accessor), m_inputBuffers(new (std::nothrow) InputBuffers), m_ring(kRingSize),
      m_outputBuffers(new (std::nothrow) OutputBuffers)
{}

TWinMIDI::~TWinMIDI()
{
    TWinMIDI::closeInput();
    // The thread is still there if a reader closed the input.
    stopPusherThread();
    TWinMIDI::closeOutput();
}

int TWinMIDI::numberOfInputs() const
{
    return int(ports(eMidiInput).size());
}

int TWinMIDI::numberOfOutputs() const
{
    return int(ports(eMidiOutput).size());
}

QUuid TWinMIDI::getInpPortDescriptor(int number) const
{
    return identityOfNumber(ports(eMidiInput), number);
}

QUuid TWinMIDI::getOutPortDescriptor(int number) const
{
    return identityOfNumber(ports(eMidiOutput), number);
}

void *TWinMIDI::openInput(int number)
{
    const std::unique_lock lock = lockInputPort();
    if (!lock || number <= 0)
        return nullptr;
    shutInput();
    if (!startInput(number - 1))
        shutInput();
    return m_input;
}

int TWinMIDI::closeInput()
{
    const std::unique_lock lock = lockInputPort();
    return lock ? shutInput() : -1;
}

/// Comes back unlocked to a reader when another thread is closing the input: that thread holds
/// the lock while it waits for the reader to return.
std::unique_lock<std::mutex> TWinMIDI::lockInputPort()
{
    if (!isOnPusherThread())
        return std::unique_lock(m_inputPortMutex);

    std::unique_lock lock(m_inputPortMutex, std::defer_lock);
    while (!lock.try_lock() && !isInputClosing())
        std::this_thread::yield();
    return lock;
}

bool TWinMIDI::startInput(int device)
{
    HMIDIIN input = nullptr;
    if (!m_inputBuffers || midiInOpen(&input, device, MidiInProc, this) != MMSYSERR_NOERROR)
        return false;
    m_input = input;
    setInputClosing(false);

    for (MIDIHDR &header : m_inputBuffers->headers) {
        header.dwBytesRecorded = 0;
        header.dwFlags = 0;
        if (midiInPrepareHeader(input, &header) != MMSYSERR_NOERROR
            || midiInAddBuffer(input, &header) != MMSYSERR_NOERROR) {
            return false;
        }
    }
    if (midiInStart(input) != MMSYSERR_NOERROR)
        return false;
    startPusherThread();
    return true;
}

int TWinMIDI::shutInput()
{
    if (!m_input)
        return -1;

    // It stays set until the next input opens, in case the caller is a reader.
    setInputClosing(true);
    stopPusherThread();

    HMIDIIN input = m_input.exchange(nullptr);
    midiInStop(input);
    midiInReset(input);
    for (MIDIHDR &header : m_inputBuffers->headers)
        midiInUnprepareHeader(input, &header);
    midiInClose(input);

    m_ring.read(nullptr, m_ring.avail());
    dropPendingMessage();
    return 0;
}

void TWinMIDI::MidiInProc(HMIDIIN input, MidiInMessage message, void *instance, quint32 packed,
                          MIDIHDR *header)
{
    auto *self = static_cast<TWinMIDI *>(instance);
    if (self->isInputClosing())
        return;

    if (message == MIM_DATA) {
        self->storeRecord(0, packed, nullptr, 0);
    } else if (message == MIM_LONGDATA && header) {
        const auto tag = quint32(header - self->m_inputBuffers->headers.data() + 1);
        const quint32 length = header->dwBytesRecorded;
        if (!self->storeRecord(tag, length, header->lpData, length))
            giveBack(input, *header);
    }
    self->wakePusherThread();
}

bool TWinMIDI::storeRecord(quint32 tag, quint32 value, const quint8 *bytes, quint32 length)
{
    // Short messages leave room for every input buffer. Otherwise a flood of them could push out
    // the middle of a long message, whose ends would then arrive as if they were all of it.
    constexpr int kLongestRecord = sizeof(RecordHead) + kBufferSize;
    const int reserved = tag == 0 ? int(m_inputBuffers->headers.size()) * kLongestRecord : 0;
    const int size = int(sizeof(RecordHead) + length);
    if (length > kBufferSize || size + reserved > m_ring.size() - m_ring.avail())
        return false;

    // In one write, or the push thread could see half a record.
    std::array<quint8, kLongestRecord> record;
    const RecordHead head{.tag = tag, .value = value};
    std::memcpy(record.data(), &head, sizeof head);
    std::copy_n(bytes, length, record.data() + sizeof head);
    m_ring.write(record.data(), size);
    return true;
}

int TWinMIDI::read(int /*length*/, const void * /*data*/, bool complete, bool option)
{
    // Each record leaves the ring before it is delivered, because a reader may close the input.
    std::array<quint8, kBufferSize> bytes;
    RecordHead head{};
    while (!isInputClosing() && m_ring.read(reinterpret_cast<quint8 *>(&head), sizeof head) > 0) {
        if (head.tag == 0) {
            qToLittleEndian(head.value, bytes.data());
            TMIDITransport::read(sizeof head.value, bytes.data(), true, false);
        } else {
            const int length = m_ring.read(bytes.data(), int(head.value));
            giveBack(m_input, m_inputBuffers->headers[head.tag - 1]);
            TMIDITransport::read(length, bytes.data(), complete, option);
        }
    }
    return 0;
}

void *TWinMIDI::openOutput(int number)
{
    const std::scoped_lock lock(m_outputPortMutex);
    if (number > 0) {
        closeOutput();
        if (m_outputBuffers)
            midiOutOpen(&m_output, number - 1);
    }
    return m_output;
}

int TWinMIDI::closeOutput()
{
    const std::scoped_lock lock(m_outputPortMutex);
    HMIDIOUT output = std::exchange(m_output, nullptr);
    if (!output)
        return -1;
    for (MIDIHDR &header : m_outputBuffers->headers) {
        midiOutUnprepareHeader(output, &header);
        header.dwFlags = 0;
    }
    midiOutClose(output);
    return 0;
}

bool TWinMIDI::outputData(int length, const void *data)
{
    const std::scoped_lock lock(m_outputPortMutex);
    if (!m_output || !data || length < 1 || length > kBufferSize)
        return false;

    const auto *bytes = static_cast<const quint8 *>(data);
    PackedMessage packed{};
    if (length > int(packed.size()) || bytes[0] >= kSysExStart)
        return sendLong(length, bytes);

    std::copy_n(bytes, length, packed.begin());
    return midiOutShortMsg(m_output, qFromLittleEndian<quint32>(packed.data())) == MMSYSERR_NOERROR;
}

bool TWinMIDI::sendLong(int length, const quint8 *bytes)
{
    // The platform layer is done with a buffer when the send returns, so there is none to wait for.
    const auto header =
        std::ranges::find_if(m_outputBuffers->headers, [](const MIDIHDR &candidate) {
            return candidate.dwFlags == 0 || (candidate.dwFlags & MHDR_DONE);
        });
    if (header == m_outputBuffers->headers.end())
        return false;

    midiOutUnprepareHeader(m_output, &*header);
    header->dwFlags = 0;
    std::copy_n(bytes, length, header->lpData);
    header->dwBufferLength = length;
    if (midiOutPrepareHeader(m_output, &*header) == MMSYSERR_NOERROR
        && midiOutLongMsg(m_output, &*header) == MMSYSERR_NOERROR) {
        return true;
    }
    header->dwFlags = 0;
    return false;
}
