/*
 * Measures how the model notifies its observers: how many events a burst from another thread
 * leaves pending, whether the last value is the one shown, and how the cost grows with the number
 * of observers. WatchedFader holds a model and one notifier that counts; Crowd surrounds it with
 * observers at other addresses. Both figures alert the fader through the model's MemAPITask.
 */
#include "benchmarks/support/Figure.h"
#include "console/Factory.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/MemAPITask.h"
#include "platform/ComPtr.h"

#include <QCoreApplication>

#include <cstdlib>
#include <thread>

namespace {

constexpr int kSettleMs = 200;

/// The console model, with a notifier on one of its faders that reports every notification.
struct WatchedFader
{
    WatchedFader()
    {
        notifier = CSimpleNotifier::Create(*api, &window, "00kInputFader/kFader", 0, [this](int v) {
            shown = v;
            ++notifications;
        });
        notifier->setAlwaysUpdate(true);
        // Whatever the binding itself sets off arrives during this wait, and the count then starts
        // at 0.
        runEventLoop(kSettleMs);
        notifications = 0;
    }

    ~WatchedFader()
    {
        // Runs before any member is destroyed, so events delivered here still find the notifier's
        // window and the counters.
        api->MAPI_closingDown(true);
        QCoreApplication::sendPostedEvents();
    }

    Q_DISABLE_COPY_MOVE(WatchedFader)

    ComPtr<IMemAPI> api =
        queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    // Handed to every notifier when it is made. Declared after api, it is destroyed first, while
    // the model is still held.
    QObject window;
    CSimpleNotifier *notifier = nullptr;
    int shown = 0;
    int notifications = 0;
};

/// The watched fader among that many other observers, each on a parameter of its own.
class Crowd
{
public:
    explicit Crowd(int otherObservers)
    {
        constexpr int kPerIndex = 64;
        // Fills the indices after the fader's with 64 channels each: n = 63 gets index + 1 and
        // channel 63, n = 64 gets index + 2 and channel 0. None has the fader's own index.
        for (int n = 0; n < otherObservers; ++n) {
            m_fader.api->MAPI_registerObserver(
                new CSimpleNotifier(&m_fader.window),
                observerKey(m_address.element, m_address.index + 1 + n / kPerIndex, n % kPerIndex));
        }
    }

    Timed notifying()
    {
        return {[this] {
            MemAPITask *task = m_fader.api->MAPI_memAPITask();
            for (int n = 0; n < 10'000; ++n)
                task->alertProxy(m_address.element, m_address.index, m_address.channel);
        }};
    }

private:
    WatchedFader m_fader;
    // Has to stay below m_fader, whose notifier it asks for the address.
    const TSingleAddress m_address = m_fader.notifier->address();
};

} // namespace

FIGURE(burstFromAnotherThread)
{
    constexpr int kChanges = 10'000;
    constexpr int kValues = 1000;
    WatchedFader fader;
    const TSingleAddress address = fader.notifier->address();
    // Joined at once, so this thread runs no event loop while the worker writes. Events posted for
    // the notifier stay queued until sendPostedEvents() delivers them in one go.
    std::jthread([&] {
        MemAPITask *task = fader.api->MAPI_memAPITask();
        for (int n = 0; n < kChanges; ++n) {
            fader.api->writeValue(address, n % kValues);
            // Left to itself, the worker would merge most of the changes before they are posted.
            task->alertProxy(address.element, address.index, address.channel);
        }
    }).join();
    QCoreApplication::sendPostedEvents();

    report({.what = "Events pending for one proxy after 10,000 changes",
            .unit = "events",
            .measured = double(fader.notifications),
            .bound = 1});
    // The last value written is 9999 % 1000 = 999; a notifier left at 990 would give a distance of
    // 9.
    report({.what = "Distance of the value shown from the last one written",
            .unit = "steps",
            .measured = double(std::abs(fader.shown - (kChanges - 1) % kValues)),
            .bound = 0});
}

FIGURE(notifyAmongManyObservers)
{
    Crowd many(10'000);
    Crowd few(100);
    const InTurn notified = medianMsInTurn(many.notifying(), few.notifying());
    report({.what = "10,000 notifications, among 10,000 other observers against 100",
            .measured = notified.first,
            .floor = notified.second,
            .factor = 2});
}
