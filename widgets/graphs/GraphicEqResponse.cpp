/*
 * Sums one precomputed bell per active band into a curve. The size of a gain picks the bell's
 * width and height, and its sign decides whether the bell is added or subtracted.
 */
#include "widgets/graphs/GraphicEqResponse.h"

#include "widgets/graphs/EqShapes.h"

#include <algorithm>
#include <cstdlib>

namespace Eq {
namespace {

/// A band is one class wider for each of these gains that it stays below.
constexpr std::array kClassLimits = {11, 36, 61, 86, 161, 171, 181};
constexpr int kHighestStep = 23;

// A magnitude of 60 is below five of the limits, so it takes class 5, and step 5, which is 6 dB.
// Tenths are dropped, and gains under 1 dB use the 1 dB step.
SymmetricShape shapeFor(int magnitude)
{
    const auto above = [magnitude](int limit) { return magnitude < limit; };
    return graphicBandShape(int(std::ranges::count_if(kClassLimits, above)),
                            std::clamp(magnitude / 10 - 1, 0, kHighestStep));
}

} // namespace

GraphicCurve graphicResponse(const GraphicGains &gains, qint16 minimum, qint16 maximum)
{
    GraphicCurve curve{};
    for (int band = 0; band < kGraphicBands; ++band) {
        if (gains[band] == 0)
            continue;
        const SymmetricShape shape = shapeFor(std::abs(gains[band]));
        const int sign = gains[band] < 0 ? -1 : 1;
        for (int point = 0; point < kGraphicPoints; ++point) {
            const size_t distance = std::abs(point - graphicBandPoint(band));
            if (distance < shape.size()) {
                // The sum is clamped as an int before it is narrowed. Because this happens per
                // band, the order of the bands can affect the result.
                curve[point] = qint16(
                    std::clamp<int>(curve[point] + sign * shape[distance], minimum, maximum));
            }
        }
    }
    return curve;
}

} // namespace Eq
