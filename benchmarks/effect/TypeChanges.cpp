#include "benchmarks/support/Figure.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/host/ObserverCount.h"
#include "tests/support/host/TestHost.h"

#include <QLabel>
#include <QTest>

#include <malloc.h>

namespace {

constexpr int kTypes = 63;
constexpr int kChanges = 1000;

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
    // Both rounds end on the same type, because each type has its own number of dials.
    const auto change = [&](int times) {
        for (int left = times - 1; left >= 0; --left) {
            const QString before = title->text();
            api.MAPI_changeEffectType(left % kTypes + 1, 0);
            missed += !QTest::qWaitFor([&] { return title->text() != before; });
            // Showing the window rebuilds its page at once, which saves the wait.
            window->hide();
            window->show();
            TestHost::settle();
        }
        // The history grows with every edit, up to a limit of its own.
        api.MAPI_flushUndoBuffers();
        runEventLoop(300);
    };

    change(2 * kTypes);
    const double heap = heapKiB();
    const int observers = observerCount(api);
    change(kChanges);

    report({.what = "Heap after 1,000 changes of the effect type, against before",
            .unit = "KiB",
            .measured = heapKiB(),
            .floor = heap,
            .factor = 1,
            .allowance = 64});
    report({.what = "Observers after 1,000 changes of the effect type, against before",
            .unit = "observers",
            .measured = double(observerCount(api)),
            .floor = double(observers),
            .factor = 1});
    report({.what = "Changes that the window did not show",
            .unit = "changes",
            .measured = double(missed)});
}
