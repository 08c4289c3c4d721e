#pragma once

#include "widgets/Export.h"
#include "widgets/graphs/effects/CBiquadCascade.h"
#include "widgets/graphs/effects/CPeakingSection.h"
#include "widgets/graphs/effects/VEQTables.h"

#include <array>

/// The six bands of an effect unit's equaliser, and their response. Values are set by the model
/// codes of VEQTables.h, in Hz and dB. A band's filter is designed when one of its values is set.
/// One thread at a time.
class CORVEX2_WIDGETS_EXPORT CVEQModel
{
public:
    CVEQModel();

    /// An unknown code is ignored.
    void SetParameter(int code, float value);
    /// Designs nothing: send the values again afterwards.
    void SetSampleRate(double fs) { m_sampleRate = fs; }
    double sampleRate() const { return m_sampleRate; }

    /// Of one band, even when it is off, or for VEQ::kTotal of all that are on.
    double ResponseDb(double f, int curve) const;

    // Each gives -1 for a band that has no such value.
    short BandOn(int band) const;
    double BandFrequency(int band) const;
    double BandGain(int band) const;
    double BandQ(int band) const;
    int BandKind(int band) const;

    /// The value of a code that belongs to no band; levels are kept as linear factors.
    double storedValue(int code) const;

private:
    double valueOr(int code, double missing) const;
    void reset(bool gainsOnly);
    void redesign(int band);
    void DesignLowBand();
    void DesignHighBand();
    double totalDb(double f) const;

    /// A peaking band, with the weight of its band-pass term.
    struct Peak
    {
        CPeakingSection section;
        double weight = 0;
        bool boosts = true;
    };
    static constexpr int kFirstPeak = VEQ::kLowBand + 1;

    double m_sampleRate = 44100;
    std::array<double, VEQ::kModelCodes> m_values{};
    CBiquadCascade m_lowCascade;
    std::array<Peak, VEQ::kHighBand - kFirstPeak> m_peaks;
    CBiquadCascade m_highCascade;
};
