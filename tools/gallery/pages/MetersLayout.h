/*
 * Keeps the geometry, scale and picture names of the bar meters in one table, from which
 * paintMeters() draws a lit, an unlit and a backdrop picture per entry. Name and backdrop size are
 * worked out from the entry itself, so a new row in kBars brings its own three pictures. The two
 * frame counts at the end set the length of the needle and ladder strips.
 */
#pragma once

#include "widgets/meters/MeterScales.h"

#include <QRect>
#include <QString>

#include <array>

namespace Gallery::Meters {

/// A bar meter, with its scale on a backdrop.
struct Bar
{
    const char *name;
    int selector;
    // Dereferenced by the size methods without a check, so it must point to a scale.
    const MeterScale *scale;
    std::array<double, 4> marks;

    QRect scaleRect() const { return {0, 4, 22, scale->height()}; }
    // QRect::topRight() is the last column inside the rectangle, x = 21 for a width of 22, so the
    // meter starts at x = 23 with one clear column between.
    QPoint meterPosition() const { return scaleRect().topRight() + QPoint(2, 0); }
    // The scale starts 4 pixels down, so the extra 8 leave 4 pixels above and 4 below it.
    QSize backdropSize() const { return {35, scale->height() + 8}; }
    QString picture(const char *part) const
    {
        // Selector 101 with the part "lit" gives bar101_lit.png. Two rows with the same selector
        // would claim the same file names.
        return QString::asprintf("bar%d_%s.png", selector, part);
    }
};

inline constexpr Bar kBars[] = {
    {"Normal", 1, &MeterScales::s_meterLevels, {0, -18, -30, -60}},
    {"Layer", 3, &MeterScales::s_meterLevels_Layer, {0, -18, -30, -60}},
    {"Channel", 4, &MeterScales::s_meterLevels_SelCh, {0, -18, -30, -60}},
    {"Comp out", 5, &MeterScales::s_meterLevels_CompOut, {0, -18, -30, -60}},
    {"Effect", 6, &MeterScales::s_meterLevels_Effect, {0, -18, -30, -60}},
    {"Oscillator", 7, &MeterScales::s_meterLevels_Oscillator, {0, -18, -30, -60}},
    {"Cue", 8, &MeterScales::s_meterLevels_CueSolo, {0, -18, -30, -60}},
    {"GR", 101, &MeterScales::s_meterLevels_GR, {0, -6, -12, -30}},
    {"Channel GR", 103, &MeterScales::s_meterLevels_GR_SelCh, {0, -6, -12, -30}},
    {"Effect GR", 104, &MeterScales::s_meterLevels_GR_Effect, {0, -6, -12, -30}},
};

inline constexpr int kNeedleFrames = 60;
// One more than the 17 steps of the ladder, because frame 0 shows it with none lit.
inline constexpr int kLadderFrames = 18;

} // namespace Gallery::Meters
