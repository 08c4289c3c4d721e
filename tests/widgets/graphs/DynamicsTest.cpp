/*
 * Checks the level curves of compressor and gate, first as plain calculations and then as widgets.
 * The settings are in tenths of a dB, while output takes and returns whole dB. A plot of 91 by 91
 * has one pixel to the dB, from -72 at the left and bottom to +18 at the right and top. Most pixel
 * positions in the widget tests follow from that scale.
 */
#include "tests/widgets/graphs/GraphTest.h"
#include "tests/widgets/meters/MeterTestSupport.h"
#include "widgets/graphs/CCompCurve.h"
#include "widgets/graphs/CGateCurve.h"

using Dynamics::Compressor;

namespace {

constexpr QColor kCurve{139, 183, 212};

TEST(Dynamics, FollowsTheTextbookLineAwayFromTheKnee)
{
    constexpr double kRatios[] = {1, 1.15, 1.3, 1.5, 1.7, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 20, 1e9};
    for (qint16 ratio = 0; ratio < 16; ++ratio) {
        // The fractions fall away: -305 acts within the tolerance like -30 dB, and 39 adds exactly
        // 3 dB, as -45 in and -42 out shows.
        Compressor settings{.threshold = -305, .ratio = ratio, .knee = 5, .gain = 39};
        for (int input = -15; input <= 18; ++input)
            EXPECT_NEAR(settings.output(input), -30 + (input + 30) / kRatios[ratio] + 3, 1);
        EXPECT_EQ(settings.output(-45), -42);

        settings.type = Compressor::Expand;
        // Below the threshold the distance is multiplied by the ratio, down to -128 at most. At
        // 10:1, -30 - 150 + 3 would be -177, so -128 is expected.
        EXPECT_NEAR(settings.output(-45), std::max(-30 - 15 * kRatios[ratio] + 3, -128.0), 1);
        EXPECT_EQ(settings.output(-15), -12);
    }
}

TEST(Dynamics, GivesTheLevelsWorkedOutByHand)
{
    const Compressor soft{.threshold = -200, .ratio = 15, .knee = 5};
    const Compressor compander{.type = Compressor::CompandHard,
                               .threshold = -200,
                               .ratio = 5,
                               .knee = 9,
                               .gain = 180,
                               .maximumGain = 180};
    Compressor gentle = compander;
    gentle.type = Compressor::CompandSoft;
    gentle.gain = 0;
    const struct
    {
        Compressor settings;
        int input, output;
    } rows[] = {
        {soft, -20, -26},
        {soft, -16, -24},
        {soft, -15, -22},
        {soft, -34, -36},
        {soft, -35, -35},
        {compander, 18, 0},
        {compander, -20, -11},
        {compander, -30, -20},
        {compander, -35, -45},
        {gentle, -40, -51},
        {{.type = 4}, -9, 0},
        {{.ratio = 99}, 18, 0},
        {{.type = Compressor::Expand, .ratio = 15}, -1, -100},
    };
    // The soft rows show where the knee starts: 15 dB below the threshold -35 still passes
    // unchanged, and at -34 the level is already 2 dB lower. Ratio 99 is past the sixteen codes
    // used above and gives 0.
    for (const auto &row : rows)
        EXPECT_EQ(row.settings.output(row.input), row.output) << "row " << &row - rows;
}

TEST(Dynamics, PlotsEndAtTheEdgeAndShareColumnsWhenNarrow)
{
    // 10 dB of gain lift the line by 10 pixels. It reaches the top edge at column 80 and ends
    // there instead of running along the edge.
    const QPolygon raised = Compressor{.gain = 100}.plot({91, 91});
    EXPECT_EQ(raised.first(), QPoint(0, 80));
    EXPECT_EQ(raised.last(), QPoint(80, 0));

    for (const QPoint &point : Compressor().plot({31, 31}))
        EXPECT_EQ(point.x() + point.y(), 30);
    EXPECT_EQ(Compressor().plot({31, 31}).boundingRect(), QRect(0, 0, 31, 31));

    // -30 dB is column 42. Reduced by 70 dB, everything to its left falls below the plot, so the
    // curve begins with an upright line at the threshold.
    const QPolygon gate = Dynamics::Gate{.threshold = -300, .range = -70}.plot({91, 91});
    EXPECT_EQ(gate.first(), QPoint(42, 90));
    EXPECT_TRUE(gate.contains(QPoint(42, 60)));
    EXPECT_EQ(gate.last(), QPoint(90, 0));
}

using DynamicsCurves = GraphTest;

TEST_F(DynamicsCurves, CompressorFollowsEachParameterAndRepaintsOnlyForAChange)
{
    CCompCurve graph;
    bind(graph, "03kInputComp/kThreshold", {91, 91});
    // Column 72 is 0 dB. The 20 dB above the threshold shrink to 8, and -20 + 8 = -12.
    EXPECT_EQ(pixel(graph, 72, 90 - 72 + 12), kCurve) << "0 dB in gives -12 at 2.5:1 from -20";

    PaintLog log(graph);
    for (const auto &[name, value] : {std::pair("kThreshold", -300),
                                      {"kRatio", 13},
                                      {"kKnee", 5},
                                      {"kGain", 60},
                                      {"kType", 1}}) {
        const QImage before = graph.grab().toImage();
        model.set(QString("03kInputComp/") + name, value);
        EXPECT_NE(graph.grab().toImage(), before) << name;
    }
    // Throws away the repaints so far, so that only those of the next two calls would be seen.
    log.take();
    graph.process(nullptr, kOpNotify, 0);
    graph.reset2defaults();
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(DynamicsCurves, GateAttenuatesBelowItsThresholdAndDuckerAbove)
{
    CGateCurve graph;
    graph.setPixmap(plain({91, 91}, Qt::red));
    EXPECT_EQ(graph.sizeHint(), QSize(91, 91));
    bind(graph, "00kInputGate/kThreshold", {91, 91});
    model.set("00kInputGate/kRange", -10);
    // Column 30 is -42 dB. Less the range of 10 it is -52, which is row 70; the ducker leaves it
    // at row 60.
    EXPECT_EQ(pixel(graph, 30, 70), kCurve);
    EXPECT_EQ(pixel(graph, 60, 30), kCurve);

    model.set("00kInputGate/kType", 1);
    EXPECT_EQ(pixel(graph, 30, 60), kCurve);
    EXPECT_EQ(pixel(graph, 60, 40), kCurve);
    EXPECT_EQ(pixel(graph, 60, 30), Qt::red);
}

} // namespace
