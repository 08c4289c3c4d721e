#pragma once

// The magnitude responses of the console's filters, computed once when first asked for. Any thread.
//
// A value is in gain units. A position is in frequency memory units, 80 to the decade, relative to
// the band's frequency. Q codes come in pairs that share a shape: 0 is a Q of 0.1, 40 is 1, 88 is
// 16. A code or step beyond its table gives an empty shape.

#include "widgets/Export.h"

#include <QtGlobal>

#include <span>

namespace Eq {

inline constexpr int kUnitsPerDecibel = 512;
/// The position of the band's own frequency.
inline constexpr int kCentre = 240;

/// Symmetric shapes run outwards from the band's frequency, to where they become 0.
using SymmetricShape = std::span<const qint16>;
/// One-sided shapes run upwards from position 0, to where they become 0.
using OneSidedShape = std::span<const qint16>;

/// Steps 0 to 23 are 1 to 24 dB.
CORVEX2_WIDGETS_EXPORT SymmetricShape peakingShape(int qCode, int gainStep);
/// For 1 dB, to be multiplied by the gain.
CORVEX2_WIDGETS_EXPORT SymmetricShape unitPeakingShape(int qCode);
/// Codes go up to 112.
CORVEX2_WIDGETS_EXPORT SymmetricShape notchShape(int qCode);
/// Variant 0 is of the first order and has no Q; variant 1 is of the second.
CORVEX2_WIDGETS_EXPORT OneSidedShape highPassShape(int variant, int qCode);
/// Steps 0 to 35 are 0.5 to 18 dB.
CORVEX2_WIDGETS_EXPORT OneSidedShape lowShelfShape(int variant, int gainStep);

/// A band of the graphic EQ, at 90 points to the decade. Classes 0 to 7 grow wider; steps 0 to 23
/// are 1 to 24 dB.
CORVEX2_WIDGETS_EXPORT SymmetricShape graphicBandShape(int shapeClass, int gainStep);

} // namespace Eq
