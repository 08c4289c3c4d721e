#pragma once

#include "widgets/Export.h"

#include <complex>

/// A peaking band, built as one plus a weighted band-pass. For a gain of G dB the weight is
/// 10^(|G|/20) - 1. Frequencies are in Hz. One thread at a time.
class CORVEX2_WIDGETS_EXPORT CPeakingSection
{
public:
    /// Lowers \a q at high frequencies, where the bilinear transform would narrow the band.
    void Design(double f, double fs, double q);

    std::complex<double> BandPass(double f, double fs) const;
    double BoostResponseDb(double f, double fs, double weight) const;
    double CutResponseDb(double f, double fs, double weight) const;

private:
    double m_c0 = 0;
    double m_c1 = 0;
    double m_c2 = 0;
};
