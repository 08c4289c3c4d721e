/*
 * Turns stored integers into the text that is shown and converts between fader values and
 * decibels. ValueForm::text() picks the formatting by law, and both fader conversions read one
 * table of straight stretches, which keeps them inverse to each other.
 */
#include "console/parameters/ValueForm.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Console {

namespace {

/// From `value` upwards, each step of a fader adds `step` decibels.
struct FaderStretch
{
    int value;
    double decibels;
    double step;
};

// Must stay in descending order, because the searches take the first stretch that fits. Each
// stretch ends where the one above begins: 223 + 200 steps of 0.1 dB reaches -20 dB at 423.
constexpr FaderStretch kFaderStretches[] = {
    {.value = 423, .decibels = -20, .step = 0.05},
    {.value = 223, .decibels = -40, .step = 0.1},
    {.value = 33, .decibels = -78, .step = 0.2},
    {.value = 1, .decibels = -94, .step = 0.5},
};

// The meter windows cut the last three characters off, and take four characters for "closed".
QString faderText(int value)
{
    if (value == 0)
        return QStringLiteral("-\u221E  ");
    // Compares the integer, not the decibels, so that unity gets its blank sign whatever the
    // rounding.
    const QString sign = value == kFaderUnity ? " " : value > kFaderUnity ? "+" : "-";
    return sign + QString::number(std::abs(faderDecibels(value)), 'f', 2);
}

QString threeDigits(double number)
{
    if (number >= 999.5)
        return threeDigits(number / 1000) + 'k';
    // The limits lie where rounding would add a digit: 99.96 shows "100", not "100.0".
    return QString::number(number, 'f', number >= 99.95 ? 0 : number >= 9.995 ? 1 : 2);
}

} // namespace

QString ValueForm::text(int value) const
{
    if (!contains(value))
        return {};
    switch (law) {
    case Law::Linear: {
        const double number = origin + step * value;
        // A tiny negative remainder of the floating-point sum would otherwise print as "-0.0".
        const bool isZero = std::abs(number) < std::abs(step) / 2;
        return QString::number(isZero ? 0.0 : number, 'f', decimals) + unit;
    }
    case Law::Geometric:
        return threeDigits(origin * std::pow(step, value)) + unit;
    case Law::Choice:
        return QString(labels).section(';', value - minimum, value - minimum);
    case Law::Fader:
        return faderText(value);
    }
    return {};
}

int packCharacters(const QString &text, int first)
{
    quint32 value = 0;
    // The quint8 cast stops characters above 0x7F from spreading sign bits over those already
    // packed. "AB" gives 0x41422020.
    for (int i = first; i < first + 4; ++i)
        value = value << 8 | quint8(i < text.size() ? text[i].toLatin1() : ' ');
    return int(value);
}

double faderDecibels(int value)
{
    for (const FaderStretch &stretch : kFaderStretches) {
        if (value >= stretch.value)
            return stretch.decibels + (value - stretch.value) * stretch.step;
    }
    return -std::numeric_limits<double>::infinity();
}

int nearestFaderValue(double decibels)
{
    for (const FaderStretch &stretch : kFaderStretches) {
        if (decibels >= stretch.decibels) {
            const double value = stretch.value + (decibels - stretch.decibels) / stretch.step;
            // Capped before rounding, so that even infinity gives 1023, which is +10 dB.
            return int(std::lround(std::min<double>(value, kFaderLevel.maximum)));
        }
    }
    return 0;
}

} // namespace Console
