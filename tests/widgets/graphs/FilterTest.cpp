/*
 * Checks the equaliser graph's filters, parameter conversions and band model against closed-form
 * responses. The helpers turn a frequency into the normalised variable s, evaluate a prototype
 * there and convert its magnitude to decibels, and the tests compare that with the computed
 * response at fixed probe frequencies. The cascades are designed repeatedly without being rebuilt,
 * so a design that left sections of the previous one behind would fail. The model tests go through
 * modelWith, which applies code and value pairs in list order.
 */
#include "widgets/graphs/effects/CBiquadCascade.h"
#include "widgets/graphs/effects/CPeakingSection.h"
#include "widgets/graphs/effects/CVEQModel.h"
#include "widgets/graphs/effects/VEQParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The references are the analogue prototypes, read at the frequency that the bilinear transform
// maps to.

namespace {

using Complex = std::complex<double>;
using std::numbers::pi;

constexpr double kRate = 44100;
// These must stay below 22050 Hz, half the lowest rate in use, because the tangent in sAt changes
// sign beyond it.
constexpr double kProbes[] = {20, 90, 700, 1000, 3100, 12000, 20000};
constexpr double kTolerance = 1e-6;

// Gives s on the imaginary axis, scaled so that f equal to corner yields i. The tangents stretch
// the top end as the digital filter does: at 44100 Hz, 20000 against 1000 gives about 95i rather
// than 20i.
Complex sAt(double f, double corner, double rate = kRate)
{
    return {0, std::tan(pi * f / rate) / std::tan(pi * corner / rate)};
}

double decibels(Complex response)
{
    return 20 * std::log10(std::abs(response));
}

Complex butterworth(Complex s)
{
    return s * s + std::numbers::sqrt2 * s + 1.0;
}

// At s = i the squared and constant terms cancel and leave the linear gain, so the peak is gainDb
// whatever q is.
Complex peak(Complex s, double gainDb, double q)
{
    return (s * s + std::pow(10, gainDb / 20) * s / q + 1.0) / (s * s + s / q + 1.0);
}

TEST(Filters, PassFiltersAreButterworthOfEveryOrder)
{
    CBiquadCascade low;
    CBiquadCascade high;
    // The orders go up and then down, so that sections left over from order 5 would show in orders
    // 4 and 3.
    for (const int order : {1, 2, 5, 4, 3}) {
        low.DesignLowPass(order, 1000, kRate);
        high.DesignHighPass(order, 1000, kRate);
        for (const double f : kProbes) {
            // The squared magnitude of the low-pass is 1 / (1 + |s|^2n), and inverting |s| gives
            // the high-pass. At 1000 Hz power is 1, so both are 3.01 dB down whatever the order.
            const double power = std::pow(std::abs(sAt(f, 1000)), 2 * order);
            EXPECT_NEAR(low.ResponseDb(f, kRate), -10 * std::log10(1 + power), kTolerance);
            EXPECT_NEAR(high.ResponseDb(f, kRate), -10 * std::log10(1 + 1 / power), kTolerance);
        }
        EXPECT_EQ(high.ResponseDb(0, kRate), -100);
    }
}

TEST(Filters, ShelvesFollowTheirPrototypesAndCutsMirrorBoosts)
{
    // The prototypes describe boosts by a linear gain g. The low shelves reach g at s = 0 and fall
    // to 1 at high s, the high shelves do the reverse. In A the design frequency marks the pole,
    // in B the zero.
    const struct
    {
        void (CBiquadCascade::*design)(double, double, double);
        Complex (*boost)(Complex s, double g);
    } shelves[] = {
        {&CBiquadCascade::DesignLowShelfA, [](Complex s, double g) { return (s + g) / (s + 1.0); }},
        {&CBiquadCascade::DesignLowShelfB,
         [](Complex s, double g) { return (s + 1.0) / (s + 1 / g); }},
        {&CBiquadCascade::DesignHighShelf1,
         [](Complex s, double g) { return (s + 1.0) / (s / g + 1.0); }},
        {&CBiquadCascade::DesignLowShelf2,
         [](Complex s, double g) { return g * butterworth(s) / butterworth(s * std::sqrt(g)); }},
        {&CBiquadCascade::DesignHighShelf2,
         [](Complex s, double g) { return butterworth(s) / butterworth(s / std::sqrt(g)); }},
    };
    CBiquadCascade filter;
    for (const auto &shelf : shelves) {
        for (const double gain : {-18.0, -3.0, 0.0, 6.0}) {
            filter.DesignHighPass(3, 50, kRate);
            (filter.*shelf.design)(700, gain, kRate);
            for (const double f : kProbes) {
                // The reference uses the size of the gain, and copysign turns it over for cuts.
                // For -18 dB, g is 7.94 and a low shelf tends to +18 dB at the bottom, so -18 is
                // expected.
                const double boost =
                    decibels(shelf.boost(sAt(f, 700), std::pow(10, std::abs(gain) / 20)));
                EXPECT_NEAR(filter.ResponseDb(f, kRate), std::copysign(boost, gain), kTolerance)
                    << "shelf " << &shelf - shelves << ", " << gain << " dB, " << f << " Hz";
            }
        }
    }
}

TEST(Filters, OnePoleFilters)
{
    CBiquadCascade filter;
    filter.DesignOnePoleLowPass(1000, kRate);
    const double p = std::exp(-2 * pi * 1000 / kRate);
    for (const double f : kProbes) {
        // No bilinear transform here: this is the squared magnitude of (1 - p) / (1 - p / z) on
        // the unit circle, which is 1 at 0 Hz. Being a power, it takes 10 and not 20 before the
        // logarithm.
        const double power = (1 - p) * (1 - p) / (1 - 2 * p * std::cos(2 * pi * f / kRate) + p * p);
        EXPECT_NEAR(filter.ResponseDb(f, kRate), 10 * std::log10(power), kTolerance);
    }
    filter.DesignOnePoleHighPass(200, kRate);
    EXPECT_NEAR(filter.ResponseDb(100, kRate), -3.01, 0.1);
}

TEST(Filters, PeakingBandIsWidenedOnlyAtHighFrequencies)
{
    // The corrected Qs are worked out by hand.
    const struct
    {
        double rate, f, q, corrected;
    } cases[] = {
        {44100, 1000, 4, 4},        {44100, 3000, 1, 1},        {44100, 10000, 2, 1.48666},
        {48000, 20000, 1, 0.43626}, {88200, 20000, 4, 2.95624}, {96000, 20000, 0.5, 0.419165},
        {44100, 20000, 0.25, 0.1},  {96000, 4000, 1024, 1024},
    };
    // The weight is what the band adds to the direct signal: 12 dB is a factor of 3.98, so 2.98
    // goes on top of 1.
    const double weight = std::pow(10, 12.0 / 20) - 1;
    for (const auto &c : cases) {
        CPeakingSection band;
        band.Design(c.f, c.rate, c.q);
        for (const double f : kProbes) {
            const double boost = decibels(peak(sAt(f, c.f, c.rate), 12, c.corrected));
            EXPECT_NEAR(band.BoostResponseDb(f, c.rate, weight), boost, kTolerance) << &c - cases;
            EXPECT_NEAR(band.CutResponseDb(f, c.rate, weight), -boost, kTolerance) << &c - cases;
        }
    }
}

TEST(VEQParams, ConvertBothWays)
{
    // 360 steps over 36 dB make 0.1 dB a step. 0.05 lies halfway between 180 and 181 and goes to
    // the lower one.
    const auto gain = CreateVEQParam(VEQ::kLinear, 0, 360, -18, 18);
    EXPECT_EQ(gain->toReal(180), 0);
    EXPECT_EQ(gain->toReal(360), 18);
    EXPECT_EQ(gain->toValue(0.05F), 180);

    const auto q = CreateVEQParam(VEQ::kLogarithmic, 0, 100, 0.5, 16);
    // The middle is the geometric mean, 0.5 * sqrt(16 / 0.5) = 2.828. Zero has no logarithm and
    // must give the lowest raw value.
    EXPECT_NEAR(q->toReal(50), 2.828, 0.001);
    EXPECT_EQ(q->toValue(2.83F), 50);
    EXPECT_EQ(q->toValue(0), 0);

    // A frequency between two entries takes the upper one, so 100.1 is already 33. Results stop at
    // 0 and 135, not at the 4 and 124 passed here.
    const auto frequency = CreateVEQParam(VEQ::kFrequencyTable, 4, 124, 16, 20000);
    for (const auto &[hz, raw] : {std::pair(100.F, 32), {100.1F, 33}, {10, 0}, {1e6F, 135}})
        EXPECT_EQ(frequency->toValue(hz), raw);
    EXPECT_NEAR(frequency->toReal(-7), 15.849, 0.001);
    EXPECT_NEAR(frequency->toReal(999), 37583.7, 0.1);

    EXPECT_EQ(CreateVEQParam(VEQ::kUnconverted, 0, 3, 0, 1)->toReal(3), 3);
    EXPECT_EQ(CreateVEQParam(4, 0, 1, 0, 1), nullptr);
    // An empty raw range leaves nothing to divide by, so the lower bound comes back: -18 one way,
    // 5 the other.
    EXPECT_EQ(CreateVEQParam(VEQ::kLinear, 5, 5, -18, 18)->toReal(9), -18);
    EXPECT_EQ(CreateVEQParam(VEQ::kLogarithmic, 5, 5, 0.5, 16)->toValue(3), 5);
}

CVEQModel modelWith(std::initializer_list<std::pair<int, float>> values)
{
    CVEQModel model;
    model.SetParameter(VEQ::kCodeRedesign, 0);
    for (const auto &[code, value] : values)
        model.SetParameter(code, value);
    return model;
}

TEST(VEQModel, EdgeBandsTakeTheFilterOfTheirKind)
{
    const double g = std::pow(10, 9.0 / 20);
    const double root = std::sqrt(10);
    for (const double f : kProbes) {
        // Codes 3 and 23 set the kind of bands 1 and 6, and 5 and 25 their gains. The frequencies
        // stay at their defaults of 100 and 3200 Hz.
        const auto edges = [](float kind) {
            return modelWith({{3, kind}, {5, 9}, {23, kind}, {25, 9}});
        };
        const Complex low = sAt(f, 100);
        const Complex high = sAt(f, 3200);
        EXPECT_NEAR(edges(0).ResponseDb(f, 1), -decibels(butterworth(1.0 / low)), kTolerance);
        EXPECT_NEAR(edges(0).ResponseDb(f, 6), -decibels(butterworth(high)), kTolerance);
        // The first-order shelves have their zero a decade inwards from the band's frequency, at
        // 10 for the low one and 0.1 for the high one. The second-order shelves below are shifted
        // by sqrt(10) only.
        EXPECT_NEAR(edges(2).ResponseDb(f, 1), decibels((low + 10.0) / (low + 10 / g)), kTolerance);
        EXPECT_NEAR(edges(2).ResponseDb(f, 6), decibels((high + 0.1) / (high / g + 0.1)),
                    kTolerance);
        EXPECT_NEAR(edges(3).ResponseDb(f, 1),
                    decibels(g * butterworth(low / root) / butterworth(low / root * std::sqrt(g))),
                    kTolerance);
        EXPECT_NEAR(edges(3).ResponseDb(f, 6),
                    decibels(butterworth(high * root) / butterworth(high * root / std::sqrt(g))),
                    kTolerance);
    }
    const CVEQModel onePole = modelWith({{3, 1}, {23, 1}});
    EXPECT_NEAR(onePole.ResponseDb(50, 1), -3, 0.1);
    EXPECT_NEAR(onePole.ResponseDb(3200, 6), -3, 0.1);
    // Frequencies above 0.48 of the rate, 21168 Hz, are read at that limit.
    EXPECT_EQ(onePole.ResponseDb(30000, 6), onePole.ResponseDb(0.48 * kRate, 6));
}

TEST(VEQModel, TotalAddsBoostsInParallelAndLeavesOutBandsThatAreOff)
{
    const CVEQModel cancelling = modelWith({{8, 6}, {12, -6}, {14, 200}});
    const CVEQModel two = modelWith({{8, 6}, {16, 12}, {17, 2}, {20, 18}, {19, 0}, {5, 9}, {4, 0}});
    for (const double f : kProbes) {
        // Bands 2 and 3 both sit at 200 Hz with +6 and -6 dB, so what one adds the other takes
        // away.
        EXPECT_NEAR(cancelling.ResponseDb(f, VEQ::kTotal), 0, kTolerance);
        // Each peak contains the direct signal once, so 1 comes off the sum of two. Bands 5 and 1
        // have gains too, but codes 19 and 4 switch them off.
        EXPECT_NEAR(two.ResponseDb(f, VEQ::kTotal),
                    decibels(peak(sAt(f, 200), 6, 1) + peak(sAt(f, 800), 12, 2) - 1.0), kTolerance);
    }
    // A band that is off still reports its own curve, and only the total leaves it out.
    EXPECT_NEAR(two.ResponseDb(1600, 5), 18, kTolerance);
    EXPECT_EQ(two.ResponseDb(1600, 7), 0);
}

TEST(VEQModel, ResetsGainsOrEverything)
{
    // Code 1 has to come last, since it acts on what was set before it. With 2 it clears the 6 dB
    // of band 6 but keeps the 250 Hz of band 2, while 0 restores the frequency and the kinds as
    // well.
    CVEQModel model = modelWith({{3, 0}, {23, 0}, {24, 0}, {25, 6}, {10, 250}, {2, -100}, {1, 2}});
    EXPECT_EQ(model.BandKind(1), 2);
    EXPECT_EQ(model.BandKind(6), 0);
    EXPECT_EQ(model.BandGain(6), 0);
    EXPECT_EQ(model.BandFrequency(2), 250);
    EXPECT_EQ(model.storedValue(2), 0);

    model.SetParameter(1, 0);
    EXPECT_EQ(model.BandKind(6), 2);
    EXPECT_EQ(model.BandFrequency(2), 200);
    EXPECT_EQ(model.storedValue(2), 1);
    EXPECT_NEAR(model.ResponseDb(15000, VEQ::kTotal), 0, kTolerance);
}

} // namespace
