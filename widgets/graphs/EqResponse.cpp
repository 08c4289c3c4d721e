/*
 * Works out an EQ's response as one logarithmic value per point, where 3072 units double the
 * amplitude. computeResponse() clears the points and takes the groups in order. A group of one
 * band is added directly, since adding units multiplies amplitudes, as filters in series do. A
 * larger group goes through addInParallel(), which sums amplitudes and converts the sum back. Both
 * ways lead to addBand(), which lays a tabulated shape over the points. On failure the points may
 * hold part of the response.
 */
#include "widgets/graphs/EqResponse.h"

#include "memapi/Truncation.h"
#include "widgets/graphs/EqShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Eq {
namespace {

constexpr int kUnitsPerDoubling = 3072;
constexpr int kPeakingStep = 100;
constexpr int kShelfStep = 50;

/// How a band's shape is laid over the points.
struct Stencil
{
    enum Layout { Symmetric, Normal, Mirrored };

    std::span<const qint16> shape;
    Layout layout = Symmetric;
    double scale = 1;
};

Stencil stencilOf(const Band &band)
{
    const qint64 gain = std::abs(qint64(band.gain));
    switch (band.type) {
    case Peaking: {
        // Takes the table at the next full step and scales it down: a gain of 150 uses step 1,
        // made for 200, at a scale of 0.75. The 1 taken off keeps a gain of exactly 100 in step 0.
        const int step = int((gain - 1) / kPeakingStep);
        return {.shape = peakingShape(band.qCode, step),
                .scale = double(gain) / ((step + 1.0) * kPeakingStep)};
    }
    case UnitPeaking:
        return {.shape = unitPeakingShape(band.qCode), .scale = double(gain) * 0.01};
    case Notch:
        return {.shape = notchShape(band.qCode)};
    case HighPass:
    case LowPass:
        return {.shape = highPassShape(band.variant, band.qCode),
                .layout = band.type == HighPass ? Stencil::Normal : Stencil::Mirrored};
    case LowShelf:
    case HighShelf:
        // Shelves are not scaled, so gains from 101 to 150 share step 2. A high shelf is the low
        // one mirrored about its frequency.
        return {.shape = lowShelfShape(band.variant == 1, int((gain - 1) / kShelfStep)),
                .layout = band.type == LowShelf ? Stencil::Normal : Stencil::Mirrored};
    default:
        return {};
    }
}

/// The shape's value at \a offset positions above the band's frequency.
double valueAt(const Stencil &stencil, double offset)
{
    int place = 0;
    if (stencil.layout == Stencil::Symmetric) {
        // Symmetric shapes start at their peak and hold one side. Within kCentre a fraction is
        // rounded outwards, so an offset of 2.5 reads place 3.
        place = kCentre - int(kCentre - std::abs(offset));
    } else {
        if (stencil.layout == Stencil::Mirrored)
            offset = -offset;
        // Here the band's frequency is at kCentre. Offsets far below hold the first value, and
        // those past the end of the shape give 0.
        place =
            offset <= 0 ? std::max(int(kCentre + offset), 0) : int(offset - kCentre) + 2 * kCentre;
    }
    if (place >= int(stencil.shape.size()))
        return 0;
    return std::floor(stencil.shape[place] * stencil.scale + 0.5);
}

void addTo(qint32 &value, double addend)
{
    value = truncatedToInt(value + addend);
}

float amplitudeOf(qint32 units)
{
    constexpr int kStepsPerDoubling = 600;
    static const auto table = [] {
        std::array<float, 3 * kStepsPerDoubling + 1> powers{};
        for (size_t step = 0; step < powers.size(); ++step)
            powers[step] = float(std::exp2(double(step) / kStepsPerDoubling));
        return powers;
    }();

    // 3072 units make step 600, where the table holds 2; -3072 gives its reciprocal, 0.5. Beyond a
    // factor of 8 either way, the power is computed directly.
    const int step = int(units * (double(kStepsPerDoubling) / kUnitsPerDoubling));
    if (std::abs(step) >= int(table.size()))
        return std::exp2(float(units * 0.00032552084));
    return step >= 0 ? table[step] : 1 / table[-step];
}

bool addInParallel(const ResponseContext &context, std::span<const Band> bands, bool absolute)
{
    const size_t points = context.values.size();
    std::vector<float> sums(points);
    std::vector<qint32> alone;
    for (const Band &band : bands) {
        alone.assign(points, 0);
        if (!addBand({alone, context.minFrequency, context.maxFrequency}, band))
            return false;
        for (size_t point = 0; point < points; ++point) {
            // Each band brings its whole amplitude, from which the direct signal of 1 is taken
            // unless it is the carrier. A carrier that changes nothing and two bands that each
            // double make 1 + 1 + 1 = 3, or 4869 units.
            sums[point] += amplitudeOf(alone[point]);
            if (!band.carrier)
                sums[point] -= 1;
        }
    }
    for (size_t point = 0; point < points; ++point) {
        const double sum = absolute ? std::abs(sums[point]) : sums[point];
        if (sum > 0)
            addTo(context.values[point], std::round(kUnitsPerDoubling * std::log2(sum)));
        else
            context.values[point] = kCancelled;
    }
    return true;
}

/// The last run of neighbouring bands that belong to \a group.
std::span<const Band> bandsOf(int group, std::span<const Band> bands)
{
    // Bands of one group must be neighbours in the dataset, as an earlier, separate run is passed
    // over.
    size_t end = bands.size();
    while (end > 0 && bands[end - 1].group != group)
        --end;
    size_t begin = end;
    while (begin > 0 && bands[begin - 1].group == group)
        --begin;
    return bands.subspan(begin, end - begin);
}

} // namespace

bool addBand(const ResponseContext &context, const Band &band, int direction)
{
    if (band.type > UnitPeaking)
        return false;
    const bool hasGain = !band.isPass() && band.type != Notch;
    // A band without effect is a success, not a failure. In a parallel group it then counts as an
    // amplitude of 1, so a bypassed carrier still passes the direct signal.
    if (band.type == NoBand || band.bypassed || !band.enabled || (hasGain && band.gain == 0))
        return true;
    const Stencil stencil = stencilOf(band);
    if (stencil.shape.empty())
        return false;

    const int last = int(context.values.size()) - 1;
    const int span = context.maxFrequency - context.minFrequency;
    if (last <= 0 || span <= 0)
        return true;
    // For 101 points from 0 to 1000, a frequency of 250 has its centre at point 25, and each point
    // is 10 further on. The centre may lie outside the points, and the band's flank is still
    // drawn.
    const qint64 centre = qint64(band.frequency - context.minFrequency) * last / span;
    const double step = float(span) / float(last);
    // The shapes are looked up by the size of the gain, so a cut is the boost with its sign
    // turned. Any direction other than 1 turns the sign of every band, pass filters included.
    const int sign = (hasGain && band.gain < 0) == (direction == 1) ? -1 : 1;
    for (int point = 0; point <= last; ++point) {
        const qint64 distance = point - centre;
        if (stencil.layout != Stencil::Symmetric || std::abs(distance) <= last)
            addTo(context.values[point], sign * valueAt(stencil, double(distance) * step));
    }
    return true;
}

bool computeResponse(const ResponseContext &context, const T_EQ_DATASET &dataset)
{
    std::ranges::fill(context.values, 0);
    const bool absolute = dataset.mode == T_EQ_DATASET::kAbsoluteSums;
    for (int group = 0; group < kMostBands; ++group) {
        const std::span<const Band> bands = bandsOf(group, dataset.bandsInUse());
        if (bands.empty())
            break;
        if (!(bands.size() == 1 ? addBand(context, bands.front())
                                : addInParallel(context, bands, absolute)))
            return false;
    }
    return true;
}

} // namespace Eq
