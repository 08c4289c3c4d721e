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
        runEventLoop(kSettleMs);
        notifications = 0;
    }

    ~WatchedFader()
    {
        api->MAPI_closingDown(true);
        QCoreApplication::sendPostedEvents();
    }

    Q_DISABLE_COPY_MOVE(WatchedFader)

    ComPtr<IMemAPI> api =
        queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    QObject window;
    CSimpleNotifier *notifier = nullptr;
    int shown = 0;
    int notifications = 0;
};

double notifyMsAmong(int otherObservers)
{
    constexpr int kPerIndex = 64;
    WatchedFader fader;
    const TSingleAddress address = fader.notifier->address();
    for (int n = 0; n < otherObservers; ++n) {
        fader.api->MAPI_registerObserver(
            new CSimpleNotifier(&fader.window),
            observerKey(address.element, address.index + 1 + n / kPerIndex, n % kPerIndex));
    }
    MemAPITask *task = fader.api->MAPI_memAPITask();
    return medianMs([&] {
        for (int n = 0; n < 10'000; ++n)
            task->alertProxy(address.element, address.index, address.channel);
    });
}

} // namespace

FIGURE(burstFromAnotherThread)
{
    constexpr int kChanges = 10'000;
    constexpr int kValues = 1000;
    WatchedFader fader;
    const TSingleAddress address = fader.notifier->address();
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
    report({.what = "Distance of the value shown from the last one written",
            .unit = "steps",
            .measured = double(std::abs(fader.shown - (kChanges - 1) % kValues)),
            .bound = 0});
}

FIGURE(notifyAmongManyObservers)
{
    report({.what = "10,000 notifications, among 10,000 other observers against 100",
            .measured = notifyMsAmong(10'000),
            .floor = notifyMsAmong(100),
            .factor = 2});
}
