/*
 * Tests the MIDI calls against an in-process device. Input is pushed in with send() and comes back
 * through the record() callback, while output reaches the device's own callback. Both write to one
 * list of events, which the tests compare in order.
 */
#include "platform/midi/Midi.h"
#include "platform/midi/MidiDevice.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class Midi : public testing::Test
{
protected:
    // The open call hands the fixture back as the instance pointer. Messages other than MIM_DATA
    // are read through their header.
    static void record(HMIDIIN, MidiInMessage message, void *test, quint32 packed, MIDIHDR *header)
    {
        static_cast<Midi *>(test)->m_events
            << (message == MIM_DATA ? "short " + QByteArray::number(packed, 16)
                                    : "long " + hex({header->lpData, header->dwBytesRecorded}));
    }

    static QByteArray hex(std::span<const quint8> bytes)
    {
        return QByteArrayView(bytes).toByteArray().toHex();
    }

    // Declared before the device, whose callback appends to it, so that it outlives the device.
    QByteArrayList m_events;
    std::unique_ptr<MidiDevice> m_device =
        MidiDevice::createInProcess("A;B", [this](std::span<const quint8> message) {
            m_events << hex(message);
            return true;
        });
};

TEST_F(Midi, CutsInputIntoBuffersAndKeepsTheOrderWhileNoneIsQueued)
{
    ASSERT_GE(midiInGetNumDevs(), 1);
    EXPECT_EQ(midiInGetDeviceName(0), "A,B");
    HMIDIIN input = nullptr;
    ASSERT_EQ(midiInOpen(&input, 0, record, this), MMSYSERR_NOERROR);
    std::array<quint8, 3> buffer{};
    MIDIHDR header{.lpData = buffer.data(), .dwBufferLength = buffer.size()};
    EXPECT_EQ(midiInAddBuffer(input, &header), MIDIERR_UNPREPARED);
    midiInPrepareHeader(input, &header);
    midiInAddBuffer(input, &header);
    midiInStart(input);

    m_device->send(std::vector<quint8>{0xF0, 1, 0xF8, 2, 3, 0xF7, 0x90, 0x40, 0x7F});
    // F8 overtakes the long message it interrupts. F0 01 02 fill the three-byte buffer, 03 F7 find
    // none, and the note behind them has to wait as well.
    EXPECT_EQ(m_events, (QByteArrayList{"short f8", "long f00102"}));

    m_events.clear();
    // This buffer is filled with 03 F7 and handed back at once, which frees the note. The same
    // header can therefore be queued again, and stays queued until the reset returns it empty.
    midiInAddBuffer(input, &header);
    midiInAddBuffer(input, &header);
    EXPECT_EQ(midiInAddBuffer(input, &header), MIDIERR_STILLPLAYING);
    midiInReset(input);
    EXPECT_EQ(m_events, (QByteArrayList{"long 03f7", "short 7f4090", "long "}));
    midiInClose(input);
}

TEST_F(Midi, RefusesInputBeyondItsBacklog)
{
    midiInGetNumDevs();
    HMIDIIN input = nullptr;
    ASSERT_EQ(midiInOpen(&input, 0, record, this), MMSYSERR_NOERROR);
    midiInStart(input);
    const std::vector<quint8> piece(100'000, 1);
    int taken = 0;
    // No buffer is queued, so the pieces pile up. The bound of 100 ends the loop should the device
    // never refuse.
    while (taken < 100 && m_device->send(piece))
        ++taken;
    EXPECT_LT(taken, 20);
    midiInClose(input);
}

TEST_F(Midi, SendsOnlyTheBytesThatAStatusNeeds)
{
    midiOutGetNumDevs();
    HMIDIOUT output = nullptr;
    ASSERT_EQ(midiOutOpen(&output, 0), MMSYSERR_NOERROR);
    // The status is the lowest byte, followed by 01, 02 and 03. C5 takes one data byte, F8 none,
    // and 0x40 is no status, so seven calls give six events.
    for (const quint32 status : {0x90, 0xC5, 0xE0, 0xF1, 0xF2, 0xF8, 0x40})
        midiOutShortMsg(output, 0x03020100 | status);
    EXPECT_EQ(m_events, (QByteArrayList{"900102", "c501", "e00102", "f101", "f20102", "f8"}));
    midiOutClose(output);
}

} // namespace
