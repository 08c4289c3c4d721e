/*
 * Drives the compressor panels through the fixture's model and window. A test opens an effect,
 * works a control or feeds a meter code, then compares the model's parameters with what the
 * widgets show. Widgets are looked up by object name after each open, since the window's content
 * depends on the effect.
 */
#include "tests/addons/addon_effects/EffectFixture.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/meters/CPixmapMeter.h"

namespace {

class Compressor : public EffectFixture
{
protected:
    // The names come in the order of findChildren, and the tests compare whole lists, so a left
    // meter has to precede its right one.
    QStringList shownMeters() const
    {
        QStringList names;
        for (const CPixmapMeter *meter : window->findChildren<CPixmapMeter *>()) {
            if (meter->isVisible())
                names.append(meter->objectName());
        }
        return names;
    }

    // Reads the frame straight after the feed, without settle(), so the meter has to follow its
    // stream at once.
    int frameAfter(const char *meter, const QString &stream, int code)
    {
        model.feedMeter("05kMeterEffectRaw/" + stream, code);
        return child<CPixmapMeter>(window, meter).displayedIndex();
    }
};

TEST_F(Compressor, EachDialWritesItsOwnParameterAndShowsItsText)
{
    const struct
    {
        TamrelEffect effect;
        const char *dial;
        const char *label;
        int parameter;
        const char *atMaximum;
    } dials[] = {
        {kTwoChannelCompressor, "vanto_thresholdDial_1", "vanto_thresholdLabel_1", 1, "0.0"},
        {kTwoChannelCompressor, "vanto_attackDial_2", "vanto_attackLabel_2", 9, "120"},
        {kTwoChannelCompressor, "vanto_ratioDial_2", "vanto_ratioLabel_2", 11, "20.0:1"},
        {kStereoCompressor, "vanto_releaseDial", "vanto_releaseLabel", 4, "1000"},
        {kStereoCompressor, "vanto_outputDial", "vanto_outputLabel", 6, "18.0"},
        {kSingleCompressor, "tvcmp_attackDial", "tvcmp_attackLabel", 3, "120"},
        {kSingleCompressor, "tvcmp_outputDial", "tvcmp_outputLabel", 5, "18.0"},
    };
    for (const auto &row : dials) {
        SCOPED_TRACE(row.dial);
        // Cleared before open(), so the single write expected below also proves that opening the
        // panel writes nothing.
        model.clearWrites();
        open(row.effect);
        auto &dial = child<CDial>(window, row.dial);
        dial.setValue(dial.maximum());
        settle();
        EXPECT_EQ(model.writeCount(), 1);
        EXPECT_EQ(model.get(parameter(row.parameter)), dial.maximum());
        EXPECT_EQ(child<CLabelDisplay>(window, row.label).text(), row.atMaximum);
    }
}

TEST_F(Compressor, AKneeKeyStepsRoundItsOwnChannel)
{
    open(kTwoChannelCompressor);
    model.set(parameter(2), 0);
    model.set(parameter(8), 0);
    // From 0, three clicks give 1, 2 and then 0 again, so the last one checks the wrap.
    for (const int knee : {1, 2, 0}) {
        click("vanto_swKneeButton_2");
        EXPECT_EQ(model.get(parameter(8)), knee);
        EXPECT_EQ(child<StateDisplayWidget>(window, "stateDisplayWidget2").value(), knee);
        // Parameter 2 is the first channel's knee and 8 the second's; the first must stay put
        // while the second steps.
        EXPECT_EQ(model.get(parameter(2)), 0);
    }
}

TEST_F(Compressor, EitherLinkKeySwitchesBothLampsInOneUndoStep)
{
    open(kTwoChannelCompressor);
    const auto expectLink = [&](int linked) {
        EXPECT_EQ(model.get(parameter(13)), linked);
        for (const char *lamp : {"linkLED", "linkLED_2"})
            EXPECT_EQ(child<StateDisplayWidget>(window, lamp).value(), linked);
    };
    // The two keys toggle one shared parameter: the second key links, the first unlinks, and a
    // single undo brings back the value and both lamps.
    click("vanto_swLinkButton_2");
    expectLink(1);
    click("vanto_swLinkButton_1");
    expectLink(0);
    model.undo();
    expectLink(1);
}

TEST_F(Compressor, TheMetersStandWhereTheirPrintedScalesSay)
{
    open(kTwoChannelCompressor);
    EXPECT_EQ(frameAfter("vantoGRMeter_2", "kMeterGR2", Console::risingReductionCode(0.2)), 0);
    EXPECT_EQ(frameAfter("vantoGRMeter_2", "kMeterGR2", Console::risingReductionCode(10)), 9);
    EXPECT_EQ(frameAfter("vantoLvlMeter_2", "kMeterVU2", Console::levelCode(-10)), 14);

    open(kSingleCompressor);
    // This panel has a scale of its own: a reduction of 5.1 already reaches frame 10, while 10
    // gives frame 9 on the two-channel panel.
    EXPECT_EQ(frameAfter("tvcmp_GRMeter_R", "kMeterGR2", Console::risingReductionCode(5.1)), 10);
}

TEST_F(Compressor, TheSelectorChoosesTheMetersAndRebindingKeepsTheChoice)
{
    const QStringList vuPair = {"tvcmp_VUMeter_L", "tvcmp_VUMeter_R"};
    open(kSingleCompressor);
    EXPECT_EQ(shownMeters(), QStringList({"tvcmp_GRMeter_L", "tvcmp_GRMeter_R"}));

    click("tvcmp_Push_10Radio");
    EXPECT_EQ(shownMeters(), vuPair);
    EXPECT_EQ(frameAfter("tvcmp_VUMeter_R", "kMeterVU2", Console::kFullScale), 51);

    click("tvcmp_Push_20Radio");
    // The right meter now follows kMeterVU4. Frame 0 shows that the 51 from the earlier choice is
    // gone and that kMeterVU2 no longer moves it.
    EXPECT_EQ(frameAfter("tvcmp_VUMeter_R", "kMeterVU2", Console::kOver), 0);
    EXPECT_EQ(frameAfter("tvcmp_VUMeter_R", "kMeterVU4", Console::kFullScale), 51);
    // Shows the same unit in the same window again; a selector that was reset would bring back the
    // GR pair.
    harness->plugin().showView(window, kUnit);
    settle();
    EXPECT_EQ(shownMeters(), vuPair);

    click("tvcmp_OffRadio");
    EXPECT_EQ(shownMeters(), QStringList({"tvcmp_OffMeter_L", "tvcmp_OffMeter_R"}));
    // Choosing meters is a matter of the view alone, so no click above may write to the model.
    EXPECT_EQ(model.writeCount(), 0);
}

} // namespace
