/*
 * Computes the output level of a dynamics processor for an input level, and turns the curve into
 * pixels. Both plots walk the input upwards from the lowest level, ask output() for the levels at
 * the two ends of a short stretch, and give these to addSegment(), which cuts them to the plot and
 * draws through addLine(). Fractions are cut off towards zero at several stages, so reordering the
 * arithmetic can shift a curve by a decibel.
 */
#include "widgets/graphs/Dynamics.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Dynamics {
namespace {

constexpr int kSpan = kHighestLevel - kLowestLevel;
constexpr int kTenths = 10;

// Output over input above the threshold. Results are truncated, so every digit of these counts.
// clang-format off
constexpr std::array kSlopes = {
    1.0,         0.869565217, 0.769230769, 0.666666666666666,
    0.588235294, 0.5,         0.4,         0.333333333333333,
    0.285714285, 0.25,        0.2,         0.166666666666666,
    0.125,       0.1,         0.05,        0.0,
};
// clang-format on
constexpr double kHardCompanderSlope = kSlopes[10];
constexpr double kSoftCompanderSlope = kSlopes[3];
constexpr double kSteepestExpanderSlope = 0.01;

/// For each knee, the distances from the threshold within which the curve is rounded once more.
constexpr std::array<std::array<int, 3>, 6> kKneeReaches = {
    {{}, {3}, {5}, {7, 1}, {11, 3}, {15, 5, 1}}};
constexpr int kKneeStep = 2;
constexpr int kKneeBits = 0x7fff;
constexpr int kCompanderKnee = 2;

int kneeCorrection(int distance, int knee)
{
    // Unused reaches are 0, which no distance is below, so the shorter rows count correctly. With
    // knee 5, a distance of 4 is within 15 and 5 but not within 1, which gives 2 * 2 = 4. A knee
    // beyond the table corrects nothing.
    if (knee >= int(kKneeReaches.size()))
        return 0;
    const auto within = [distance](int reach) { return distance < reach; };
    return kKneeStep * int(std::ranges::count_if(kKneeReaches[knee], within));
}

int rounded(int level, double slope, int distance, int knee)
{
    // The flatter the curve, the more the correction counts: 4 lowers the level by 2 dB at a slope
    // of 0.5, and by nothing at 1:1.
    return int(level - (1 - slope) * kneeCorrection(distance, knee));
}

int compressed(int input, double slope, int threshold)
{
    return input < threshold ? input : int((input - threshold) * slope + threshold);
}

int compress(int input, double slope, int threshold, int knee)
{
    return rounded(compressed(input, slope, threshold), slope, std::abs(input - threshold), knee);
}

int expand(int input, double slope, int threshold, int knee)
{
    // The slope is a divisor below, so the 0 of the infinite ratio has to be replaced.
    if (slope == 0)
        slope = kSteepestExpanderSlope;
    // With a threshold of -20 and a slope of 0.5, an input of -25 is 5 dB below and comes out 10
    // dB below, at -30.
    const int level = input < threshold ? int((input - threshold) / slope + threshold) : input;
    return rounded(level, slope, std::abs(input - threshold), knee);
}

int compand(int input, double slope, int threshold, const Compressor &settings)
{
    constexpr int kMostMakeUp = 18;
    constexpr int kMostAttenuation = 6;
    // Finds the shift that brings an input of 0 dB out at 0 dB when the gain is at its maximum.
    // With a threshold of -20 and a slope of 0.5, full scale would come out at -10, and
    // subtracting that lifts the curve by 10 dB. A gain 30 tenths below the maximum leaves a lift
    // of 7 dB.
    const int fullScale = std::max(compress(0, slope, threshold, kCompanderKnee), -kMostMakeUp);
    const int attenuation =
        std::min(fullScale + (settings.maximumGain - settings.gain) / kTenths, kMostAttenuation);

    const auto distance = qint8(std::abs(input - threshold));
    const int knee = distance < kKneeReaches[kCompanderKnee][0] ? kKneeStep : 0;
    const int level =
        std::min(int(compressed(input, slope, threshold) - (1 - slope) * knee) - attenuation, 0);

    // With a threshold of -20 and a knee of 9, the expander takes over below -30.
    const auto lowerThreshold = qint16(threshold - (settings.knee + 1));
    if (input >= lowerThreshold)
        return level;
    const double lowerSlope =
        settings.type == Compressor::CompandHard ? kHardCompanderSlope : kSoftCompanderSlope;
    // The level already falls by 1 dB per decibel here, so only the excess is taken off. For the
    // hard type that is 1 / 0.2 - 1 = 4, so an input 2 dB below the lower threshold loses 8 dB
    // more.
    return int(level - (1 / lowerSlope - 1) * (lowerThreshold - input));
}

int asByte(int level)
{
    return std::clamp(level, -128, 127);
}

void addLine(QPolygon &pixels, const QPoint &from, const QPoint &to)
{
    const qint64 dx = to.x() - from.x();
    const qint64 dy = to.y() - from.y();
    const qint64 length = std::max(std::abs(dx), std::abs(dy));
    pixels << from;
    // One pixel per step along the longer axis leaves no gaps. Equal end points give a length of
    // 0, and just the one pixel.
    for (qint64 step = 1; step <= length; ++step)
        pixels << from + QPoint(int(step * dx / length), int(step * dy / length));
}

struct Segment
{
    int firstColumn;
    int lastColumn;
    int exitColumn; ///< Stands for the last column when the segment leaves the plot.
    int firstLevel;
    int lastLevel;
};

template<typename RowOfLevel>
void addSegment(QPolygon &pixels, const Segment &segment, RowOfLevel rowOf)
{
    const int first = std::clamp(segment.firstLevel, kLowestLevel, kHighestLevel);
    const int last = std::clamp(segment.lastLevel, kLowestLevel, kHighestLevel);
    // A stretch that ends outside the plot is drawn to the edge at its exit column. One with both
    // ends outside is dropped, or it would draw a false line along the edge.
    const bool leaves = last != segment.lastLevel;
    if (leaves && first != segment.firstLevel)
        return;
    addLine(pixels, {segment.firstColumn, rowOf(first)},
            {leaves ? segment.exitColumn : segment.lastColumn, rowOf(last)});
}

} // namespace

int Compressor::output(int input) const
{
    const double slope = kSlopes[std::clamp<int>(ratio, 0, kSlopes.size() - 1)];
    const int level = threshold / kTenths;
    switch (type) {
    case Compress:
        // Clearing the sign bit keeps the knee from becoming a negative index: -1 turns into
        // 32767, which lies beyond the table and means no correction.
        return compress(input, slope, level, knee & kKneeBits) + gain / kTenths;
    case Expand:
        return asByte(expand(input, slope, level, knee & kKneeBits) + gain / kTenths);
    case CompandHard:
    case CompandSoft:
        return asByte(compand(input, slope, level, *this));
    default:
        return 0;
    }
}

QPolygon Compressor::plot(const QSize &size) const
{
    const int bottom = size.height() - 1;
    // With a width of 46, steps 0 and 1 both fall on column 0, so the first segment runs from step
    // 0 to step 2, on column 1.
    const auto column = [right = size.width() - 1](int step) { return step * right / kSpan; };
    const auto row = [bottom](int level) {
        return bottom + (kLowestLevel - level) * bottom / kSpan;
    };

    QPolygon pixels;
    int first = 0;
    for (int step = 0; step < kSpan; ++step) {
        // In a narrow plot, the steps that share a column make one segment.
        if (column(step + 1) <= column(first))
            continue;
        addSegment(pixels,
                   {.firstColumn = column(first),
                    .lastColumn = column(step + 1),
                    .exitColumn = column(step),
                    .firstLevel = output(kLowestLevel + first),
                    .lastLevel = output(kLowestLevel + step + 1)},
                   row);
        first = step + 1;
    }
    return pixels;
}

int Gate::output(int input) const
{
    // A gate adds the range at or below the threshold, a ducker above it.
    const bool above = input > threshold / kTenths;
    return above == ducks ? input + range : input;
}

QPolygon Gate::plot(const QSize &size) const
{
    const auto row = [bottom = size.height() - 1](int level) {
        return bottom - (level - kLowestLevel);
    };
    QPolygon pixels;
    for (int x = 0; x < size.width() - 1; ++x) {
        addSegment(pixels,
                   {.firstColumn = x,
                    .lastColumn = x + 1,
                    .exitColumn = x,
                    .firstLevel = output(kLowestLevel + x),
                    .lastLevel = output(kLowestLevel + x + 1)},
                   row);
    }
    return pixels;
}

} // namespace Dynamics
