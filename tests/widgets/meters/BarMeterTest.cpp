/*
 * Compares the pixels that a meter lights, and those that it repaints, with the rows that belong
 * to a reading. Bar draws white over black, so its lit() can read the state back from a grabbed
 * image. Readings arrive directly through send, from another thread, or from a stream that
 * TestModel feeds to the bound meters. A PaintLog collects the repainted region until take(), so
 * tests empty it or create it just before the change that they measure.
 */
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "tests/widgets/meters/MeterTestSupport.h"
#include "widgets/meters/CMeter.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using MeterLevel::fromDecibels;

namespace {

const QString kStream = u"FEkMeterInputRaw/kMeterInPreFader"_s;

QPixmap filled(QSize size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

struct Bar : CMeter
{
    explicit Bar(EMeterSelector selector = eMtr_Normal, QSize size = {11, 121})
    {
        setMeterImage(filled(size, Qt::white));
        setMeterBgndImage(filled(size, Qt::black));
        setMeterSelector(selector);
        setNamedAddress(kStream);
    }

    // Renders the whole meter, which is itself a paint: take a PaintLog's region before calling
    // this.
    QRegion lit()
    {
        const QImage image = grab().toImage();
        QRegion region;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == Qt::white)
                    region += QRect(x, y, 1, 1);
            }
        }
        return region;
    }
};

// A band as wide as Bar's default size, counted from the top.
QRegion rows(int top, int count)
{
    return {0, top, 11, count};
}

TEST(MeterScale, EverySelectorHasItsRowsAndHeight)
{
    // Selector, number of rows and height in pixels.
    const int cases[][3] = {{1, 64, 121},   {2, 4, 3},    {3, 74, 160},  {4, 74, 202},
                            {5, 64, 82},    {6, 74, 110}, {7, 74, 110},  {8, 74, 110},
                            {101, 45, 111}, {102, 8, 30}, {103, 35, 69}, {104, 35, 88}};
    CMeter meter;
    for (const auto &[selector, rowCount, height] : cases) {
        SCOPED_TRACE(selector);
        meter.setMeterSelector(CMeter::EMeterSelector(selector));
        const MeterScale &scale = meter.scale();
        EXPECT_EQ(std::ssize(scale.rows()), rowCount);
        // The pixels of the rows add up towards the end, so the last row holds the full height.
        EXPECT_EQ(scale.rows().back().pixels, height);
        EXPECT_TRUE(std::ranges::is_sorted(scale.rows(), {}, &TMeterMapping::level));
        EXPECT_EQ(scale.indexOf(0xffff), rowCount - 1);
        EXPECT_EQ(scale.kind() == MeterScale::Reduction, meter.reductionMode());
    }
    // These selectors are not in the table above. The meter keeps the scale of the last one that
    // was, 104, with its height of 88.
    for (const int selector : {0, 100, 55}) {
        meter.setMeterSelector(CMeter::EMeterSelector(selector));
        EXPECT_EQ(meter.scale().height(), 88) << selector << " keeps the scale";
    }
}

TEST(MeterScale, ThresholdsFollowTheLevelCode)
{
    for (int dB = -70; dB <= 0; ++dB) {
        const double amplitude = std::pow(10, dB / 20.0);
        const double octave = std::floor(std::log2(amplitude));
        // An octave spans 256 codes and is linear within itself. For -18 dB the amplitude is about
        // 0.1259, which is 1.007 times 2^-3, so the code is 4096 + 256 * (-3 + 0.007), about 3330.
        const double code = 4096 + 256 * (octave + amplitude / std::exp2(octave) - 1);
        EXPECT_NEAR(fromDecibels(dB), code, 1.5) << dB;
    }
}

TEST(BarMeter, LightsTheRowsOfItsReading)
{
    // A level bar grows from the bottom: rows(54, 67) reaches row 120. A peak adds a mark of three
    // rows, which shrinks to one at half the height, and none where the bar already covers it.
    // Reduction grows from the top as the code falls below 4095. Sigma lights whole or not at all,
    // by level or by peak. A meter wider than tall lies on its side, with reduction coming from
    // the right.
    const struct
    {
        const char *what;
        CMeter::EMeterSelector selector;
        QSize size;
        int level;
        int peak;
        QRegion lit;
    } cases[] = {
        {"just below the first step", CMeter::eMtr_Normal, {11, 121}, 1098, 0, {}},
        {"on the first step", CMeter::eMtr_Normal, {11, 121}, 1099, 0, rows(120, 1)},
        {"-18 dB", CMeter::eMtr_Normal, {11, 121}, 3329, 0, rows(54, 67)},
        {"full scale", CMeter::eMtr_Normal, {11, 121}, 4095, 0, rows(3, 118)},
        {"the largest code", CMeter::eMtr_Normal, {11, 121}, 16383, 0, rows(0, 121)},
        {"a peak above", CMeter::eMtr_Normal, {11, 121}, 3329, 3585, rows(54, 67) + rows(36, 3)},
        {"a peak below", CMeter::eMtr_Normal, {11, 121}, 3329, 1099, rows(54, 67)},
        {"a peak on an empty step", CMeter::eMtr_Normal, {11, 121}, 0, 4095, rows(3, 3)},
        {"half the height", CMeter::eMtr_Normal, {11, 60}, 3329, 3585, rows(27, 33) + rows(18, 1)},
        {"no reduction", CMeter::eMtr_GR, {11, 111}, 4095, 4095, {}},
        {"6 dB of reduction", CMeter::eMtr_GR, {11, 111}, 3840, 4095, rows(0, 33)},
        {"below the first row", CMeter::eMtr_CompGR, {11, 30}, 2818, 0, rows(0, 30)},
        {"sigma below full scale", CMeter::eMtr_Sigma, {11, 3}, 4094, 0, {}},
        {"sigma at full scale", CMeter::eMtr_Sigma, {11, 3}, 4095, 0, rows(0, 3)},
        {"sigma by its peak", CMeter::eMtr_Sigma, {11, 3}, 0, 4095, rows(0, 3)},
        {"horizontal", CMeter::eMtr_Normal, {200, 121}, 3329, 0, {0, 0, 133, 121}},
        {"horizontal reduction", CMeter::eMtr_GR, {200, 111}, 3840, 0, {121, 0, 79, 111}},
    };
    for (const auto &test : cases) {
        Bar meter(test.selector, test.size);
        send(meter, test.level, test.peak);
        EXPECT_EQ(meter.lit(), test.lit) << test.what;
    }
}

TEST(BarMeter, ShowsNoPeakWithoutPeakHoldAndIgnoresOtherOperations)
{
    Bar meter;
    send(meter, 3329, 4095);
    meter.setPeakHoldEnabled(false);
    EXPECT_EQ(meter.lit(), rows(54, 67));
    // A reading of zero under another operation must not empty the bar, nor must a return to
    // defaults.
    meter.process(Console::meterReading(0, 0).data(), kOpPaste, 0);
    meter.reset2defaults();
    EXPECT_EQ(meter.lit(), rows(54, 67));
}

TEST(BarMeter, RepaintsOnlyTheRowsThatChanged)
{
    Bar meter;
    send(meter, fromDecibels(-18), 4095);
    // Created after the first reading, so the log starts with nothing from it.
    PaintLog log(meter);
    send(meter, fromDecibels(-12), 4095);
    // The bar's top goes from row 54 up to row 36, so the 18 rows between are painted and the
    // unchanged peak is not.
    EXPECT_EQ(log.take(), rows(36, 18));
    // One code more stays on the same step of the scale.
    send(meter, fromDecibels(-12) + 1, 4095);
    EXPECT_EQ(log.take(), QRegion());
    send(meter, fromDecibels(-12), 8191);
    EXPECT_EQ(log.take(), rows(0, 6)) << "the peak moves from rows 3 to 5 to rows 0 to 2";
}

TEST(BarMeter, RepaintsTheRowsThatChangedInItsRowOfMeters)
{
    QWidget window;
    window.resize(80, 300);
    struct Placed
    {
        Bar meter{};
        QPoint position;
        int before;
        int after;
        QRegion repainted;
    } meters[] = {
        {.position = {0, 0}, .before = 4095, .after = fromDecibels(-12), .repainted = rows(3, 51)},
        {.position = {20, 0},
         .before = fromDecibels(-18),
         .after = fromDecibels(-12),
         .repainted = rows(3, 51)},
        {.position = {40, 0}, .before = fromDecibels(-18), .after = fromDecibels(-18)},
        {.position = {0, 150},
         .before = fromDecibels(-18),
         .after = fromDecibels(-12),
         .repainted = rows(36, 18)},
    };
    for (Placed &placed : meters) {
        // The meters are declared after the window, so they are destroyed first and leave it
        // before it would delete its children.
        placed.meter.setParent(&window);
        placed.meter.move(placed.position);
        send(placed.meter, placed.before);
    }
    window.show();
    // The first paint has to be over before the logs are created, or it would be counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<std::unique_ptr<PaintLog>> logs;
    for (Placed &placed : meters)
        logs.push_back(std::make_unique<PaintLog>(placed.meter));

    // The readings are sent to the whole row before any log is read, so that the changes can be
    // painted together.
    for (Placed &placed : meters)
        send(placed.meter, placed.after);
    for (std::size_t i = 0; i < std::size(meters); ++i)
        EXPECT_EQ(logs[i]->take(), meters[i].repainted) << "meter " << i;
}

TEST(BarMeter, LeavesNoStalePixelBehind)
{
    const std::pair<CMeter::EMeterSelector, QSize> cases[] = {{CMeter::eMtr_Normal, {11, 121}},
                                                              {CMeter::eMtr_GR, {11, 111}},
                                                              {CMeter::eMtr_Sigma, {11, 3}},
                                                              {CMeter::eMtr_Normal, {40, 30}}};
    // The fixed seed makes a failing step repeatable.
    QRandomGenerator random(1);
    for (const auto &[selector, size] : cases) {
        Bar meter(selector, size);
        PaintLog log(meter);
        for (int i = 0; i < 200; ++i) {
            const QRegion before = meter.lit();
            // Drops the paint that lit() has just caused.
            log.take();
            send(meter, random.bounded(5000), random.bounded(9000));
            const QRegion painted = log.take();
            // The pixels that differ must lie in the painted region. Painting more than needed is
            // allowed.
            ASSERT_EQ((before ^ meter.lit()) - painted, QRegion()) << selector << " step " << i;
        }
    }
}

TEST(BarMeter, FollowsOnlyTheStreamThatItIsBoundTo)
{
    TestModel model;
    Bar meter;
    model.bind(&meter, 3);
    model.feedMeter(u"04kMeterInputRaw/kMeterInPreFader"_s, 4095);
    EXPECT_EQ(meter.lit(), QRegion());
    model.feedMeter(u"03kMeterInputRaw/kMeterInPreFader"_s, 3329);
    EXPECT_EQ(meter.lit(), rows(54, 67));

    model.bind(&meter, 4);
    model.feedMeter(u"03kMeterInputRaw/kMeterInPreFader"_s, 4095);
    // Binding to channel 4 has emptied the meter, and stream 03 no longer reaches it.
    EXPECT_EQ(meter.lit(), QRegion());

    // Without an address the meter follows no stream.
    meter.setNamedAddress({});
    model.feedMeter(u"04kMeterInputRaw/kMeterInPreFader"_s, 4095);
    EXPECT_EQ(meter.lit(), QRegion());
    // Showing readings must not write anything to the model.
    EXPECT_EQ(model.writeCount(), 0);
}

TEST(BarMeter, OpenedWhileOnlineItEmptiesWhenTheConsoleGoes)
{
    TestModel model;
    // Set before the meters exist, so they see no change to online, just the one to offline.
    model.setOnline(true);
    Bar level;
    Bar reduction(CMeter::eMtr_GR, {11, 111});
    for (Bar *meter : {&level, &reduction})
        model.bind(meter);
    model.feedMeter(u"00kMeterInputRaw/kMeterInPreFader"_s, 3329, 4095);
    ASSERT_FALSE(level.lit().isEmpty() || reduction.lit().isEmpty());
    model.setOnline(false);
    // On a reduction meter lower codes light more rows, so it needs to be emptied and not merely
    // given a low reading.
    EXPECT_EQ(level.lit() + reduction.lit(), QRegion());
}

TEST(BarMeter, TakesReadingsFromAnotherThreadButNoneFromBeforeAReset)
{
    TestModel model;
    Bar meter;
    model.bind(&meter);
    sendFromAnotherThread(meter, 3329);
    // The reading waits as an event until settle() lets the meter's own thread handle it.
    EXPECT_EQ(meter.value(), 0);
    model.settle();
    EXPECT_EQ(meter.lit(), rows(54, 67));
    sendFromAnotherThread(meter, 3329);
    EXPECT_EQ(meter.pendingEvents, 0) << "a repeated reading is dropped at the source";

    sendFromAnotherThread(meter, 8191);
    // The reading is already on its way when the reset comes, and must not light the meter
    // afterwards.
    meter.resetMeter();
    model.settle();
    EXPECT_EQ(meter.lit(), QRegion());

    sendFromAnotherThread(meter, 8191);
    // Changing the selector also discards a reading that is still waiting.
    meter.setMeterSelector(CMeter::eMtr_Sigma);
    model.settle();
    EXPECT_EQ(meter.value(), 0);
}

TEST(BarMeter, WhileHiddenItPostsNothingAndCatchesUpWhenShown)
{
    TestModel model;
    Bar meter;
    model.bind(&meter);
    meter.hide();
    sendFromAnotherThread(meter, 3329);
    EXPECT_EQ(meter.pendingEvents, 0);
    // The reading was kept though no event was posted, so showing the meter is enough to light it.
    meter.show();
    EXPECT_EQ(meter.lit(), rows(54, 67));
}

} // namespace
