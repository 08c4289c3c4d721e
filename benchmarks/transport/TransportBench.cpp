/*
 * Sends system exclusive messages through an in-process MIDI device in random pieces and checks
 * that the transport delivers them whole and in order, then measures what an open but silent port
 * costs. The benchmark's thread sends, while Listener::read() compares what arrives with the
 * expected list and releases a semaphore at its end.
 */
#include "benchmarks/support/Figure.h"
#include "platform/ComPtr.h"
#include "platform/midi/MidiDevice.h"
#include "transport/TMIDITransport.h"
#include "transport/WinIMIDIPortAccessor.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSemaphore>

#include <algorithm>
#include <thread>

namespace {

// A MIDI cable carries 31,250 bits a second, ten for each byte.
constexpr double kCableBytesPerSecond = 3125;

using Message = std::vector<quint8>;

/// A transport whose input is open on an in-process device, and which checks what arrives.
class Listener final : public TMIDIReaderRefConInterface
{
public:
    explicit Listener(std::span<const Message> expected) : m_expected(expected)
    {
        m_transport->registerMIDIobserver(this);
        m_transport->openInput(1);
        m_transport->openOutput(1);
    }

    int read(int length, const void *data, bool, bool) override
    {
        const std::span message(static_cast<const quint8 *>(data), length);
        // The comparison is by position, so after a lost message the later ones are held against
        // the wrong entries and count as bad too.
        if (m_next < m_expected.size() && std::ranges::equal(message, m_expected[m_next]))
            ++m_good;
        if (++m_next == m_expected.size())
            m_finished.release();
        return length;
    }

    MidiDevice &device() { return *m_device; }

    /// The number of messages that arrived whole and in their place.
    std::size_t waitForAll()
    {
        // Gives up after 30 seconds and returns the count so far, so that a lost message cannot
        // hang the benchmark.
        m_finished.tryAcquire(1, 30'000);
        return m_good;
    }

private:
    // A view only: the messages must outlive the listener.
    const std::span<const Message> m_expected;
    std::size_t m_next = 0;
    // Atomic because waitForAll() may read it on timeout while messages still arrive.
    std::atomic<std::size_t> m_good = 0;
    QSemaphore m_finished;
    // Members are destroyed in reverse order: the transport goes first, then the accessor it was
    // given, and the device last.
    std::unique_ptr<MidiDevice> m_device = MidiDevice::createInProcess("Benchmark", {});
    std::unique_ptr<IMIDIPortAccessor, TPortAccessorReleaser> m_accessor{
        MIDIPortAccessor("Benchmark", "ports")};
    ComPtr<TMIDITransport> m_transport =
        ComPtr<TMIDITransport>::adopt(&MIDITransportInstance(m_accessor.get()));
};

/// Mostly of the length of a parameter change, some of a bulk block, a few beyond one buffer.
Message randomMessage(QRandomGenerator &random)
{
    const int kind = random.bounded(100);
    // The upper bound is excluded: 80 in 100 have 2 to 23 bytes, 19 have up to 1023, and one has
    // up to 9999. At least two are needed for the start and end bytes.
    Message message(random.bounded(2, kind < 80 ? 24 : kind < 99 ? 1024 : 10'000));
    // Data bytes stay below 128, since MIDI keeps the high bit for status bytes.
    std::ranges::generate(message, [&] { return quint8(random.bounded(128)); });
    message.front() = kSysExStart;
    message.back() = kSysExEnd;
    return message;
}

} // namespace

FIGURE(systemExclusiveThroughput)
{
    // The fixed seed gives the same messages and the same sequence of cuts in each run.
    QRandomGenerator random(1);
    std::vector<Message> messages(100'000);
    std::ranges::generate(messages, [&] { return randomMessage(random); });
    Listener listener(messages);

    QElapsedTimer clock;
    clock.start();
    std::size_t bytes = 0;
    for (std::span<const quint8> rest : messages) {
        bytes += rest.size();
        while (!rest.empty()) {
            // From one byte to all that is left, so a message may go in a single piece or in many.
            const std::size_t cut = random.bounded(1, int(rest.size()) + 1);
            // A piece that is refused is offered again, not dropped.
            while (!listener.device().send(rest.first(cut)))
                std::this_thread::yield();
            rest = rest.subspan(cut);
        }
    }
    const std::size_t good = listener.waitForAll();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;

    report({.what = "System exclusive, lost, damaged or out of order of 100,000 cut at random",
            .unit = "messages",
            .measured = double(messages.size() - good),
            .bound = 0});
    // The floor is 3.125 kB/s, so at least 3125 kB/s must be reached.
    report({.what = "System exclusive, speed against a MIDI cable",
            .unit = "kB/s",
            .measured = double(bytes) / seconds / 1000,
            .floor = kCableBytesPerSecond / 1000,
            .factor = 1000,
            .higherIsBetter = true});
}

FIGURE(silentPort)
{
    constexpr int kRounds = 3;
    const auto cpuForOneSecond = [] { return cpuMs([] { runEventLoop(1000); }); };
    const InTurn cpu = medianInTurn(
        [&] {
            // Its port stays open for just the second that is measured.
            const Listener listener({});
            return cpuForOneSecond();
        },
        cpuForOneSecond, kRounds);
    report({.what = "Processor time in one second, an open and silent port against none",
            .measured = cpu.first,
            .floor = cpu.second,
            .factor = 1,
            .allowance = 1});
}
