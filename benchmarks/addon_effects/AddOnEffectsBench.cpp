/*
 * Hands reportOpening() a pair of actions for each add-on effect editor, one that opens its window
 * and one that closes it. SPOOLET goes through the test host's editor calls, the entries of
 * kTamrelEffects through a harness and a sub-window of the workspace.
 */
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/Opening.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/host/TestHost.h"
#include "tools/gallery/harness/EffectHarness.h"

#include <QMdiSubWindow>

#include <utility>

namespace {

constexpr int kUnit = 3;
constexpr GUID kSpoolet{"{FDD285FC-BE8E-41D6-8F59-DE259561EB2D}"};

} // namespace

FIGURE(openingEachAddOnEffect)
{
    TestHost host;
    IMemAPIxtnd &model = *IMemAPIxtnd::of(host.api());
    // This call takes the unit counted from 0, so unit 3 goes in as 2.
    model.MAPI_changeEffectType(model.MAPI_addOnEffectId("SPOOLET") + 1, kUnit - 1);
    reportOpening(
        "SPOOLET", [&] { host.openEditor(kSpoolet, kUnit); }, [&] { host.closeEditor(nullptr); });

    for (const TamrelEffect &effect : kTamrelEffects) {
        EffectHarness harness(effect, model);
        harness.start(kUnit);
        QWidget *frame = nullptr;
        const auto open = [&] {
            frame = host.workspace()->addSubWindow(harness.open(kUnit));
            frame->show();
            TestHost::settle();
        };
        // Clears frame while deleting the sub-window, so no stale pointer stays behind between two
        // openings.
        reportOpening(effect.title, open, [&] { delete std::exchange(frame, nullptr); });
    }
}
