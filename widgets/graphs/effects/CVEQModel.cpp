/*
 * Keeps the values of a six-band equaliser and turns them into decibel curves. SetParameter()
 * stores a value in its linear or plain form, then redesigns the bands that depend on it.
 * ResponseDb() reads the designed filters without changing them, so a curve is as fresh as the
 * last design. The two outer bands are cascades whose decibels add, while the peaks between them
 * are summed as complex terms before a level is taken.
 */
#include "widgets/graphs/effects/CVEQModel.h"

#include "memapi/Truncation.h"
#include "widgets/graphs/FilterMath.h"

using namespace FilterMath;
using namespace VEQ;

namespace {

/// The value of kCodeReset that flattens the bands and leaves the rest.
constexpr float kResetGainsOnly = 2;
// Stored as plain gains: -100 dB becomes 0.00001 here, but exactly 0 for kCodeLevelA and
// kCodeLevelB.
constexpr int kOtherLevelCodes[] = {32, 33};
constexpr double kHighestShareOfRate = 0.48;

// A shelf's filter is designed at its other corner, which is taken to lie this many times away.
constexpr double kFirstOrderSpread = 10;
// A second-order slope is twice as steep, so it covers the same gain in half the logarithmic
// distance: about 3.16 times instead of 10.
const double kSecondOrderSpread = std::sqrt(kFirstOrderSpread);

// Moves a corner by a factor on the prewarped scale, so the result stays below half the rate. At
// 44100 Hz, 1000 Hz moved by 10 lands near 8700 Hz, not 10000.
double movedCorner(double f, double fs, double factor)
{
    return fs / std::numbers::pi * std::atan(factor * prewarped(f, fs));
}

} // namespace

CVEQModel::CVEQModel()
{
    // Fills in the values without designing a filter.
    reset(false);
}

void CVEQModel::SetParameter(int code, float value)
{
    // The code indexes m_values below, so it has to be checked first.
    if (code < 0 || code >= kModelCodes)
        return;

    if (code == kCodeLevelA || code == kCodeLevelB)
        m_values[code] = factorOfDb(value);
    else if (std::ranges::count(kOtherLevelCodes, code) > 0)
        m_values[code] = gainOfDb(value);
    else if (code == kCodeReset)
        reset(value == kResetGainsOnly);
    else
        m_values[code] = value;

    for (int band = kLowBand; band <= kHighBand; ++band) {
        const BandCodes own = codesOf(band);
        // The on switch is absent here because totalDb() reads it afresh; switching a band needs
        // no new design.
        if (code == kCodeRedesign || code == kCodeReset || code == own.kind || code == own.gain
            || code == own.q || code == own.frequency) {
            redesign(band);
        }
    }
}

void CVEQModel::reset(bool gainsOnly)
{
    const auto restore = [this](int code) {
        if (code != kNoCode)
            m_values[code] = kDefaults[code];
    };
    for (int band = kLowBand; band <= kHighBand; ++band) {
        const BandCodes own = codesOf(band);
        // The switch is restored before BandOn() is asked below, so in a full reset the default
        // switch decides whether the kind is restored too.
        if (!gainsOnly)
            std::ranges::for_each(std::array{own.on, own.q, own.frequency}, restore);
        restore(own.gain);
        if (BandOn(band))
            restore(own.kind);
    }
    if (!gainsOnly)
        m_values[kCodeLevelA] = m_values[kCodeLevelB] = 1;
}

void CVEQModel::redesign(int band)
{
    if (band == kLowBand) {
        DesignLowBand();
    } else if (band == kHighBand) {
        DesignHighBand();
    } else {
        Peak &peak = m_peaks[band - kFirstPeak];
        peak.section.Design(BandFrequency(band), m_sampleRate, BandQ(band));
        // The weight is what the gain adds to 1. For 6 dB it is 1.995 - 1 = 0.995, and -6 dB gives
        // the same weight with boosts false. At 0 dB the term vanishes.
        peak.weight = gainOfDb(std::abs(BandGain(band))) - 1;
        peak.boosts = BandGain(band) >= 0;
    }
}

void CVEQModel::DesignLowBand()
{
    const double f = BandFrequency(kLowBand);
    const double gain = BandGain(kLowBand);
    const double fs = m_sampleRate;
    switch (BandKind(kLowBand)) {
    case kSecondOrderPass:
        return m_lowCascade.DesignHighPass(2, f, fs);
    case kOnePolePass:
        return m_lowCascade.DesignOnePoleHighPass(f, fs);
    case kFirstOrderShelf:
        return m_lowCascade.DesignLowShelfB(movedCorner(f, fs, kFirstOrderSpread), gain, fs);
    // Any other kind, including the -1 of a band without one, gets the second-order shelf.
    default:
        return m_lowCascade.DesignLowShelf2(movedCorner(f, fs, kSecondOrderSpread), gain, fs);
    }
}

void CVEQModel::DesignHighBand()
{
    const double f = BandFrequency(kHighBand);
    const double gain = BandGain(kHighBand);
    const double fs = m_sampleRate;
    switch (BandKind(kHighBand)) {
    case kSecondOrderPass:
        return m_highCascade.DesignLowPass(2, f, fs);
    case kOnePolePass:
        return m_highCascade.DesignOnePoleLowPass(f, fs);
    case kFirstOrderShelf:
        // A high shelf's other corner lies below the set frequency, hence the reciprocal; the low
        // shelf's lies above.
        return m_highCascade.DesignHighShelf1(movedCorner(f, fs, 1 / kFirstOrderSpread), gain, fs);
    default:
        return m_highCascade.DesignHighShelf2(movedCorner(f, fs, 1 / kSecondOrderSpread), gain, fs);
    }
}

double CVEQModel::ResponseDb(double f, int curve) const
{
    // The tangent in prewarped() grows without bound towards half the rate. At 44100 Hz everything
    // above 21168 Hz reads as that frequency does.
    f = std::min(f, kHighestShareOfRate * m_sampleRate);
    if (curve == kTotal)
        return totalDb(f);
    if (curve == kLowBand)
        return m_lowCascade.ResponseDb(f, m_sampleRate);
    if (curve == kHighBand)
        return m_highCascade.ResponseDb(f, m_sampleRate);
    // Guards the index into m_peaks; an unknown curve is flat at 0 dB.
    if (!isBand(curve))
        return 0;
    const Peak &peak = m_peaks[curve - kFirstPeak];
    return peak.boosts ? peak.section.BoostResponseDb(f, m_sampleRate, peak.weight)
                       : peak.section.CutResponseDb(f, m_sampleRate, peak.weight);
}

// The peaking bands work in parallel: boosts feed forward and cuts feed back.
double CVEQModel::totalDb(double f) const
{
    // Both sums start at 1, the direct signal, so with no peak on the quotient is 0 dB. Two 6 dB
    // boosts whose band-pass terms are both 1 give 1 + 0.995 + 0.995 = 2.99, or 9.5 dB rather than
    // 12.
    std::complex<double> boosts = 1;
    std::complex<double> cuts = 1;
    for (int band = kFirstPeak; band < kHighBand; ++band) {
        const Peak &peak = m_peaks[band - kFirstPeak];
        if (BandOn(band))
            (peak.boosts ? boosts : cuts) += peak.weight * peak.section.BandPass(f, m_sampleRate);
    }

    double level = magnitudeDb(quotient(boosts, cuts));
    for (const int band : {kLowBand, kHighBand}) {
        if (BandOn(band))
            level += ResponseDb(f, band);
    }
    return level;
}

double CVEQModel::valueOr(int code, double missing) const
{
    return code >= 0 && code < kModelCodes ? m_values[code] : missing;
}

short CVEQModel::BandOn(int band) const
{
    // A band without a switch reads as -1, which is not 0 and so counts as on.
    return short(truncatedToInt(valueOr(codesOf(band).on, -1)));
}

double CVEQModel::BandFrequency(int band) const
{
    return valueOr(codesOf(band).frequency, -1);
}

double CVEQModel::BandGain(int band) const
{
    return valueOr(codesOf(band).gain, -1);
}

double CVEQModel::BandQ(int band) const
{
    return valueOr(codesOf(band).q, -1);
}

int CVEQModel::BandKind(int band) const
{
    return truncatedToInt(valueOr(codesOf(band).kind, -1));
}

double CVEQModel::storedValue(int code) const
{
    return valueOr(code, 0);
}
