#pragma once

#include <QRect>

/// The rows of the add-on effects' layout tables, read by their forms and by their painters.
namespace EffectLayout {

/// The frames of a dial that turns smoothly.
inline constexpr int kDialFrames = 51;

struct Strip
{
    const char *picture;
    int frames;
    int categories = 1;
};

/// A dial, and the display of its value if it has one.
struct Dial
{
    const char *name;
    const char *caption;
    QRect geometry;
    Strip strip;
    /// Counts from 1, as in "kEffectParam1".
    int parameter = 0;
    int tableId = 0;
    const char *displayName = nullptr;
    QRect display = {};
    /// Whether the display keeps the unit. Otherwise it is printed on the face.
    bool showsUnit = false;
    const char *unit = "";
    /// Whether 0 lies at twelve o'clock.
    bool centred = false;
};

struct Meter
{
    const char *name;
    QRect geometry;
    Strip strip;
    int tableId = 0;
};

// The console's tables for these meters are evenly spaced over this many decibels.
inline constexpr double kLevelSpan = 40;
inline constexpr double kReductionSpan = 20;

} // namespace EffectLayout
