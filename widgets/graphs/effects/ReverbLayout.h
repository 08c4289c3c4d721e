#pragma once

// The parameters and the geometry of the reverb graph, for the widget and for whoever paints its
// pictures. Constants only; any thread.

#include <QColor>
#include <QPoint>

#include <array>

namespace Reverb {

/// The graph's own numbers for what it shows. They are not the effect's parameter numbers.
enum Parameter {
    kNoParameter = -1,
    kTime = 1,
    kDiffusion,
    kInitialDelay, ///< In tenths of a millisecond.
    kHighPass,
    kLowPass,
    kRoomSize,
    kHighRatio, ///< In tenths.
    kLowRatio,  ///< In tenths.
    kDelay,     ///< Where the envelope turns from rise to decay.
    kValue10,   ///< Kept, but not drawn.
    kFamily,    ///< Hall, room or plate.
    kLowRatioFrequency,
    kParameterCount = 14,
};

struct Range
{
    int minimum = 0;
    int maximum = 0;

    constexpr int bound(int value) const { return qBound(minimum, value, maximum); }
};

/// By Parameter.
inline constexpr Range kRanges[kParameterCount] = {
    {},      {0, 69}, {0, 10}, {0, 1250}, {0, 52}, {34, 60}, {0, 31},
    {1, 10}, {1, 14}, {0, 63}, {1, 127},  {0, 2},  {1, 59},  {},
};

inline constexpr int kLowestHz = 20;
inline constexpr int kHighestHz = 20000;
inline constexpr std::array kGridFrequencies = {20,   50,   100,  200,   500,
                                                1000, 2000, 5000, 10000, 20000};
/// The envelopes' frequencies, from the front row to the back.
inline constexpr std::array kRowFrequencies = {100, 1000, 10000};
inline constexpr int kRows = int(kRowFrequencies.size());
/// The time across the floor in milliseconds, by zoom.
inline constexpr std::array kZoomSpans = {500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};
inline constexpr int kWidestZoom = int(kZoomSpans.size()) - 1;

// The picture is a box: time runs to the right, frequency into its depth, and level upwards.
inline constexpr QPoint kFrontLeft{39, 293};
inline constexpr int kTimePoints = 280;
inline constexpr int kFrequencyPoints = 90;
inline constexpr int kLevelPixels = 84;
inline constexpr int kFloorDb = -60;

/// The widget's pixel for a place in the box, given in pixels along its three axes.
constexpr QPoint project(int time, int depth, int height = 0)
{
    return kFrontLeft + QPoint(time + depth, -depth - height);
}

inline constexpr QColor kMarkerColour{204, 255, 0};
inline constexpr QColor kDisabledKnobColour{106, 116, 121};

inline constexpr int kKnobTextHeight = 9;
/// The column of a knob's picture that points at its value.
inline constexpr int kPointerColumn = 3;
/// On the low-pass knob it is counted from the right.
inline constexpr int kLowPassPointerColumn = 5;
inline constexpr const char *kKnobImagePrefix = "corvex_revb_";

struct KnobLayout
{
    Parameter parameter;
    /// Frames from the top down: at rest, pressed and, if there are three, disabled.
    const char *image;
    /// The ends of the track along which the picture's top left corner moves.
    QPoint from;
    QPoint to;
    /// The value's place within the picture.
    QPoint text;
    int textWidth;
    int frames = 2;
};

/// In the order of the effect's parameters.
inline constexpr KnobLayout kKnobs[] = {
    {kTime, "ReverbTimeKnobWithAlpha.png", {36, 317}, {316, 317}, {89, 0}, 36},
    {kInitialDelay, "ReverbInitialDelayWithAlpha.png", {36, 331}, {316, 331}, {83, 0}, 42},
    {kHighRatio, "ReverbHiRatioWithAlpha.png", {126, 94}, {406, 94}, {61, 0}, 18, 3},
    {kLowRatio, "ReverbLowRatioWithAlpha.png", {126, 108}, {406, 108}, {73, 0}, 18, 3},
    {kDiffusion, "ReverbDiffusionWithAlpha.png", {126, 122}, {406, 122}, {71, 0}, 12},
    {kRoomSize, "ReverbRoomSizeWithAlpha.png", {36, 359}, {316, 359}, {75, 0}, 12, 3},
    {kDelay, "ReverbDelayWithAlpha.png", {36, 345}, {316, 345}, {54, 0}, 12},
    {kLowRatioFrequency, "ReverbLowFreqWithAlpha.png", {320, 294}, {410, 204}, {30, 10}, 36},
    {kHighPass, "ReverbHPFWithAlpha.png", {36, 125}, {126, 35}, {4, 10}, 36},
    {kLowPass, "ReverbLPFWithAlpha.png", {0, 90}, {90, 0}, {4, 10}, 36},
};

} // namespace Reverb
