#pragma once

// What the digital filters of the effect graphs share. Any thread.

#include <cmath>
#include <complex>
#include <numbers>

namespace FilterMath {

/// The level that stands for no signal at all.
inline constexpr double kSilenceDb = -100;

inline double gainOfDb(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

/// gainOfDb(), except that kSilenceDb gives 0.
inline double factorOfDb(double decibels)
{
    return decibels == kSilenceDb ? 0 : gainOfDb(decibels);
}

inline double magnitudeDb(std::complex<double> response)
{
    const double power = std::norm(response);
    return power > 0 ? 10 * std::log10(power) : kSilenceDb;
}

/// The analogue frequency that the bilinear transform maps to \a f.
inline double prewarped(double f, double fs)
{
    return std::tan(std::numbers::pi * f / fs);
}

/// 1/z on the unit circle at \a f.
inline std::complex<double> unitDelay(double f, double fs)
{
    return std::polar(1.0, -2 * std::numbers::pi * f / fs);
}

/// Cheaper than the library's division. A denominator of 0 gives 0.
inline std::complex<double> quotient(std::complex<double> numerator,
                                     std::complex<double> denominator)
{
    const double power = std::norm(denominator);
    return power > 0 ? numerator * std::conj(denominator) / power : 0.0;
}

} // namespace FilterMath
