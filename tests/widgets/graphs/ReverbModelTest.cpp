/*
 * Checks the reverb graph's tables, unit conversions and envelope arithmetic with hand-worked
 * numbers. The envelope rises in a straight line and then decays in exponential segments; time
 * settings stretch it and band gains lengthen its decay. Tests also go backwards, from a time on
 * the graph to the setting that produces it, as dragging a marker would need. The last one runs
 * the whole shape and reads its plotted points.
 */
#include "widgets/graphs/effects/RevShape.h"
#include "widgets/graphs/effects/ReverbUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Reverb;

namespace {

TEST(ReverbModel, FamilyTablesJoinUp)
{
    for (const int number : {0, 1, 2}) {
        const Family &table = family(number);
        // The level at the end of the linear onset, and later of each segment, must meet the start
        // of the next one within 1 percent. Dividing makes the tolerance relative, so quiet
        // segments are held to it as strictly as loud ones.
        double reached = table.onset.samples * table.onset.slope;
        for (const DecaySegment &segment : table.segments) {
            EXPECT_NEAR(reached / segment.amplitude, 1, 0.01) << segment.amplitude;
            reached = segment.amplitude * std::exp(kSegmentSamples * segment.rate);
        }
    }
}

TEST(ReverbModel, Units)
{
    EXPECT_EQ(ReverbTime(0, 30, 26), 2.9);
    EXPECT_EQ(ReverbTime(0, 31, 26), 3.002);
    EXPECT_EQ(ReverbTime(0, 29, 26), 2.799);
    for (const auto &[index, seconds] :
         {std::pair(-1, 0.3), {48, 5.5}, {58, 11}, {68, 25}, {99, 30}})
        EXPECT_EQ(ReverbTime(3, 0, index), seconds);
    for (const auto &[hz, index] : {std::pair(0, 0), {1040, 34}, {1050, 35}, {25000, 60}})
        EXPECT_EQ(NearestFrequencyIndex(hz), index);
    EXPECT_EQ(HighPassHz(60), 8000);
    EXPECT_EQ(LowPassHz(0), 1000);
    EXPECT_EQ(LowRatioHz(60), 18000);
    // Raw delays count tenths of a millisecond and stop at 1250. Going back, the time is cut to
    // whole milliseconds: 20.9 gives 200, not 209.
    EXPECT_EQ(DelayMs(1300), 125);
    EXPECT_EQ(DelayRawAt(0.05), 0);
    EXPECT_EQ(DelayRawAt(20.9), 200);
    EXPECT_EQ(DelayRawAt(400), 1250);
}

TEST(ReverbModel, EnvelopeIsTheReferenceCurveStretched)
{
    // The hall peaks at 21268 after 8199 samples, and has fallen to 15086 4000 samples later.
    RevEnvelope hall(0);
    // 8199 samples at 44100 Hz last 185.92 ms. The peak is 20 * log10(21268) = 86.55 dB, and
    // half-way up the linear rise it is 6.02 dB less.
    EXPECT_NEAR(hall.BreakTime(), 185.92, 0.01);
    EXPECT_NEAR(hall.LevelAt(1, 185.92 / 2), 86.55 - 6.02, 0.02);
    EXPECT_NEAR(hall.LevelAt(1, 276.62), 83.57, 0.02);
    // Beyond the table it falls by 2.620852e-5 nepers a sample.
    EXPECT_NEAR(hall.LevelAt(1, 3000) - hall.LevelAt(1, 4000), 10.04, 0.01);

    // From 2.9 s to 8.5 s, and twice as long again in the lowest band.
    hall.SetTimeIndex(54);
    hall.setBandGains({2, 1, 1});
    const double stretch = 8.5 / 2.9;
    EXPECT_NEAR(hall.LevelAt(1, 276.62 * stretch), 83.57, 0.02);
    // The band gain of 2 doubles only the 90.7 ms of decay after the peak, not the rise before it,
    // while the time stretch applies to both.
    EXPECT_NEAR(hall.LevelAt(0, (185.92 + 2 * 90.7) * stretch), 83.57, 0.02);
}

TEST(ReverbModel, TimesLeadBackToTheirValues)
{
    RevEnvelope room(1);
    room.setInitialDelayMs(40);
    // The settings change together, so each value must be recovered with the others in force. Room
    // size and low ratio are read 1 ms past their markers, clear of the boundary between two
    // values.
    for (int size = 0; size <= 31; ++size) {
        room.SetRoomSize(size);
        room.SetTimeIndex(2 * size);
        room.setLowRatio(size % 14 + 1);
        room.SetDelay(size);
        EXPECT_EQ(room.TimeIndexAt(room.ReverbEndTime()), 2 * size);
        EXPECT_EQ(room.RoomSizeAt(room.RoomSizeTime() + 1), size);
        EXPECT_EQ(room.LowRatioAt(room.LowRatioTime() + 1), size % 14 + 1);
        EXPECT_EQ(room.DelayAt(room.BreakTime()), size);
    }
    // Times at or before the 40 ms initial delay must give the lowest value, not a negative one.
    for (const double early : {40.0, -1000.0}) {
        EXPECT_EQ(room.RoomSizeAt(early), 0);
        EXPECT_EQ(room.DelayAt(early), 0);
    }
}

TEST(ReverbModel, RatiosShapeTheTimeAcrossFrequencyAndSettingsSurviveAChangeOfFamily)
{
    RevShape shape;
    shape.SetTimeIndex(17);
    shape.SetRoomSize(15);
    shape.SetInitialDelay(1000);
    shape.SetLowRatio(14);
    shape.SetLowRatioFrequency(32);
    shape.SetHighRatio(5);
    // The family changes last, so the expectations below hold only if the earlier settings are
    // kept.
    shape.SetFamily(2);

    std::vector<float> times(90);
    shape.ReverbTimePoints(times);
    // The raw delay of 1000 is 100 ms, and ratios 14 and 5 stand for 1.4 and 0.5 of 2000 ms: 2900
    // ms at the lowest frequency and 1100 at the highest.
    EXPECT_NEAR(times.front(), 100 + 1.4 * 2000, 5);
    EXPECT_NEAR(times.back(), 100 + 0.5 * 2000, 15);

    std::vector<float> levels(shape.points());
    shape.EnvelopePoints(0, levels);
    EXPECT_NEAR(levels.front(), -96, 0.1);
    const auto peak = std::ranges::max_element(levels);
    EXPECT_NEAR(*peak, 20 * std::log10(19763) - 96, 0.3);
    // The index of the highest point is scaled to a time, which must match the delay marker.
    EXPECT_NEAR((peak - levels.begin()) * shape.span() / shape.points(), shape.DelayMarkerTime(),
                1);
}

} // namespace
