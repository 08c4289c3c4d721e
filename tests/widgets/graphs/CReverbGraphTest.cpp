/*
 * Runs a reverb graph against one effect unit of a console model and checks both directions: a
 * value set in the model reaches the knob's value, text and place, and a mouse drag comes back as
 * a raw parameter value. The fixture fixes the size, palette, effect type and three parameters,
 * and the pixel positions in the tests hold only for that state. Further tests cover zoom,
 * redrawing and extreme input; the last one uses a graph without a model.
 */
#include "widgets/graphs/effects/CReverbGraph.h"

#include "tests/widgets/graphs/EffectGraphTest.h"
#include "widgets/graphs/effects/ReverbKnob.h"
#include "widgets/graphs/effects/ReverbUnits.h"

#include <cmath>
#include <limits>

using namespace Reverb;

namespace {

constexpr int kHallType = 0;
constexpr QColor kCurveColour{255, 0, 255};

class ReverbGraph : public EffectGraphTest<CReverbGraph>
{
protected:
    ReverbGraph()
    {
        const QPixmap background = plain({500, 380}, Qt::black);
        QPalette palette;
        palette.setBrush(QPalette::Window, background);
        graph.setPalette(palette);
        graph.resize(background.size());

        // 2.9 s after 20 ms, in the hall's reference room.
        bindTo(kHallType);
        model.set(parameter(1), 26);
        model.set(parameter(2), 200);
        model.set(parameter(6), 30);
    }

    // The point is taken from the knob's present rect, so ask for it again after anything that
    // moves the knob.
    QPoint gripOf(Parameter knob) const
    {
        return graph.knob(knob)->rect().topLeft() + QPoint(3, 8);
    }
};

// The rows follow the effect's parameter numbers, because ++number picks the parameter. They also
// share one model: the ratio rows count on the 2920 ms that the first drag leaves behind.
TEST_F(ReverbGraph, EachEffectParameterDrivesItsKnobBothWays)
{
    // At zoom 4 a pixel is 14.3 ms; a decade of frequency is 30 pixels each way.
    const struct
    {
        Parameter knob;
        int raw, value;
        const char *text;
        QPoint corner, drag;
        int rawAfter;
    } cases[] = {
        {kTime, 17, 17, "2.0 s", {177, 317}, {63, 0}, 26},
        {kInitialDelay, 3, 3, "0.3ms", {36, 331}, {12, 0}, 210},
        {kHighRatio, 4, 5, "0.5", {229, 94}, {-55, 0}, 1},
        {kLowRatio, 11, 12, "1.2", {371, 108}, {-55, 0}, 8},
        {kDiffusion, 5, 5, "5", {266, 122}, {63, 0}, 7},
        {kRoomSize, 30, 30, "30", {240, 359}, {-100, 0}, 10},
        {kDelay, 51, 51, "51", {43, 345}, {-500, 0}, 0},
        {kLowRatioFrequency, 19, 20, "200Hz", {350, 264}, {30, -30}, 39},
        {kHighPass, 14, 14, "100Hz", {56, 104}, {31, -31}, 34},
        {kLowPass, 0, 34, "1.00kHz", {50, 39}, {500, -500}, 26},
    };
    int number = 0;
    // The low ratio, traced: 1.2 times 2920 ms is 3504 ms, 55 pixels to the left take off 786 ms,
    // and 2718 / 2920 is 0.93, so the drag ends at 0.9. Raw ratios lie one below the tenths shown,
    // hence 8.
    for (const auto &c : cases) {
        SCOPED_TRACE(++number);
        model.clearWrites();
        model.set(parameter(number), c.raw);
        EXPECT_EQ(graph.GetParameter(c.knob), c.value);
        EXPECT_EQ(graph.knob(c.knob)->text(), c.text);
        EXPECT_EQ(graph.knob(c.knob)->rect().topLeft(), c.corner);
        // A change that comes from the model must not be written back. The count starts afresh in
        // each row, since the drag of the row before has written.
        EXPECT_EQ(model.writeCount(), 0);

        dragBy(gripOf(c.knob), c.drag);
        EXPECT_EQ(model.get(parameter(number)), c.rawAfter);
    }
}

TEST_F(ReverbGraph, RebindingShowsTheOtherUnitAndLetsGoOfTheFirst)
{
    model.set("02kEffect/kEffectType", kHallType);
    model.set("02kEffect/kEffectParam2", 1250);
    // Index 2 stands for the names that begin with 02k. From here on a change under 01k must leave
    // the graph alone.
    model.bind(&graph, 2);
    EXPECT_EQ(graph.GetParameter(kInitialDelay), 1250);

    model.set(parameter(2), 7);
    EXPECT_EQ(graph.GetParameter(kInitialDelay), 1250);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(ReverbGraph, ConsoleNamesTheTimesThatAreDrawn)
{
    for (int index = 0; index <= kRanges[kTime].maximum; ++index) {
        model.set(parameter(1), index);
        // The arguments 0 and 30 repeat the effect type and room size that the fixture has set.
        EXPECT_EQ(graph.knob(kTime)->text(), QString::asprintf("%.1f s", ReverbTime(0, 30, index)));
    }
}

TEST_F(ReverbGraph, ZoomFollowsOnlyWhenAskedAndNeverDuringADrag)
{
    EXPECT_EQ(graph.getZoom(), 4);
    model.set(parameter(1), 5);
    EXPECT_EQ(graph.getZoom(), 4);
    graph.setAutoZoom(true);
    model.set(parameter(1), 25);
    EXPECT_EQ(graph.getZoom(), 3);

    const QPoint grip = gripOf(kTime);
    press(grip);
    // A right click in the middle of a left drag must not end it: the marker is still there after
    // the next move, and the zoom waits for the left release.
    mouse(QEvent::MouseButtonPress, grip, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, grip, Qt::RightButton);
    move(grip - QPoint(200, 0));
    EXPECT_EQ(graph.getZoom(), 3);
    EXPECT_GT(pixelsOf(kMarkerColour), 150);
    release();
    EXPECT_EQ(graph.getZoom(), 1);
    EXPECT_EQ(pixelsOf(kMarkerColour), 0);

    dragBy({490, 5}, {1, 1});
    EXPECT_TRUE(graph.IsZoomEdit());

    graph.setAutoZoom(false);
    // Even with automatic zoom off, holding this knob switches to zoom 0; the release brings back
    // the 1 from before.
    press(gripOf(kInitialDelay));
    EXPECT_EQ(graph.getZoom(), 0);
    release();
    EXPECT_EQ(graph.getZoom(), 1);

    graph.setReverbType(CReverbGraph::Warm_Room);
    EXPECT_EQ(graph.GetParameter(kFamily), 1);
    EXPECT_EQ(graph.GetParameter(kHighPass), 8);
    graph.setZoom(12);
    EXPECT_EQ(graph.getZoom(), 8);
}

TEST_F(ReverbGraph, KnobWithoutRoomIsDisabled)
{
    graph.setZoom(0);
    // At zoom 0 this knob cannot be dragged: the press brings up no marker and the move writes
    // nothing.
    press(gripOf(kRoomSize));
    move({50, 360});
    EXPECT_EQ(pixelsOf(kMarkerColour), 0);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(ReverbGraph, ResetActsOnTheKnobUnderTheMouse)
{
    const auto proxyAt = [this](QPoint point) {
        QMouseEvent event(QEvent::MouseButtonPress, point, point, Qt::RightButton, {}, {});
        return graph.realMemoryProxy(&event);
    };
    EXPECT_EQ(proxyAt({490, 5}), nullptr);
    proxyAt(gripOf(kRoomSize))->reset2AltDefaults();
    EXPECT_EQ(model.get(parameter(6)), 20);
}

TEST_F(ReverbGraph, EveryChangeRedrawsEverythingThatDependsOnIt)
{
    // A ratio of 1 both ways makes the time 2920 ms at every frequency: 204 of 280 pixels.
    model.set(parameter(3), 9);
    model.set(parameter(4), 9);
    EXPECT_EQ(graph.grab().toImage().pixelColor(project(204, 45)), kCurveColour);

    for (const Parameter changed : {kHighRatio, kLowRatio, kFamily}) {
        graph.SetParameter(changed, 2);
        const QImage shown = graph.grab().toImage();
        const int zoom = graph.getZoom();
        // Going to another zoom and back forces a full redraw. Had SetParameter left a stale part
        // on screen, the two images would differ.
        graph.setZoom(0);
        graph.setZoom(zoom);
        EXPECT_EQ(shown, graph.grab().toImage());
    }

    graph.setPalette(QPalette(Qt::darkGray));
    // All 190000 pixels have the plain colour, so without a pixmap in the window brush neither
    // knobs nor curves appear.
    EXPECT_EQ(pixelsOf(Qt::darkGray), 500 * 380);
}

TEST_F(ReverbGraph, SurvivesAnyValueZoomAndSize)
{
    constexpr float kHuge = std::numeric_limits<float>::max();
    int round = 0;
    for (const float value : {-kHuge, kHuge, 0.F, std::nanf(""), 40.F}) {
        for (int changed = -1; changed <= kParameterCount; ++changed) {
            graph.SetParameter(changed, value);
            graph.setZoom(++round % 9);
            graph.resize(round % 7 * 80, round % 5 * 90);
            graph.setEditTag(changed);
            graph.grab();
            for (const KnobLayout &layout : kKnobs) {
                const int x = graph.knob(layout.parameter)->rect().x();
                EXPECT_TRUE(x >= layout.from.x() && x <= layout.to.x());
            }
        }
    }
    for (const KnobLayout &layout : kKnobs) {
        for (const int far : {-30000, 30000})
            dragBy(gripOf(layout.parameter), {far, -far});
    }
    // However far the mouse went, each value written must lie within the model's range for its
    // parameter.
    for (const TParamInfo &write : model.writes()) {
        EXPECT_GE(write.value, model->readMinimum(write));
        EXPECT_LE(write.value, model->readMaximum(write));
    }
}

TEST(ReverbKnobs, UnboundKnobShowsTheDefaultsAndNoText)
{
    CReverbGraph graph;
    EXPECT_EQ(graph.GetParameter(kLowPass), 43);
    EXPECT_EQ(graph.knob(kLowPass)->text(), "None");
}

} // namespace
