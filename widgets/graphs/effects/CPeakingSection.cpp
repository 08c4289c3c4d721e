/*
 * Models a peaking filter as the dry signal plus a weighted band-pass. Design() sets the
 * band-pass, which both response functions evaluate. A cut is the reciprocal of the boost of equal
 * weight, so the two cancel exactly.
 */
#include "widgets/graphs/effects/CPeakingSection.h"

#include "widgets/graphs/FilterMath.h"

#include <algorithm>

using namespace FilterMath;

namespace {

struct QCorrection
{
    double fromSampleRate;
    double aboveHz;
    double base;
    double perOctaveOfQ;
    double perHz;
};

// Rows must stay sorted by falling sample rate, as the first one that fits is used; the last
// catches all lower rates.
constexpr QCorrection kCorrections[] = {
    {96000, 4000, 1.21531, 0.02382, 0.00002004},
    {88200, 4000, 1.29486, 0.0317, 0.00002462},
    {48000, 2000, 1.25686, 0.02143, 0.00004103},
    {0, 2000, 1.25513, 0.0301, 0.00004817},
};

constexpr double kLeastCorrectedQ = 0.1;

double correctedQ(double f, double fs, double q)
{
    for (const QCorrection &row : kCorrections) {
        if (fs < row.fromSampleRate)
            continue;
        // At 48000 Hz, a Q of 1 at 10000 Hz gets the factor 0.84656. At 3000 Hz the factor exceeds
        // 1, so Q stays unchanged.
        const double factor = row.base - row.perOctaveOfQ * std::log2(q) - row.perHz * f;
        return f > row.aboveHz && factor <= 1 ? std::max(q * factor, kLeastCorrectedQ) : q;
    }
    return q;
}

} // namespace

void CPeakingSection::Design(double f, double fs, double q)
{
    const double w = 2 * prewarped(f, fs);
    // A Q of 0 or less never reaches the logarithm in correctedQ().
    const double width = 2 * w / (q > 0 ? correctedQ(f, fs, q) : kLeastCorrectedQ);
    const double b = w * w + width + 4;
    m_c0 = (2 * w * w - 8) / b;
    m_c1 = (w * w - width + 4) / b;
    m_c2 = width / b;
}

std::complex<double> CPeakingSection::BandPass(double f, double fs) const
{
    const std::complex<double> z1 = unitDelay(f, fs);
    const std::complex<double> z2 = z1 * z1;
    // This is 1 at the design frequency, so a weight of 1 boosts by about 6 dB there, and 0 at 0
    // Hz.
    return quotient(m_c2 * (1.0 - z2), 1.0 + m_c0 * z1 + m_c1 * z2);
}

double CPeakingSection::BoostResponseDb(double f, double fs, double weight) const
{
    return magnitudeDb(1.0 + weight * BandPass(f, fs));
}

double CPeakingSection::CutResponseDb(double f, double fs, double weight) const
{
    return magnitudeDb(quotient(1.0, 1.0 + weight * BandPass(f, fs)));
}
