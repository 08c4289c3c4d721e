/*
 * Tests an equaliser graph whose band points stand for parameters of a console effect. The fixture
 * gives the graph a fixed size and binds it, so points, curves and drags can be given in pixels;
 * model values and recorded writes show what a gesture did. Other tests go through copy and paste,
 * rebinding and zoom. The last one uses a scripted model, because it needs several sample rates.
 */
#include "widgets/graphs/effects/CVEQGraph.h"

#include "memapi/CSimpleNotifier.h"
#include "platform/ComPtr.h"
#include "tests/support/host/ObserverCount.h"
#include "tests/support/scripted/ScriptedModel.h"
#include "tests/widgets/graphs/EffectGraphTest.h"
#include "utilities/ImageHelpers.h"

#include <cmath>
#include <tuple>

namespace {

constexpr int kEqualizerType = 56;

// The effect's parameter numbers.
enum { kLowKind = 1, kLowFreq, kLowGain, kLowOn, kQ2, kFreq2, kGain2, kOn2, kGain3 = 11 };
enum { kHighKind = 21, kHighFreq, kHighGain, kHighOn, kDrive = 27 };

// The points of the first two bands at 0 dB: 100 Hz and 200 Hz, at 158 pixels a decade.
constexpr QPoint kPoint1{138, 91};
// An octave is 0.301 decades, or about 47 pixels at 158 a decade: 138 + 47 = 185.
constexpr QPoint kPoint2{185, 91};

class VEQGraph : public EffectGraphTest<CVEQGraph>
{
protected:
    VEQGraph()
    {
        graph.resize(520, 182);
        bindTo(kEqualizerType);
    }
};

TEST_F(VEQGraph, DrawsTheConsolesValuesAndWritesNothing)
{
    // Frequencies have 40 steps to the decade, with 72 at 1 kHz. Gains are in tenths of a dB with
    // 180 as zero, so 270 is +9 dB.
    model.set(parameter(kFreq2), 72);
    model.set(parameter(kGain2), 270);
    model.set(parameter(kQ2), 0);
    EXPECT_EQ(graph.model().BandFrequency(2), 1000);
    EXPECT_EQ(graph.model().BandQ(2), 0.5);

    // At 2 kHz a band of +9 dB and Q 0.5 gives 7.3 dB: 41 of 139 rows from the top.
    const QPoint onCurve(29 + 315, 22 + 41);
    EXPECT_EQ(graph.grab().toImage().pixelColor(onCurve), QColor(Qt::white));
    model.set(parameter(kOn2), 0);
    EXPECT_NE(graph.grab().toImage().pixelColor(onCurve), QColor(Qt::white));
    EXPECT_EQ(pixelsOf(VEQ::curveColour(2, false)), 0);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(VEQGraph, PointsShowTheirOwnFramesAndTheSelectedOne)
{
    const QImage strip = NS_Utilities::loadPixmap(VEQ::kPointerImage).toImage();
    const int height = strip.height() / VEQ::kPointerFrames;
    const auto middleOf = [&](int frame) {
        return strip.pixelColor(strip.width() / 2, frame * height + height / 2);
    };
    // If both frames had the same middle colour, the checks below could not tell a selected point
    // from an unselected one.
    ASSERT_NE(middleOf(1), middleOf(7));
    EXPECT_EQ(pixel(graph, kPoint2.x() + 1, kPoint2.y()), middleOf(1));
    press(kPoint2);
    EXPECT_EQ(pixel(graph, kPoint2.x() + 1, kPoint2.y()), middleOf(7));
    EXPECT_EQ(pixel(graph, kPoint1.x() + 1, kPoint1.y()), middleOf(0));
}

TEST_F(VEQGraph, DragMovesTheNearestBandWithinItsRanges)
{
    // The press is 50 rows off the point, and the drag still counts from there: 35 rows up give
    // about 9 dB, although the mouse ends below the 0 dB line. One decade to the right adds 40
    // steps, from 44 to 84.
    press(kPoint2 + QPoint(5, 50));
    move(kPoint2 + QPoint(5 + 158, 50 - 35));
    EXPECT_EQ(model.get(parameter(kGain2)), 270);
    EXPECT_EQ(model.get(parameter(kFreq2)), 84);
    EXPECT_GT(pixelsOf(VEQ::curveColour(2, true)), 400);

    move({30000, -30000});
    EXPECT_EQ(model.get(parameter(kGain2)), 360);
    EXPECT_EQ(model.get(parameter(kFreq2)), 124);
    move({-30000, 30000});
    EXPECT_EQ(model.get(parameter(kGain2)), 0);
    EXPECT_EQ(model.get(parameter(kFreq2)), 4);
    release();

    model.clearWrites();
    // The helper's move event still lists the left button as held, so the graph has to know by
    // itself that the drag is over. The drag after it starts left of the plot, where no band is
    // taken.
    move(kPoint2);
    dragBy({10, 91}, {200, 0});
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(VEQGraph, PassFilterIsGrabbedAtZeroDecibelsAndKeepsItsGain)
{
    model.set(parameter(kLowGain), 360);
    graph.setG1Status(1);
    // The stored gain is +18 dB, yet the point is found on the 0 dB row. Half a decade to the left
    // is 20 steps, 32 to 12; the 30 rows down change nothing.
    dragBy(kPoint1, {-79, 30});
    EXPECT_EQ(model.get(parameter(kLowFreq)), 12);
    EXPECT_EQ(model.get(parameter(kLowGain)), 360);
    EXPECT_EQ(model.get(parameter(kGain2)), 180);
}

TEST_F(VEQGraph, FlatAndDefault)
{
    model.set(parameter(kLowKind), 1);
    model.set(parameter(kGain3), 20);
    model.set(parameter(kDrive), 1);
    graph.doFlat();
    EXPECT_EQ(model.get(parameter(kGain3)), 180);
    // Flat switches the first band off after its kind was set to 1, while the last band, whose
    // kind was not touched, stays on.
    EXPECT_EQ(model.get(parameter(kLowOn)), 0);
    EXPECT_EQ(model.get(parameter(kHighOn)), 1);

    graph.doDefault();
    EXPECT_EQ(model.get(parameter(kLowKind)), 2);
    EXPECT_EQ(model.get(parameter(kDrive)), 0);
}

TEST_F(VEQGraph, CopyResetAndPasteCoverFrequenciesAndGains)
{
    model.set(parameter(kHighFreq), 100);
    model.set(parameter(kQ2), 77);
    const QByteArray records = copied(graph);
    // Six bands with a frequency and a gain each make 12 records. Q is not among them, which is
    // why the reset below leaves 77 in place.
    EXPECT_EQ(records.size(), 12 * kRecordBytes);

    graph.reset2AltDefaults();
    EXPECT_EQ(model.get(parameter(kHighFreq)), 92);
    EXPECT_EQ(model.get(parameter(kQ2)), 77);

    model.clearWrites();
    // One byte short, the last record is incomplete and is dropped, so 11 writes remain. The paste
    // without a stream adds none.
    paste(graph, records.chopped(1));
    graph.process(nullptr, kOpPaste, 0);
    EXPECT_EQ(model.get(parameter(kHighFreq)), 100);
    EXPECT_EQ(model.writeCount(), 11);
}

TEST_F(VEQGraph, RebindingLeavesOneSetOfConnections)
{
    const int observers = observerCount(*model.api());
    model.bind(&graph, 2);
    model.bind(&graph, kUnit);
    EXPECT_EQ(observerCount(*model.api()), observers);

    emit model->MAPI_fsNotifier()->valueChanged(96000);
    // Each of the six bands writes twice, first one step lower and then its own value again: 31,
    // 32. A connection left over from an earlier binding would raise the count.
    ASSERT_EQ(model.writeCount(), 12);
    EXPECT_EQ(model.writes()[0].value, 31);
    EXPECT_EQ(model.writes()[1].value, 32);

    graph.disconnectMemAPI();
    EXPECT_EQ(observerCount(*model.api()), observers - 26);
}

TEST_F(VEQGraph, ZoomStopsAtBothEnds)
{
    for (int i = 0; i < 9; ++i)
        graph.doZoomIn();
    EXPECT_EQ(graph.topLevel(), 1.125);
    for (int i = 0; i < 9; ++i)
        graph.doZoomOut();
    EXPECT_EQ(graph.bottomLevel(), -72);
}

TEST_F(VEQGraph, SurvivesAnyEffectTypeAndAnySize)
{
    // Another type's values lie far outside the ranges that the graph took when it was bound.
    for (int type = 0; type < 63; ++type) {
        model.set("01kEffect/kEffectType", type);
        // Only odd types bind again, so on even ones the graph still has the ranges of an earlier
        // type.
        if (type % 2 == 1)
            model.bind(&graph, kUnit);
        graph.resize(type * 8, type * 3);
        graph.grab();
        dragBy(kPoint2, {type * 99, -type * 99});
        for (const double f : {20.0, 1000.0, 20000.0})
            EXPECT_FALSE(std::isnan(graph.model().ResponseDb(f, VEQ::kTotal))) << type;
    }
}

// The console model knows only one rate.
TEST(VEQGraphRate, FrequencyAxisFollowsTheSampleRate)
{
    const auto model = makeCom<ScriptedModel>();
    CVEQGraph graph;
    graph.setNamedAddress("FEk1/k2");
    model->MAPI_bindObject(&graph, 0);
    model->settle();
    for (const auto &[rate, used, highest] :
         {std::tuple(88200, 88200, 40000), {44100, 44100, 20000}, {192000, 48000, 20000}}) {
        // The model and the graph are both told the rate. 192000 is not taken over: the graph
        // works with 48000 and ends at 20 kHz.
        model->samplingFrequency = rate;
        graph.handle_sampleFreqChange(rate);
        EXPECT_EQ(graph.model().sampleRate(), used);
        EXPECT_EQ(graph.highFrequency(), highest);
    }
}

} // namespace
