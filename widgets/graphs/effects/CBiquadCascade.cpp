/*
 * Designs filters from analogue prototypes and evaluates their magnitude. A design prewarps its
 * corner frequency, builds numerator and denominator polynomials in 1/z, and divides them into
 * sections. ResponseDb() then multiplies the sections' responses, and needs the sample rate that
 * the design was given.
 */
#include "widgets/graphs/effects/CBiquadCascade.h"

#include "widgets/graphs/FilterMath.h"

#include <algorithm>

using namespace FilterMath;
using std::numbers::pi;
using std::numbers::sqrt2;

namespace {

double onePole(double f, double fs)
{
    return std::exp(-2 * pi * f / fs);
}

} // namespace

void CBiquadCascade::SetOrder(int n)
{
    // An order of 5 gives two sections plus the first-order one. A negative order counts as 0,
    // which passes everything at 0 dB.
    m_order = std::max(n, 0);
    m_sections.assign(m_order / 2, {});
}

void CBiquadCascade::Reset()
{
    std::ranges::fill(m_sections, Section());
    m_firstOrder = {};
}

// With the right order in place the old coefficients stay, so a design has to overwrite every
// section that its order uses.
void CBiquadCascade::requireOrder(int n)
{
    if (m_order != n) {
        SetOrder(n);
        Reset();
    }
}

/// The bilinear transform of s + t.
CBiquadCascade::Polynomial CBiquadCascade::firstOrderCorner(double t)
{
    // Here s is (1 - 1/z) / (1 + 1/z), multiplied through by 1 + 1/z. That factor cancels only in
    // a ratio of two polynomials treated alike.
    return {1 + t, t - 1};
}

/// The bilinear transform of s^2 + damping t s + t^2.
CBiquadCascade::Polynomial CBiquadCascade::secondOrderCorner(double t, double damping)
{
    // Multiplied through by (1 + 1/z) squared, so the other half of the ratio must be of second
    // order too.
    return {1 + damping * t + t * t, 2 * (t * t - 1), 1 - damping * t + t * t};
}

CBiquadCascade::Section CBiquadCascade::ratio(const Polynomial &numerator,
                                              const Polynomial &denominator)
{
    // Scales the denominator to start with 1. Its other terms change sign because a Section
    // subtracts them.
    const double d = denominator.c0;
    return {numerator.c0 / d, numerator.c1 / d, numerator.c2 / d, -denominator.c1 / d,
            -denominator.c2 / d};
}

void CBiquadCascade::designButterworth(int n, double t, const Polynomial &zeros,
                                       const Polynomial &oddZero)
{
    requireOrder(n);
    for (int k = 0; k < n / 2; ++k) {
        // Each angle is that of a pole pair in the left half-plane, so the damping is positive:
        // order 2 gives the square root of 2, order 3 gives 1.
        const double angle = (n + 1 + 2 * k) * pi / (2 * n);
        m_sections[k] = ratio(zeros, secondOrderCorner(t, -2 * std::cos(angle)));
    }
    if (n % 2 == 1)
        m_firstOrder = ratio(oddZero, firstOrderCorner(t));
}

void CBiquadCascade::DesignHighPass(int n, double f, double fs)
{
    // The zeros are s squared and s after the transform, which puts them at 0 Hz.
    designButterworth(n, prewarped(f, fs), {1, -2, 1}, {1, -1});
}

void CBiquadCascade::DesignLowPass(int n, double f, double fs)
{
    const double t = prewarped(f, fs);
    // The factors t * t and t make the gain 1 at 0 Hz.
    designButterworth(n, t, Polynomial{1, 2, 1} * (t * t), {t, t});
}

/// A cut is the exact inverse of the boost of the same size.
void CBiquadCascade::designShelf(double gain, const Polynomial &boostZeros,
                                 const Polynomial &boostPoles)
{
    requireOrder(2);
    // First-order shelves fit here as well, their c2 being 0.
    m_sections.front() = gain >= 0 ? ratio(boostZeros, boostPoles) : ratio(boostPoles, boostZeros);
}

void CBiquadCascade::DesignLowShelfA(double f, double gain, double fs)
{
    const double t = prewarped(f, fs);
    const double g = gainOfDb(std::abs(gain));
    // The boost is (s + g t) / (s + t): g at 0 Hz, falling to 1 at the top.
    designShelf(gain, firstOrderCorner(g * t), firstOrderCorner(t));
}

void CBiquadCascade::DesignLowShelfB(double f, double gain, double fs)
{
    const double t = prewarped(f, fs);
    const double g = gainOfDb(std::abs(gain));
    designShelf(gain, firstOrderCorner(t), firstOrderCorner(t / g));
}

void CBiquadCascade::DesignLowShelf2(double f, double gain, double fs)
{
    const double t = prewarped(f, fs);
    const double g = gainOfDb(std::abs(gain));
    // The corner enters squared, so dividing it by the root of g yields a gain of g at 0 Hz.
    designShelf(gain, secondOrderCorner(t, sqrt2), secondOrderCorner(t / std::sqrt(g), sqrt2));
}

void CBiquadCascade::DesignHighShelf1(double f, double gain, double fs)
{
    const double t = prewarped(f, fs);
    const double g = gainOfDb(std::abs(gain));
    // The factor g gives the gain at the top; at 0 Hz it cancels against the pole at g t.
    designShelf(gain, firstOrderCorner(t) * g, firstOrderCorner(g * t));
}

void CBiquadCascade::DesignHighShelf2(double f, double gain, double fs)
{
    const double t = prewarped(f, fs);
    const double g = gainOfDb(std::abs(gain));
    designShelf(gain, secondOrderCorner(t, sqrt2) * g, secondOrderCorner(t * std::sqrt(g), sqrt2));
}

void CBiquadCascade::DesignOnePoleLowPass(double f, double fs)
{
    requireOrder(1);
    const double p = onePole(f, fs);
    // With b0 at 1 - p the gain at 0 Hz is exactly 1.
    m_firstOrder = {.b0 = 1 - p, .a1 = p};
}

void CBiquadCascade::DesignOnePoleHighPass(double f, double fs)
{
    requireOrder(1);
    // Moves the pole halfway towards 1, for example from 0.9 to 0.95, which roughly halves the
    // corner frequency.
    const double a = 1 - (1 - onePole(f, fs)) / 2;
    m_firstOrder = {.b0 = a, .b1 = -a, .a1 = a};
}

double CBiquadCascade::ResponseDb(double f, double fs) const
{
    const std::complex<double> z1 = unitDelay(f, fs);
    const std::complex<double> z2 = z1 * z1;
    const auto responseOf = [&](const Section &s) {
        return quotient(s.b0 + s.b1 * z1 + s.b2 * z2, 1.0 - s.a1 * z1 - s.a2 * z2);
    };

    // An even order ignores the first-order section, which may still hold values from an earlier
    // design.
    std::complex<double> response = m_order % 2 == 1 ? responseOf(m_firstOrder) : 1.0;
    for (const Section &section : m_sections)
        response *= responseOf(section);
    return magnitudeDb(response);
}
