/*
 * Compares the equaliser calculations with known table values and with analogue transfer
 * functions. Levels are in units of 1/512 dB, band gains in hundredths of a dB, and 80 frequency
 * units make a decade. The first tests look at the stored shapes; the next ones send bands through
 * computeResponse and check how groups, runs and invalid bands are treated. The graphic equaliser
 * comes last, with a function and limits of its own.
 */
#include "widgets/graphs/EqResponse.h"
#include "widgets/graphs/EqShapes.h"
#include "widgets/graphs/GraphicEqResponse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

using namespace Eq;

namespace {

/// One point to each frequency unit.
std::vector<qint32> response(std::initializer_list<Band> bands, bool succeeds = true,
                             quint8 mode = 0)
{
    T_EQ_DATASET dataset{.count = quint8(bands.size()), .mode = mode, .bands = {}};
    std::ranges::copy(bands, dataset.bands.begin());
    // 77 is no expected level, so a point that the calculation never wrote stands out in a
    // comparison.
    std::vector<qint32> values(255, 77);
    EXPECT_EQ(computeResponse({values, 0, 254}, dataset), succeeds);
    return values;
}

TEST(EqShapes, SymmetricShapesMatchTheConsolesRows)
{
    const struct
    {
        SymmetricShape shape;
        int firstPosition;
        int centre;
    } rows[] = {
        {peakingShape(0, 0), 38, 512},           {peakingShape(40, 5), 76, 3072},
        {peakingShape(88, 23), 95, 12288},       {peakingShape(88, 0), 208, 512},
        {peakingShape(41, 23), 0, 12288},        {unitPeakingShape(35), 0, 512},
        {unitPeakingShape(36), 4, 512},          {unitPeakingShape(40), 12, 512},
        {unitPeakingShape(88), 108, 512},        {notchShape(0), 34, -32768},
        {notchShape(112), 230, -32768},          {graphicBandShape(7, 0), 241 - 80, 512},
        {graphicBandShape(0, 0), 241 - 51, 512},
    };
    for (const auto &row : rows) {
        // A symmetric shape holds only the half from its centre outwards. The row's first position
        // is therefore 241 less its length: 80 values start at 161.
        ASSERT_EQ(241 - int(row.shape.size()), row.firstPosition) << "row " << &row - rows;
        EXPECT_EQ(row.shape.front(), row.centre) << "row " << &row - rows;
    }
    EXPECT_EQ(unitPeakingShape(0).back(), 7);
    for (const auto &[code, halfWidth] : {std::pair(0, 92), {40, 22}, {88, 1}}) {
        // 1536 is 3 dB, half of the 6 dB peak. The half width is the last position that still
        // reaches it.
        EXPECT_GE(peakingShape(code, 5)[halfWidth], 1536);
        EXPECT_LT(peakingShape(code, 5)[halfWidth + 1], 1536);
    }
}

TEST(EqShapes, OneSidedShapesMatchTheConsolesRows)
{
    const struct
    {
        OneSidedShape shape;
        size_t length;
        int first, corner, last;
    } rows[] = {
        {highPassShape(0, 50), 386, -30719, -1541, -1},
        {highPassShape(1, 0), 466, -32768, -10240, -1},
        {highPassShape(1, 34), 333, -32768, -1586, -1},
        {lowShelfShape(0, 0), 350, 256, 132, 1},
        {lowShelfShape(0, 11), 405, 3072, 2029, 1},
        {lowShelfShape(0, 35), 458, 9216, 7710, 1},
        {lowShelfShape(1, 0), 349, 256, 130, 1},
        {lowShelfShape(1, 35), 432, 9216, 6661, 1},
    };
    for (const auto &row : rows) {
        ASSERT_EQ(row.shape.size(), row.length);
        EXPECT_EQ(std::tuple(row.shape.front(), row.shape[kCentre], row.shape.back()),
                  std::tuple(row.first, row.corner, row.last));
    }
    // At its corner this filter's gain equals its Q, and 12 codes double the Q from 1 at code 40.
    // Code 64 is thus Q 4, or 12.04 dB, which is 6165 units.
    for (const auto &[code, corner] : {std::pair(32, -2055), {40, 0}, {64, 6165}, {88, 12330}})
        EXPECT_EQ(highPassShape(1, code)[kCentre], corner);
    for (int code = 0; code <= 88; ++code)
        EXPECT_EQ(highPassShape(1, code).back(), code < 40 ? -1 : 1) << code;
}

TEST(EqResponse, FollowsTheAnalogueFilters)
{
    using S = std::complex<double>;
    // Both this and peak are static because the lambdas below have to become plain function
    // pointers, which a lambda with captures cannot.
    static const double g = std::pow(10, 6 / 20.0);
    static constexpr auto peak = [](S s) { return (s * s + g * s + 1.0) / (s * s + s + 1.0); };
    const struct
    {
        Band band;
        S (*transfer)(S);
    } filters[] = {
        {{.type = Peaking, .gain = 600, .qCode = 40}, peak},
        {{.type = Peaking, .gain = -600, .qCode = 41}, [](S s) { return 1.0 / peak(s); }},
        {{.type = Peaking, .gain = 550, .qCode = 40}, [](S s) { return pow(peak(s), 5.5 / 6); }},
        {{.type = HighPass, .qCode = 40, .variant = 1},
         [](S s) { return s * s / (s * s + s + 1.0); }},
        {{.type = LowPass, .gain = -900}, [](S s) { return 1.0 / (s + 1.0); }},
        {{.type = LowShelf, .gain = 600}, [](S s) { return (s + g) / (s + 1.0); }},
        {{.type = HighShelf, .gain = -600}, [](S s) { return (s + 1.0) / (g * s + 1.0); }},
        {{.type = Notch, .qCode = 40},
         [](S s) { return (s * s + 1.0) / (s * s + s / std::sqrt(3) + 1.0); }},
    };
    for (auto [band, transfer] : filters) {
        // Point 144 is the corner, where s is exactly i; 80 points further on the frequency is ten
        // times as high.
        band.frequency = 144;
        const std::vector<qint32> values = response({band});
        for (int point = 0; point < 255; ++point) {
            const S s(0, std::pow(10, (point - 144) / 80.0));
            // The tiny addend keeps the logarithm finite in the middle of the notch, where the
            // transfer function is zero. The result is then cut off at -32768, or -64 dB.
            const double decibels = 20 * std::log10(std::abs(transfer(s)) + 1e-9);
            ASSERT_NEAR(values[point], std::max(decibels * 512, -32768.0), 1.01)
                << "type " << int(band.type) << " at " << point;
        }
    }
}

TEST(EqResponse, AddsGroupsInSeriesAndTheirBandsInParallel)
{
    const Band low = {.type = UnitPeaking, .gain = 1200, .frequency = 100, .qCode = 40};
    Band high = {.type = UnitPeaking, .gain = 650, .frequency = 120, .qCode = 50, .carrier = true};
    const auto first = response({low});
    const auto second = response({high});
    EXPECT_EQ(second[120], 3328);

    const auto parallel = response({low, high});
    high.group = 1;
    const auto series = response({low, high});
    for (int point = 0; point < 255; ++point) {
        EXPECT_EQ(series[point], first[point] + second[point]);
        // 3072 units, or 6 dB, count as a factor of 2. Each linear gain includes the direct
        // signal, so one of the two is taken off again: two flat bands give 1 + 1 - 1 = 1.
        const double sum = std::exp2(first[point] / 3072.0) + std::exp2(second[point] / 3072.0) - 1;
        // The table of linear gains has steps of 5.12 units.
        EXPECT_NEAR(parallel[point], 3072 * std::log2(sum), 11);
    }

    // A group may turn up in several runs. Here low is followed by an idle band of group 0 after a
    // band of group 1, and that later run replaces it.
    EXPECT_EQ(response({high, low, high, {}}), response({{.group = 0}, high}))
        << "the last run counts";
    // Group 1 has no band now, so the walk ends before it gets to group 2 and only low is left.
    high.group = 2;
    EXPECT_EQ(response({low, high}), first) << "an empty group ends the walk";
}

TEST(EqResponse, MarksOrMirrorsParallelCutsThatCancel)
{
    const Band cut = {.type = UnitPeaking, .gain = -1200, .frequency = 100, .qCode = 40};
    Band carrier = cut;
    carrier.carrier = true;
    // Two cuts of 12 dB are 0.25 each, and 0.25 + 0.25 - 1 = -0.5 has no logarithm. With absolute
    // sums the 0.5 counts, which is -6 dB or -3072.
    EXPECT_EQ(response({cut, carrier})[100], kCancelled);
    EXPECT_EQ(response({cut, carrier}, true, T_EQ_DATASET::kAbsoluteSums)[100], -3072);
}

TEST(EqResponse, StopsAtABandWithoutAShapeAndSkipsIdleOnes)
{
    const Band good = {.type = Peaking, .gain = 600, .frequency = 100};
    // Many of these lie just past the last shape, such as code 89 after 88 or 18.01 dB after 18 dB
    // for a shelf. The smallest int is special because its absolute value does not fit in an int.
    for (Band bad : {Band{.type = BandType(8)},
                     {.type = Peaking, .gain = 2401},
                     {.type = Peaking, .gain = std::numeric_limits<int>::min()},
                     {.type = UnitPeaking, .gain = 100, .qCode = 89},
                     {.type = HighPass, .qCode = 89},
                     {.type = LowPass, .variant = 2},
                     {.type = LowShelf, .gain = 1801},
                     {.type = Notch, .qCode = 113}}) {
        bad.group = 1;
        // The call fails, yet the group finished before the bad band keeps its response.
        EXPECT_EQ(response({good, bad}, false), response({good}));
    }
    const std::vector<qint32> flat(255);
    EXPECT_EQ(response({}), flat);
    // An idle band is no error: response also checks here that the calculation succeeds.
    EXPECT_EQ(response({{.type = HighPass, .frequency = 99, .enabled = false}}), flat);
    EXPECT_EQ(response({{.type = Notch, .frequency = 99, .bypassed = true}}), flat);
}

TEST(GraphicEqResponse, CentresLimitsAndSignsItsBands)
{
    GraphicGains gains{};
    gains[0] = 10;
    gains[17] = -5;
    gains[30] = 32767;
    GraphicCurve curve = graphicResponse(gains, -20480, 20480);
    // These gains are in tenths of a dB, so 10 gives 512. The value 32767 stops at 24 dB, and -5
    // is rounded to a whole -1 dB.
    EXPECT_EQ(curve[0], 512);
    EXPECT_EQ(curve[269], 24 * 512);
    gains[30] = 0;
    curve = graphicResponse(gains, -20480, 20480);
    EXPECT_EQ(curve[152], -512);
    EXPECT_EQ(std::pair(curve[152 + 79], curve[152 + 80]), std::pair(qint16(-1), qint16(0)));

    gains.fill(180);
    // 31 overlapping bands of 18 dB add up to more than the upper limit of 20 dB, so the sum is
    // cut to 10240.
    EXPECT_EQ(graphicResponse(gains, -10240, 10240)[152], 10240);
    EXPECT_EQ(graphicResponse(gains, -20480, 0), GraphicCurve());
}

} // namespace
