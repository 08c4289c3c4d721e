#pragma once

// The fixed data of the effect equaliser's graph. Constants only; any thread.

#include <QColor>
#include <QRect>

#include <algorithm>
#include <array>

namespace VEQ {

/// Bands count from 1: the low band, four peaking bands and the high band.
inline constexpr int kBands = 6;
inline constexpr int kLowBand = 1;
inline constexpr int kHighBand = kBands;
/// Stands for the whole equaliser where a band is asked for.
inline constexpr int kTotal = 0;

/// The filter kinds of the low and the high band.
enum FilterKind { kSecondOrderPass, kOnePolePass, kFirstOrderShelf, kSecondOrderShelf };

// A model code names one value of CVEQModel.
inline constexpr int kNoCode = -1;
inline constexpr int kCodeRedesign = 0;
inline constexpr int kCodeReset = 1;
inline constexpr int kCodeLevelA = 2;
inline constexpr int kCodeLevelB = 27;
inline constexpr int kModelCodes = 36;

struct BandCodes
{
    int kind = kNoCode;
    int on = kNoCode;
    int gain = kNoCode;
    int q = kNoCode;
    int frequency = kNoCode;
};

inline constexpr BandCodes kBandCodes[kBands] = {
    {.kind = 3, .on = 4, .gain = 5, .frequency = 6},
    {.on = 7, .gain = 8, .q = 9, .frequency = 10},
    {.on = 11, .gain = 12, .q = 13, .frequency = 14},
    {.on = 15, .gain = 16, .q = 17, .frequency = 18},
    {.on = 19, .gain = 20, .q = 21, .frequency = 22},
    {.kind = 23, .on = 24, .gain = 25, .frequency = 26},
};

constexpr bool isBand(int band)
{
    return band >= kLowBand && band <= kHighBand;
}

constexpr BandCodes codesOf(int band)
{
    return isBand(band) ? kBandCodes[band - 1] : BandCodes();
}

/// By code. The model has no use for the last one.
inline constexpr std::array<float, kModelCodes + 1> kDefaults = {
    0, 0, 0, 2,    1, 0, 100, 1,    0, 1, 200,    1,      0,      1,      400,   1, 0, 1,    800,
    1, 0, 1, 1600, 2, 1, 0,   3200, 0, 0, 307.4F, 10.53F, 0.029F, -1.32F, 1.84F, 0, 0, 44100};

/// The codes of the effect's parameters, by position: a parameter's index less kFirstIndex.
inline constexpr std::array kCodes = {3,  6,  5,  4,  9,  10, 8,  7,  13, 14, 12, 11, 17,
                                      18, 16, 15, 21, 22, 20, 19, 23, 26, 25, 24, 2,  27};
inline constexpr int kPositions = int(kCodes.size());
inline constexpr int kFirstIndex = 11;

/// -1 for a code that no parameter drives.
constexpr int positionOf(int code)
{
    const auto found = std::ranges::find(kCodes, code);
    return found == kCodes.end() ? -1 : int(found - kCodes.begin());
}

enum Conversion { kLinear, kLogarithmic, kUnconverted, kFrequencyTable };

struct Range
{
    float minReal;
    float maxReal;
    Conversion kind;
};

constexpr Range rangeOf(int code)
{
    constexpr Range kDecibels{-18, 18, kLinear};
    if (code == kCodeLevelA || code == kCodeLevelB)
        return kDecibels;
    for (const BandCodes &band : kBandCodes) {
        if (code == band.on)
            return {0, 1, kLinear};
        if (code == band.gain)
            return kDecibels;
        if (code == band.q && code != kNoCode)
            return {0.5, 16, kLogarithmic};
        if (code == band.frequency)
            return {16, 20000, kFrequencyTable};
    }
    return {0, 1, kUnconverted};
}

/// For each curve, its colour while selected and otherwise.
inline constexpr QColor kCurveColours[kBands + 1][2] = {
    {{255, 255, 255}, {255, 255, 255}}, {{255, 0, 0}, {120, 9, 11}}, {{255, 152, 0}, {120, 78, 12}},
    {{255, 255, 0}, {108, 112, 13}},    {{0, 255, 0}, {6, 112, 13}}, {{0, 255, 255}, {6, 112, 115}},
    {{204, 0, 255}, {108, 8, 139}},
};

constexpr QColor curveColour(int curve, bool selected)
{
    return kCurveColours[curve][selected ? 0 : 1];
}

/// The picture of the bands' points, from the top down: each band at rest, then each selected.
inline constexpr const char *kPointerImage = "corvex_eq913_VEQPointer.png";
inline constexpr int kPointerFrames = 2 * kBands;

/// The plot within the widget, its outline included.
inline constexpr QRect kPlot{28, 21, 474, 140};

} // namespace VEQ
