#pragma once

#include "console/Export.h"

#include <QString>

#include <limits>

namespace Console {

/// The range, the default and the text of a parameter's values. Constant data; any thread.
struct CORVEX2_CONSOLE_EXPORT ValueForm
{
    enum class Law {
        Linear,    ///< Shows origin + step * value.
        Geometric, ///< Shows origin * step ^ value, to three digits.
        Choice,    ///< Shows one of `labels`.
        Fader,     ///< Shows decibels by the fader's scale.
    };

    int minimum = 0;
    int maximum = 1;
    int initial = 0;
    Law law = Law::Linear;
    double origin = 0;
    double step = 1;
    int decimals = 0;
    const char *unit = "";
    /// Joined by ";", from the minimum up.
    const char *labels = "";
    /// What the reverb graph adds to a value when it asks text table 0 about it.
    int firstNumber = 0;

    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }

    constexpr ValueForm startingAt(int value) const
    {
        ValueForm form = *this;
        form.initial = value;
        return form;
    }

    constexpr ValueForm numberedFrom(int number) const
    {
        ValueForm form = *this;
        form.firstNumber = number;
        return form;
    }

    /// Empty for a value outside the range.
    QString text(int value) const;
};

constexpr ValueForm upTo(int maximum)
{
    return {.maximum = maximum};
}

constexpr ValueForm choiceOf(const char *labels)
{
    int maximum = 0;
    for (const char *letter = labels; *letter; ++letter)
        maximum += *letter == ';';
    return {.maximum = maximum, .law = ValueForm::Law::Choice, .labels = labels};
}

inline constexpr ValueForm kSwitch = choiceOf("OFF;ON");

/// Four characters of a name, the first in the highest byte.
inline constexpr ValueForm kCharacters = {.minimum = std::numeric_limits<int>::min(),
                                          .maximum = std::numeric_limits<int>::max()};

/// The value that holds four characters of `text`, from `first` on, padded with spaces.
CORVEX2_CONSOLE_EXPORT int packCharacters(const QString &text, int first = 0);

inline constexpr int kFaderUnity = 823;
inline constexpr ValueForm kFaderLevel = {
    .maximum = 1023, .initial = kFaderUnity, .law = ValueForm::Law::Fader};

/// Minus infinity for a closed fader.
CORVEX2_CONSOLE_EXPORT double faderDecibels(int value);
CORVEX2_CONSOLE_EXPORT int nearestFaderValue(double decibels);

} // namespace Console
