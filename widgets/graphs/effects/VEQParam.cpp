/*
 * Maps raw values to real ones along a line, a logarithmic curve, a frequency table or not at all.
 * The linear and logarithmic classes share one scheme: shareOf() turns a raw value into a fraction
 * of its range, valueAt() turns a fraction back, and the class supplies the curve between. The
 * other two take no account of the real range they are given. CreateVEQParam() picks the class.
 */
#include "widgets/graphs/effects/VEQParam.h"

#include "memapi/Truncation.h"
#include "widgets/graphs/effects/VEQTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kLastFrequency = 135;

const std::array<double, kLastFrequency + 1> &frequencies()
{
    // Built at the first call and only read afterwards; the language makes that first call safe
    // between threads. Entry 32 is 10^(80/40) = 100 Hz.
    static const auto table = [] {
        constexpr double kStepsPerDecade = 40;
        constexpr int kStepsAboveOneHz = 48;
        std::array<double, kLastFrequency + 1> entries{};
        for (int i = 0; i <= kLastFrequency; ++i)
            entries[i] = std::pow(10.0, (kStepsAboveOneHz + i) / kStepsPerDecade);
        return entries;
    }();
    return table;
}

} // namespace

double VEQParam::shareOf(int value) const
{
    return maxValue == minValue ? 0 : (double(value) - minValue) / (double(maxValue) - minValue);
}

int VEQParam::valueAt(double part, double whole) const
{
    if (whole == 0 || maxValue == minValue)
        return minValue;
    // With raw 0 to 72 for -18 to 18 dB, 0.3 dB gives 18.3 / 36 * 72 = 36.6 and so 36, while 20 dB
    // gives 76, beyond the range.
    return truncatedToInt(part / whole * (double(maxValue) - minValue) + minValue);
}

double LinearVEQParam::toReal(int value) const
{
    return minReal + shareOf(value) * (maxReal - minReal);
}

int LinearVEQParam::toValue(float real) const
{
    return valueAt(double(real) - minReal, maxReal - minReal);
}

double LogVEQParam::toReal(int value) const
{
    // From 0.5 to 16 the ratio is 32, so a fifth of the way up gives 0.5 * 2 = 1.
    return minReal * std::pow(double(maxReal) / minReal, shareOf(value));
}

int LogVEQParam::toValue(float real) const
{
    // Zero and negative numbers have no logarithm to place them by.
    if (real <= 0)
        return minValue;
    return valueAt(std::log(double(real) / minReal), std::log(double(maxReal) / minReal));
}

double NullVEQParam::toReal(int value) const
{
    return value;
}

int NullVEQParam::toValue(float real) const
{
    return truncatedToInt(real);
}

double FreqTblVEQParam::toReal(int value) const
{
    return frequencies()[std::clamp(value, 0, kLastFrequency)];
}

int FreqTblVEQParam::toValue(float real) const
{
    const auto found = std::ranges::lower_bound(frequencies(), double(real));
    // Above the last entry the search ends at 136, one past the table, and is brought back to 135.
    return std::min(int(found - frequencies().begin()), kLastFrequency);
}

std::unique_ptr<VEQParam> CreateVEQParam(int kind, int minValue, int maxValue, float minReal,
                                         float maxReal)
{
    switch (kind) {
    case VEQ::kLinear:
        return std::make_unique<LinearVEQParam>(minValue, maxValue, minReal, maxReal);
    case VEQ::kLogarithmic:
        return std::make_unique<LogVEQParam>(minValue, maxValue, minReal, maxReal);
    case VEQ::kUnconverted:
        return std::make_unique<NullVEQParam>(minValue, maxValue, minReal, maxReal);
    case VEQ::kFrequencyTable:
        return std::make_unique<FreqTblVEQParam>(minValue, maxValue, minReal, maxReal);
    default:
        return nullptr;
    }
}
