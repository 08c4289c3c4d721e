#pragma once

#include <QSize>

namespace Gallery {

inline constexpr QSize kGatePlot{91, 91};
inline constexpr QSize kCompressorPlot{136, 136};
inline constexpr QSize kEqPlot{384, 151};
inline constexpr QSize kGraphicEqPlot{542, 121};
inline constexpr QSize kSurroundPad{140, 140};

/// Eight bands, and the input's high-pass filter.
inline constexpr int kEqHandles = 9;

} // namespace Gallery
