#pragma once

// What the filters of the graphs share. Any thread.

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace FilterMath {

/// The level that stands for no signal at all.
inline constexpr double kSilenceDb = -100;

/// From 20 Hz to 20 kHz, in the console's round figures.
inline constexpr std::array<float, 61> kSixthOctaves = {
    20,   22,   25,    28,    32,    36,    40,    45,    50,   56,   63,   70,   80,
    90,   100,  110,   125,   140,   160,   180,   200,   225,  250,  280,  315,  355,
    400,  450,  500,   560,   630,   700,   800,   900,   1000, 1100, 1200, 1400, 1600,
    1800, 2000, 2200,  2500,  2800,  3200,  3600,  4000,  4500, 5000, 5600, 6300, 7000,
    8000, 9000, 10000, 11000, 12000, 14000, 16000, 18000, 20000};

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
