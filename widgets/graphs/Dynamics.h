#pragma once

// The static transfer curves of the dynamics processors. Levels are whole decibels. Any thread.

#include "widgets/Export.h"

#include <QPolygon>
#include <QSize>

namespace Dynamics {

/// The span of both axes of a plot.
inline constexpr int kLowestLevel = -72;
inline constexpr int kHighestLevel = 18;

/// The settings of a compressor, expander or compander, as the console holds them.
struct CORVEX2_WIDGETS_EXPORT Compressor
{
    enum Type { Compress, Expand, CompandHard, CompandSoft };

    int output(int input) const;
    /// The pixels of the curve, stretched over a plot of \a size.
    QPolygon plot(const QSize &size) const;

    friend bool operator==(const Compressor &, const Compressor &) = default;

    qint16 type = Compress;
    qint16 threshold = 0;   ///< In tenths of a decibel.
    qint16 ratio = 0;       ///< 0 is 1:1, 15 is infinite.
    qint16 knee = 0;        ///< For a compander, its width.
    qint16 gain = 0;        ///< In tenths of a decibel.
    qint16 maximumGain = 0; ///< In tenths of a decibel.
};

/// The settings of a gate or ducker.
struct CORVEX2_WIDGETS_EXPORT Gate
{
    int output(int input) const;
    /// The pixels of the curve at one decibel each, from the bottom left of a plot of \a size.
    QPolygon plot(const QSize &size) const;

    bool ducks = false;
    qint16 threshold = 0; ///< In tenths of a decibel.
    qint16 range = 0;     ///< Negative for attenuation.
};

} // namespace Dynamics
