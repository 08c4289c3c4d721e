#include "platform/midi/Midi.h"

#include "platform/midi/MidiInput.h"
#include "platform/midi/MidiPort.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>
#include <optional>

namespace {

/// The ports of one direction as they were last listed.
class PortList
{
public:
    explicit PortList(MidiDirection direction) : m_direction(direction) {}

    int refresh()
    {
        std::vector<MidiPort> ports = inProcessMidiPorts(m_direction);
        std::ranges::move(systemMidiPorts(m_direction), std::back_inserter(ports));
        for (MidiPort &port : ports)
            port.name.replace(u';', u',');

        const std::scoped_lock lock(m_mutex);
        m_ports = std::move(ports);
        m_listed = true;
        return int(m_ports.size());
    }

    std::optional<MidiPort> at(int device)
    {
        if (!m_listed)
            refresh();
        const std::scoped_lock lock(m_mutex);
        if (device < 0 || device >= int(m_ports.size()))
            return std::nullopt;
        return m_ports[device];
    }

    QString name(int device) { return at(device).value_or(MidiPort()).name; }

private:
    const MidiDirection m_direction;
    std::mutex m_mutex;
    std::vector<MidiPort> m_ports;
    std::atomic<bool> m_listed = false;
};

PortList &inputs()
{
    static PortList list(MidiDirection::Input);
    return list;
}

PortList &outputs()
{
    static PortList list(MidiDirection::Output);
    return list;
}

/// 0 for a byte that starts no short message.
std::size_t shortMessageLength(quint8 status)
{
    if (status < 0x80 || status == 0xF0)
        return 0;
    if ((status >= 0xC0 && status < 0xE0) || status == 0xF1 || status == 0xF3)
        return 2;
    return status < 0xF0 || status == 0xF2 ? 3 : 1;
}

MMRESULT prepare(const void *port, MIDIHDR *header)
{
    if (!port || !header || !header->lpData || header->dwBufferLength == 0)
        return MMSYSERR_INVALPARAM;
    header->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT checkReady(const void *port, const MIDIHDR *header)
{
    if (!port || !header)
        return MMSYSERR_INVALPARAM;
    if (header->dwFlags & MHDR_INQUEUE)
        return MIDIERR_STILLPLAYING;
    return header->dwFlags & MHDR_PREPARED ? MMSYSERR_NOERROR : MIDIERR_UNPREPARED;
}

MMRESULT unprepare(const void *port, MIDIHDR *header)
{
    const MMRESULT result = checkReady(port, header);
    if (result == MMSYSERR_NOERROR)
        header->dwFlags &= ~MHDR_PREPARED;
    return result == MIDIERR_UNPREPARED ? MMSYSERR_NOERROR : result;
}

MMRESULT call(HMIDIIN input, void (MidiInput::*operation)())
{
    if (!input)
        return MMSYSERR_INVALPARAM;
    (input->*operation)();
    return MMSYSERR_NOERROR;
}

} // namespace

int midiInGetNumDevs()
{
    return inputs().refresh();
}

int midiOutGetNumDevs()
{
    return outputs().refresh();
}

QString midiInGetDeviceName(int device)
{
    return inputs().name(device);
}

QString midiOutGetDeviceName(int device)
{
    return outputs().name(device);
}

MMRESULT midiInOpen(HMIDIIN *input, int device, MidiInCallback callback, void *instance)
{
    if (!input || !callback)
        return MMSYSERR_INVALPARAM;
    *input = nullptr;
    const std::optional<MidiPort> port = inputs().at(device);
    if (!port)
        return MMSYSERR_BADDEVICEID;

    auto opened = std::make_unique<MidiInput>(callback, instance);
    if (!opened->open(*port))
        return MIDIERR_NODEVICE;
    *input = opened.release();
    return MMSYSERR_NOERROR;
}

MMRESULT midiInPrepareHeader(HMIDIIN input, MIDIHDR *header)
{
    return prepare(input, header);
}

MMRESULT midiInUnprepareHeader(HMIDIIN input, MIDIHDR *header)
{
    return unprepare(input, header);
}

MMRESULT midiInAddBuffer(HMIDIIN input, MIDIHDR *header)
{
    const MMRESULT result = checkReady(input, header);
    if (result == MMSYSERR_NOERROR)
        input->addBuffer(header);
    return result;
}

MMRESULT midiInStart(HMIDIIN input)
{
    return call(input, &MidiInput::start);
}

MMRESULT midiInStop(HMIDIIN input)
{
    return call(input, &MidiInput::stop);
}

MMRESULT midiInReset(HMIDIIN input)
{
    return call(input, &MidiInput::reset);
}

MMRESULT midiInClose(HMIDIIN input)
{
    const std::unique_ptr<MidiInput> closed(input);
    return closed ? MMSYSERR_NOERROR : MMSYSERR_INVALPARAM;
}

MMRESULT midiOutOpen(HMIDIOUT *output, int device)
{
    if (!output)
        return MMSYSERR_INVALPARAM;
    *output = nullptr;
    const std::optional<MidiPort> port = outputs().at(device);
    if (!port)
        return MMSYSERR_BADDEVICEID;
    *output = port->open({}).release();
    return *output ? MMSYSERR_NOERROR : MIDIERR_NODEVICE;
}

MMRESULT midiOutPrepareHeader(HMIDIOUT output, MIDIHDR *header)
{
    return prepare(output, header);
}

MMRESULT midiOutUnprepareHeader(HMIDIOUT output, MIDIHDR *header)
{
    return unprepare(output, header);
}

MMRESULT midiOutShortMsg(HMIDIOUT output, quint32 packed)
{
    std::array<quint8, sizeof packed> bytes{};
    qToLittleEndian(packed, bytes.data());
    const std::size_t length = shortMessageLength(bytes[0]);
    if (!output || length == 0)
        return MMSYSERR_INVALPARAM;
    return output->send({bytes.data(), length}) ? MMSYSERR_NOERROR : MIDIERR_NODEVICE;
}

MMRESULT midiOutLongMsg(HMIDIOUT output, MIDIHDR *header)
{
    if (const MMRESULT result = checkReady(output, header); result != MMSYSERR_NOERROR)
        return result;
    if (!output->send({header->lpData, header->dwBufferLength}))
        return MIDIERR_NODEVICE;
    header->dwFlags |= MHDR_DONE;
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutClose(HMIDIOUT output)
{
    const std::unique_ptr<MidiConnection> closed(output);
    return closed ? MMSYSERR_NOERROR : MMSYSERR_INVALPARAM;
}
