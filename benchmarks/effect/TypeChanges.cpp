#include "benchmarks/support/Figure.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/host/ObserverCount.h"
#include "tests/support/host/TestHost.h"

#include <QLabel>
#include <QTest>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kTypes = 63;
constexpr int kChanges = 1000;
/// The allocator's own slack wanders. The smallest block, lost at each change, would come to more.
constexpr int kSlackKiB = 24;

double heapKiB()
{
    return double(mallinfo2().uordblks) / 1024;
}

} // namespace

FIGURE(typeChanges)
{
    TestHost host;
    IMemAPIxtnd &api = *IMemAPIxtnd::of(host.api());
    QWidget *window = host.pick("Windows/Effect Editor/Effect Editor");
    const auto *title = window->findChild<QLabel *>("effect_name_display");

    int missed = 0;
    const auto changeTypes = [&] {
        for (int left = kChanges - 1; left >= 0; --left) {
            const QString before = title->text();
            api.MAPI_changeEffectType(left % kTypes + 1, 0);
            missed += !QTest::qWaitFor([&] { return title->text() != before; });
            // Showing the window rebuilds its page at once, which saves the wait.
            window->hide();
            window->show();
            TestHost::settle();
        }
        runEventLoop(300);
    };

    const double freshHeap = heapKiB();
    changeTypes();
    std::printf(
        "       The first 1,000 changes fill the undo history: the heap grows by %.0f KiB\n",
        heapKiB() - freshHeap);
    // The first steps to be dropped leave holes, and reusing those adds slack once.
    changeTypes();
    const double heap = heapKiB();
    const int observers = observerCount(api);
    changeTypes();

    report({.what = "Heap after 1,000 changes of the effect type, with a full undo history",
            .unit = "KiB",
            .measured = heapKiB(),
            .floor = heap,
            .factor = 1,
            .allowance = kSlackKiB});
    report({.what = "Observers after 1,000 changes of the effect type, against before",
            .unit = "observers",
            .measured = double(observerCount(api)),
            .floor = double(observers),
            .factor = 1});
    report({.what = "Changes that the window did not show",
            .unit = "changes",
            .measured = double(missed)});
}
