/*
 * Compares the time an event takes from the filter to the model with the time it takes just to
 * wake a sleeping thread. Both go through a Stopwatch: percentile99Ms sends an event and blocks,
 * and the receiving side calls arrive() to let it go on. This handshake also protects the arrival
 * time, which one side writes and the other reads.
 */
#include "benchmarks/support/Figure.h"
#include "genericeditor/midi/CompIMPEventFilter.h"
#include "genericeditor/midi/TInputOutput.h"
#include "tests/support/bridge/BridgeRig.h"
#include "tests/support/bridge/ListeningModel.h"

#include <QSemaphore>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEvents = 5000;
constexpr int kInput = 1;

/// Times single events, each sent when the receiving thread has gone back to sleep. The next is
/// sent only after the last has arrived, so none can be carried along by a later one.
class Stopwatch
{
public:
    // The time is stored before the release. The sender reads it only after its acquire, so it
    // sees the time of this event.
    void arrive()
    {
        m_arrival = Clock::now();
        m_arrived.release();
    }

    double percentile99Ms(const std::function<void()> &send)
    {
        std::vector<double> times;
        for (int i = 0; i < kEvents; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const Clock::time_point start = Clock::now();
            send();
            m_arrived.acquire();
            times.push_back(std::chrono::duration<double, std::milli>(m_arrival - start).count());
        }
        // Once sorted, index 5000 * 99 / 100 = 4950 has 49 longer times after it.
        std::ranges::sort(times);
        return times[kEvents * 99 / 100];
    }

private:
    Clock::time_point m_arrival;
    QSemaphore m_arrived;
};

double threadWakeUpMs()
{
    Stopwatch stopwatch;
    QSemaphore sent;
    // Takes as many events as percentile99Ms sends; with fewer sends, the join at the end would
    // wait for ever. Declared last, the thread is joined before the semaphore and stopwatch it
    // uses are destroyed.
    const std::jthread receiver([&] {
        for (int i = 0; i < kEvents; ++i) {
            sent.acquire();
            stopwatch.arrive();
        }
    });
    return stopwatch.percentile99Ms([&] { sent.release(); });
}

double filterToModelMs()
{
    Stopwatch stopwatch;
    const auto model = makeCom<ListeningModel>();
    model->listener = [&](const QByteArray &) { stopwatch.arrive(); };
    BridgeRig rig;
    rig.model = model.get();

    TInputOutput proxy(rig, &rig, 0);
    const QUuid ids[] = {BridgeRig::portId(kInput), {}};
    proxy.setMemAPI(model.get());
    proxy.setPorts(ids, 0);
    const auto filter = makeCom<CompIMPEventFilter>(rig);
    // The filter gets a plain pointer to the proxy. Being declared later, this reference to the
    // filter is given up before the proxy is destroyed.
    filter->setProxies({&proxy});
    filter->setEnabled(true);

    const QByteArray body = QByteArray::fromHex("7d0102030405060708f7");
    constexpr TMPFilterContext kContext{.flags = kMPMidiInputFlag};
    EventQueue events;
    // Adding to the queue is part of the send, so its time counts as well.
    return stopwatch.percentile99Ms([&] {
        events.add(kInput, body);
        filter->filterEvents(&events, &kContext);
    });
}

} // namespace

FIGURE(eventLatency)
{
    constexpr int kRounds = 3;
    const InTurn latency = medianInTurn(filterToModelMs, threadWakeUpMs, kRounds);
    report({.what = "Event filter to model, 99th percentile, against waking a thread",
            .measured = latency.first,
            .floor = latency.second,
            .bound = 2});
}
