/*
 * Binds probe widgets to a test model and checks which parameter a textual name leads to, what the
 * probe then hears and when. A test names a probe, binds it or its parent with a binding channel,
 * changes values in the model and compares the resolved key, the connection flag and the values
 * noted. The 823 in the expected lists is what a fader holds before a test writes to it.
 */
#include "memapi/MemAPITask.h"
#include "tests/console/Probe.h"
#include "tests/support/model/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Semicolons join the sections, and from the second on each begins with its channel count in
// hexadecimal: 18 is 24, 08 is 8 and 04 is 4. Behind the 64 input channels the sections start at
// 64, 88 and 96.
constexpr char kPairs[] =
    "FEkInputPair/kPair;18FEkMixPair/kPair;08FEkMatrixPair/kPair;04FEkStereoPair/kPair";

TEST(Binding, ResolvesEveryFormOfName)
{
    // FE in a name takes the binding channel, while a written channel such as 0A stands whatever
    // is bound. Channel 70 of the composite name lies in the mix section, which starts at 64, and
    // so becomes channel 6.
    const struct
    {
        const char *name;
        int bindingChannel;
        const char *expected;
        int offset = 0;
    } cases[] = {
        {"0AkInputFader/kFader", 3, "0AkInputFader/kFader"},
        {"0akInputFader/kFader", 99, "0AkInputFader/kFader"},
        {" akInputFader/kFader", 0, "0AkInputFader/kFader"},
        {"FEkInputFader/kFader", 63, "3FkInputFader/kFader"},
        {"00kSetupLocTimeMMC", 0, "00kSetupLocTimeMMC/kCounter"},
        {kPairs, 63, "3FkInputPair/kPair"},
        {kPairs, 70, "06kMixPair/kPair", 64},
        {kPairs, 99, "03kStereoPair/kPair", 96},
    };
    TestModel model;
    for (const auto &row : cases) {
        Probe probe(row.name);
        model.bind(&probe, row.bindingChannel);
        EXPECT_TRUE(probe.connected) << row.name;
        EXPECT_EQ(probe.key(), model.address(row.expected).key()) << row.name;
        EXPECT_EQ(probe.channelOffset, row.offset) << row.name;
    }
}

TEST(Binding, UnresolvedNameLeavesTheWidgetHiddenAndDeaf)
{
    TestModel model;
    QWidget window;
    // 40 is channel 64, one past the last input, and binding channel 100 is just past the end of
    // kPairs at 96 + 4.
    for (const char *name : {"40kInputFader/kFader", "FEkInputFader/kFader", "00kInputFader/kNone",
                             "0a", "kInputFader/kFader", "-1kInputFader/kFader", ";", kPairs,
                             "00kInputPair/kPair;zzFEkMixPair/kPair"}) {
        // A good name is bound first, so that the second binding has an observation to end. If it
        // stayed alive, the change of this fader below would be noted.
        Probe probe("00kInputFader/kFader", &window);
        model.bind(&probe);
        probe.values.clear();

        probe.setNamedAddress(name);
        model.bind(&probe, 100);
        model.set("00kInputFader/kFader", model.get("00kInputFader/kFader") - 1);
        EXPECT_FALSE(probe.connected || probe.memAPIReady()) << name;
        EXPECT_TRUE(probe.isHidden()) << name;
        EXPECT_THAT(probe.values, IsEmpty()) << name;
    }
}

TEST(Binding, CompositeSectionsCountInHexadecimal)
{
    TestModel model;
    Probe probe("FEkPatchInInsertInput/kPatchIn;24FEkPatchOutInsertInput/kPatchIn");
    model.bind(&probe);
    std::vector<std::array<int, 3>> sections;
    for (const TAddressSection &section : probe.parsed.sections)
        sections.push_back({section.element, section.channelOffset, section.channelCount});
    // The first section has no count in the name and gets 56 channels, so the second starts at
    // offset 56. Its 24 is hexadecimal and gives 36.
    EXPECT_THAT(sections, ElementsAre(ElementsAre(126, 0, 56), ElementsAre(133, 56, 36)));
}

TEST(Binding, NamelessProxyGetsOnlyTheModel)
{
    TestModel model;
    Probe probe;
    // With no name to resolve, binding must leave a numeric address alone: channel 3 stays 3
    // although the binding channel is 1.
    probe.setMemAPIaddress(128, 2, 3);
    model.bind(&probe, 1);
    EXPECT_EQ(probe.memAPI.get(), model.api());
    EXPECT_EQ(probe.key(), observerKey(128, 2, 3));
    EXPECT_FALSE(probe.connected);
}

TEST(Binding, ReportsAfterTheCallAndMovesOnRebinding)
{
    TestModel model;
    model.set("01kMixFader/kFader", 11);
    Probe parent("00kMixFader/kFader");
    Probe child("FEkMixFader/kFader", &parent);

    // Calling the interface directly shows that the binding itself reports nothing; the child's 11
    // comes with settle().
    model->MAPI_bindObject(&parent, 1);
    EXPECT_THAT(child.values, IsEmpty());
    model.settle();
    model.bind(&parent, 2);
    model.set("01kMixFader/kFader", 12);
    model.set("02kMixFader/kFader", 22);
    // The child's FE follows the parent's binding from channel 1 to 2. The 12 written to channel 1
    // after the move is therefore missing. The parent names channel 00, so both bindings report
    // the same 823.
    EXPECT_THAT(child.values, ElementsAre(11, 823, 22));
    EXPECT_THAT(parent.values, ElementsAre(823, 823));
}

TEST(Binding, SurvivesAProxyThatDeletesAnother)
{
    struct Deleter : Probe
    {
        using Probe::Probe;
        // Runs while the window's children are being bound, so a sibling vanishes before its turn
        // has come.
        void connectMemAPI() override { victim.reset(); }
        std::unique_ptr<Probe> victim;
    };
    TestModel model;
    // Declared before its children so that it is destroyed after them; a window that went first
    // would delete probes that live on the stack.
    QWidget window;
    Deleter first("00kMixFader/kFader", &window);
    first.victim = std::make_unique<Probe>("01kMixFader/kFader", &window);
    Probe last("02kMixFader/kFader", &window);
    model.bind(&window);
    EXPECT_TRUE(last.connected);
}

TEST(Binding, ChangesMadeWhileSuspendedAreReportedAfterwards)
{
    TestModel model;
    Probe probe("00kMixFader/kFader");
    model.bind(&probe);

    model->MAPI_suspendNotifications(true);
    model->writeValue(probe.address(), 5);
    // Even a direct request to process the element must stay silent during the suspension.
    model->MAPI_memAPITask()->processSingleElement(probe.element);
    model.settle();
    EXPECT_THAT(probe.values, ElementsAre(823));

    model->MAPI_suspendNotifications(false);
    model.settle();
    EXPECT_THAT(probe.values, ElementsAre(823, 5));
}

} // namespace
