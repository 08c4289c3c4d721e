#pragma once

#include "console/Export.h"

#include <QtGlobal>

#include <array>
#include <span>

namespace Console {

/// What a stream delivers: four 7-bit bytes. A meter's are its level and its held peak, high byte
/// first; the time code's are hours, minutes, seconds and frames.
using Reading = std::array<quint8, 4>;

inline constexpr int kFullScale = 4095;
inline constexpr int kOver = 8191;

constexpr Reading meterReading(int level, int peak)
{
    return {quint8(level >> 7 & 0x7F), quint8(level & 0x7F), quint8(peak >> 7 & 0x7F),
            quint8(peak & 0x7F)};
}

/// The code of a level relative to full scale: 256 for each doubling, and linear in between.
CORVEX2_CONSOLE_EXPORT int levelCode(double decibels);

/// The add-on effects' gain-reduction needles rest at 0 and rise, unlike the bars.
CORVEX2_CONSOLE_EXPORT int risingReductionCode(double decibelsOfReduction);

/// The ascending codes at which a picture meter steps on. Empty for an unknown id; valid for ever.
CORVEX2_CONSOLE_EXPORT std::span<const quint16> meterTable(int id);

} // namespace Console
