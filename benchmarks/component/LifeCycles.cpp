// Meant for the `asan` preset, under which any fault or leak ends the program with a report.

#include "benchmarks/support/Figure.h"
#include "tests/end_to_end/addon/AddOnScript.h"
#include "tests/support/host/ConsoleMessages.h"
#include "tests/support/host/TestHost.h"

#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kCycles = 200;

/// True when MIDI reached the model, and nothing is left of the component.
bool runCycle(const AddOnScript &script, bool releaseOffThread)
{
    TestHost host({.pluginFolder = CORVEX2_TEST_PLUGIN_DIR,
                   .stage = TestHostOptions::Initialised,
                   .midi = true});
    const TSingleBaseAddress fade = host.address("kInputFadeTime/kFadeTime");
    const std::jthread console([&](const std::stop_token &stop) {
        for (int count = 0; !stop.stop_requested(); ++count) {
            host.site().receive(ConsoleMessages::presence());
            host.site().receive(ConsoleMessages::change(fade, 1 + count % 20));
            std::this_thread::sleep_for(100us);
        }
    });

    host.activate();
    const bool heard = QTest::qWaitFor([&] { return host.api()->readValue(fade) > 0; });

    const auto release = [&host] {
        host.page()->Deactivate();
        host.page().reset();
        // Harder than a host would be: the events keep coming until the last reference goes.
        host.component()->Uninitialise();
        host.site().setFilter(nullptr);
        host.component().reset();
    };
    const auto released =
        std::async(releaseOffThread ? std::launch::async : std::launch::deferred, release);
    const bool ended =
        QTest::qWaitFor([&] { return released.wait_for(0s) != std::future_status::timeout; });
    released.wait();
    TestHost::settle();
    return heard && ended && script.loadedLibraries == 0 && script.liveWindows == 0
           && host.site().references() == 0;
}

} // namespace

FIGURE(lifeCycles)
{
    AddOnScript script;
    script.views[AddOnScript::kFirst] = {{.path = "&Windows[/]One", .flags = eOpenByDefault}};
    int clean = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle)
        clean += runCycle(script, cycle % 2 == 1);
    report({.what = "Clean lives of the component, out of 200, with MIDI arriving",
            .unit = "cycles",
            .measured = double(clean),
            .bound = kCycles,
            .higherIsBetter = true});
}
