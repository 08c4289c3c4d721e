// A host that knows nothing of Qt: the component makes the application and its thread.

#include "interfaces/HostComponent.h"
#include "interfaces/IPropertyPage.h"
#include "tests/end_to_end/addon/AddOnScript.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Warnings.h"
#include "tests/support/host/ComponentLibrary.h"
#include "tests/support/host/TestSite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

/// Runs no event loop, which this thread does not have.
template<typename Condition>
bool becomesTrue(Condition condition)
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    // Asked once more after the loop, so a condition that comes true right at the deadline still
    // counts.
    return condition();
}

TEST(OwnApplication, LivesAsLongAsTheComponentAndItsPage)
{
    AddOnScript script;
    script.views[AddOnScript::kFirst] = {{.flags = eOpenByDefault}};
    TestSite site;
    // Declared before the component and the page, so it is destroyed after them and their code
    // stays loaded for as long as they exist.
    const ComponentLibrary library(CORVEX2_TEST_PLUGIN_DIR);
    EXPECT_EQ(library.call("DllCanUnloadNow"), S_OK);

    auto component = library.create<IMPInitialise>(CLSID_EditorComponent, IID_IMPInitialise);
    auto page = library.create<IPropertyPage>(CLSID_EditorPropertyPage, IID_IPropertyPage);
    quint32 flags = 0;
    ASSERT_EQ(component->Initialise(site.unknown(), site.client(), nullptr, nullptr, &flags), S_OK);
    IUnknown *core = component.get();
    const RECT rect{0, 0, 640, 480};
    page->SetObjects(1, &core);
    page->Activate(nullptr, &rect, false);
    page->Show(SW_SHOW);
    // The window is opened on the component's own thread, so it may appear some time after Show()
    // has returned.
    EXPECT_TRUE(becomesTrue([&] { return script.liveWindows == 1; }));

    page.reset();
    // The page is gone but the component is still held, so the library must refuse to be unloaded.
    EXPECT_EQ(library.call("DllCanUnloadNow"), S_FALSE);
    component->Uninitialise();
    component.reset();
    // Checked without waiting: once the last reference is released, windows and add-on libraries
    // have to be gone already. Only the consent to unload may come later.
    EXPECT_EQ(script.liveWindows, 0);
    EXPECT_EQ(script.loadedLibraries, 0);
    EXPECT_TRUE(becomesTrue([&] { return library.call("DllCanUnloadNow") == S_OK; }));
}

} // namespace

// No QApplication is made here, as the component has to bring its own.
int main(int argc, char **argv)
{
    const TestEnvironment environment;
    testing::InitGoogleTest(&argc, argv);
    failTestsOnWarnings();
    return RUN_ALL_TESTS();
}
