#pragma once

// The frequency response of a 31-band graphic EQ, in gain units. Any thread.

#include "widgets/Export.h"

#include <QtGlobal>

#include <array>

namespace Eq {

inline constexpr int kGraphicBands = 31;
inline constexpr int kGraphicPoints = 271;

/// In tenths of a decibel.
using GraphicGains = std::array<qint16, kGraphicBands>;
using GraphicCurve = std::array<qint16, kGraphicPoints>;

/// The point of the curve on which \a band is centred.
constexpr int graphicBandPoint(int band)
{
    return band == 0 ? 0 : 9 * band - 1;
}

/// Adds the bands from the lowest up, holding the sum within the limits after each.
CORVEX2_WIDGETS_EXPORT GraphicCurve graphicResponse(const GraphicGains &gains, qint16 minimum,
                                                    qint16 maximum);

} // namespace Eq
