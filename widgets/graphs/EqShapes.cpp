/*
 * Samples analogue filter formulas into curves of whole gain units and hands out views of them.
 * Each public function owns a static table that its first call fills completely, so that call is
 * the slow one and later ones only look up. A formula goes through the symmetric or the one-sided
 * sampler, which rounds it and cuts it off where it has become 0. The tables never change once
 * built, so the returned spans stay valid while the program runs.
 */
#include "widgets/graphs/EqShapes.h"

#include "widgets/graphs/FilterMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace FilterMath;

namespace Eq {
namespace {

using Shape = std::vector<qint16>;

constexpr int kQPairs = 45;
constexpr int kNotchQPairs = 57;
constexpr int kPeakingSteps = 24;
constexpr int kShelfSteps = 36;
constexpr int kVariants = 2;
constexpr double kPositionsPerDecade = 80;

constexpr std::array kGraphicQs = {10.0, 9.0, 8.0, 7.0, 6.3, 5.6, 5.0, 4.5};
constexpr double kGraphicPointsPerDecade = 90;
constexpr int kGraphicReach = 270;

/// Shapes by row and column.
class ShapeTable
{
public:
    // Shapes are stored row by row, the order in which at() works out its index.
    template<typename Make>
    ShapeTable(int rows, int columns, Make make) : m_rows(rows), m_columns(columns)
    {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                m_shapes.push_back(make(row, column));
        }
    }

    std::span<const qint16> at(int row, int column = 0) const
    {
        // Both limits need their own test: a column past the end would otherwise land in the next
        // row.
        if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
            return {};
        return m_shapes[row * m_columns + column];
    }

private:
    int m_rows;
    int m_columns;
    std::vector<Shape> m_shapes;
};

/// -1 outside a table of so many \a pairs, whose last code is an even one.
int pairOf(int qCode, int pairs)
{
    // Negative codes are sorted out before the division, since -1 / 2 is 0 and would pass for the
    // first pair. The -1 returned here fails the range check of at() and so becomes an empty
    // shape.
    return qCode < 0 || qCode > 2 * (pairs - 1) ? -1 : qCode / 2;
}

/// Q rises from 0.1 in the figures of the decade that starts at 100 Hz.
double qOf(int pair)
{
    // Pair 44 is two decades and 4 places up: the figure 160 gives 0.16, times 100 makes a Q of
    // 16.
    constexpr int kPlaceOf100Hz = 14;
    constexpr int kPerDecade = 20;
    const int decades = pair / kPerDecade;
    return kSixthOctaves[kPlaceOf100Hz + pair % kPerDecade] / 1000.0 * std::pow(10, decades);
}

constexpr double squared(double value)
{
    return value * value;
}

// Takes a power ratio, so 10 times the logarithm gives decibels. The result is held at -32768,
// which is -64 dB, before the cast, because a deep cut such as -120 dB would not fit into 16 bits.
qint16 unitsOf(double power)
{
    constexpr qint16 kFloor = std::numeric_limits<qint16>::min();
    if (power <= 0)
        return kFloor;
    return qint16(std::max<double>(std::round(10 * std::log10(power) * kUnitsPerDecibel), kFloor));
}

/// \a valueAt is given the detuning x - 1/x, where x is the frequency over the band's.
template<typename Value>
Shape symmetric(Value valueAt, double perDecade = kPositionsPerDecade, int reach = kCentre)
{
    const double ratio = std::pow(10, 1 / perDecade);
    Shape shape;
    // Takes distances 0 to reach, so at most 241 values by default, which is three decades. The
    // first 0 ends the shape, so a formula must not pass through 0 on its way.
    for (double x = 1; int(shape.size()) <= reach; x *= ratio) {
        const qint16 value = valueAt(x - 1 / x);
        if (value == 0)
            break;
        shape.push_back(value);
    }
    return shape;
}

/// \a powerAt is given the square of the frequency over the band's.
template<typename Power>
Shape oneSided(Power powerAt)
{
    Shape shape;
    // Runs from three decades below the band to three above. The base is 100, not 10, because the
    // formulas want the square of the frequency ratio.
    for (int position = 0; position <= 2 * kCentre; ++position)
        shape.push_back(
            unitsOf(powerAt(std::pow(100, (position - kCentre) / kPositionsPerDecade))));
    // Only zeros at the end go; those in the middle keep their positions. The shape must hold at
    // least one other value, or this would run past its start.
    while (shape.back() == 0)
        shape.pop_back();
    return shape;
}

// At the centre the detuning is 0 and the power is the gain squared; far away it tends to 1, which
// is 0 dB. Step 5 is 6 dB and so peaks at 3072.
auto peak(double q, int gainStep)
{
    return [q, gain = gainOfDb(gainStep + 1)](double detuning) {
        return unitsOf((squared(gain) + squared(q * detuning)) / (1 + squared(q * detuning)));
    };
}

Shape firstOrderHighPass()
{
    Shape shape = oneSided([](double x2) { return x2 / (1 + x2); });
    // The console's own curve stops one unit short of -60 dB.
    ++shape.front();
    return shape;
}

// At the corner the power is Q squared. A Q of 0.5 gives -3083 there, so its last value becomes
// -1; a Q of 1 or more leaves the end as computed.
Shape secondOrderHighPass(double q)
{
    Shape shape = oneSided([q](double x2) { return squared(x2) / (squared(1 - x2) + x2 / q / q); });
    // The console's curves end below the line unless they have reached it at the corner.
    if (shape[kCentre] < 0)
        shape.back() = -1;
    return shape;
}

} // namespace

SymmetricShape peakingShape(int qCode, int gainStep)
{
    static const ShapeTable table(kQPairs, kPeakingSteps, [](int pair, int step) {
        return symmetric(peak(qOf(pair), step));
    });
    return table.at(pairOf(qCode, kQPairs), gainStep);
}

SymmetricShape unitPeakingShape(int qCode)
{
    // The cast drops the fraction instead of rounding, so a shape starts at 512 and ends where the
    // formula falls below 1.
    static const ShapeTable table(kQPairs, 1, [](int pair, int) {
        return symmetric([q = qOf(pair)](double detuning) {
            return qint16(kUnitsPerDecibel / std::sqrt(1 + squared(q * detuning) / 2));
        });
    });
    return table.at(pairOf(qCode, kQPairs));
}

SymmetricShape notchShape(int qCode)
{
    static const ShapeTable table(kNotchQPairs, 1, [](int pair, int) {
        return symmetric([q = qOf(pair)](double detuning) {
            // At the centre the width is 0, which unitsOf() turns into its floor and not into a 0
            // that would end the shape at once.
            const double width = 3 * squared(q * detuning);
            return unitsOf(width / (1 + width));
        });
    });
    return table.at(pairOf(qCode, kNotchQPairs));
}

OneSidedShape highPassShape(int variant, int qCode)
{
    // The first-order row holds the same shape in each column. A Q code beyond the table therefore
    // gives an empty shape for variant 0 too, although its Q does not matter.
    static const ShapeTable table(kVariants, kQPairs, [](int order, int pair) {
        return order == 0 ? firstOrderHighPass() : secondOrderHighPass(qOf(pair));
    });
    return table.at(variant, pairOf(qCode, kQPairs));
}

OneSidedShape lowShelfShape(int variant, int gainStep)
{
    static const ShapeTable table(kVariants, kShelfSteps, [](int order, int step) {
        // Both orders start from the full gain and fall to 0 dB. Step 11 is 6 dB.
        return oneSided([order, gain = gainOfDb((step + 1) / 2.0)](double x2) {
            return order == 0 ? (squared(gain) + x2) / (1 + x2) : squared((gain + x2) / (1 + x2));
        });
    });
    return table.at(variant, gainStep);
}

SymmetricShape graphicBandShape(int shapeClass, int gainStep)
{
    static const ShapeTable table(kGraphicQs.size(), kPeakingSteps, [](int row, int step) {
        return symmetric(peak(kGraphicQs[row], step), kGraphicPointsPerDecade, kGraphicReach);
    });
    return table.at(shapeClass, gainStep);
}

} // namespace Eq
