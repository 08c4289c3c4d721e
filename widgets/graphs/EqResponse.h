#pragma once

// The combined frequency response of a parametric equaliser, from the shapes of its bands. Any
// thread.
//
// Responses are in gain units, 3072 to a doubling of the amplitude. Frequencies are frequency
// memory values, twice the console's parameter.

#include "widgets/Export.h"

#include <QtGlobal>

#include <array>
#include <span>

namespace Eq {

enum BandType : quint8 {
    NoBand,
    Peaking,
    HighPass,
    LowPass,
    HighShelf,
    LowShelf,
    Notch,
    UnitPeaking,
};

struct Band
{
    bool isPass() const { return type == HighPass || type == LowPass; }

    quint8 group = 0; ///< The bands of a group add in parallel, the groups in series.
    BandType type = NoBand;
    qint32 gain = 0; ///< In hundredths of a decibel.
    quint16 frequency = 0;
    quint8 qCode = 0;
    quint8 variant = 0;
    bool carrier = false; ///< The one band of a parallel group that passes the dry signal too.
    bool enabled = true;
    bool bypassed = false;
};

inline constexpr int kMostBands = 16;
/// Marks a point at which parallel bands cancel each other.
inline constexpr int kCancelled = -65536;

/// Points at equal distances, from the lowest frequency to the highest.
struct ResponseContext
{
    std::span<qint32> values;
    quint16 minFrequency = 0;
    quint16 maxFrequency = 0;
};

} // namespace Eq

/// The bands of an equaliser. A plain value.
struct T_EQ_DATASET
{
    /// The mode in which a parallel sum below 0 counts by its magnitude.
    static constexpr quint8 kAbsoluteSums = 1;

    std::span<const Eq::Band> bandsInUse() const
    {
        return std::span(bands).first(qMin<int>(count, Eq::kMostBands));
    }

    quint8 count = 0;
    quint8 mode = 0;
    std::array<Eq::Band, Eq::kMostBands> bands;
};

namespace Eq {

/// Adds the response of \a band, or subtracts it for a \a direction other than 1. False for a band
/// that has no shape. Nothing is added to a single point, or where the frequencies do not rise.
CORVEX2_WIDGETS_EXPORT bool addBand(const ResponseContext &context, const Band &band,
                                    int direction = 1);

/// Fills the context's values from groups 0, 1 and so on, up to the first that has no band. At a
/// band without a shape it stops, keeps what it has, and returns false.
CORVEX2_WIDGETS_EXPORT bool computeResponse(const ResponseContext &context,
                                            const T_EQ_DATASET &dataset);

} // namespace Eq
