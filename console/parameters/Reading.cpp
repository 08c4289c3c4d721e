/*
 * Turns decibels into the console's meter codes and builds the tables of codes at which picture
 * meters step on. Both the reduction needles and the tables go through levelCode(), so they share
 * its scale.
 */
#include "console/parameters/Reading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Console {

namespace {

// The add-on effects print their scales for these spans. One table serves both kinds of meter.
constexpr double kLevelSpan = 40;
constexpr double kReductionSpan = 20;

/// Evenly spaced in decibels, up to full scale.
struct MeterScale
{
    int id;
    int entries;
};

constexpr MeterScale kMeterScales[] = {
    {.id = 1100, .entries = 40}, {.id = 1101, .entries = 51}, {.id = 1110, .entries = 19},
    {.id = 1120, .entries = 17}, {.id = 1121, .entries = 59},
};

} // namespace

int levelCode(double decibels)
{
    if (decibels > 0)
        return kOver;
    const double amplitude = std::pow(10.0, decibels / 20);
    // Catches minus infinity and not-a-number, neither of which has a usable exponent.
    if (!(amplitude > 0))
        return 0;
    int exponent = 0;
    const double mantissa = std::frexp(amplitude, &exponent);
    // At half of full scale, frexp() gives 0.5 and exponent 0, hence 15 * 256 = 3840. Full scale
    // itself comes to 4096 and is held at 4095.
    return std::clamp(int((15 + exponent) * 256 + (2 * mantissa - 1) * 256), 0, kFullScale);
}

int risingReductionCode(double decibelsOfReduction)
{
    if (decibelsOfReduction <= 0)
        return 0;
    // A reduction of 10 dB becomes a level of -20 dB, code 3225; from 20 dB on the needle stays at
    // full scale and never reaches kOver.
    return levelCode(std::min(decibelsOfReduction / kReductionSpan - 1, 0.0) * kLevelSpan);
}

std::span<const quint16> meterTable(int id)
{
    static const auto tables = [] {
        std::map<int, std::vector<quint16>> made;
        for (const MeterScale &scale : kMeterScales) {
            // Counting down makes the codes ascend: 40 entries run from -39 dB to 0 dB in steps of
            // 1 dB.
            for (int below = scale.entries - 1; below >= 0; --below)
                made[scale.id].push_back(quint16(levelCode(-kLevelSpan * below / scale.entries)));
        }
        return made;
    }();
    const auto found = tables.find(id);
    return found == tables.end() ? std::span<const quint16>() : found->second;
}

} // namespace Console
