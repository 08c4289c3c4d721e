#pragma once

#include "widgets/Export.h"
#include "widgets/graphs/effects/CBiquadCascade.h"
#include "widgets/graphs/effects/RevEnvelope.h"
#include "widgets/graphs/effects/ReverbLayout.h"

#include <array>
#include <span>

/// What the reverb graph shows, in milliseconds and dB: the settings, the envelopes that follow
/// from them, the reverb time across frequency and the response of the input filters. Every
/// setting is held within its range. One thread at a time.
class CORVEX2_WIDGETS_EXPORT RevShape
{
public:
    RevShape();

    /// By Reverb::Parameter. Other numbers are ignored, and read as 0.
    void setValue(int parameter, int value);
    int value(int parameter) const;

    void SetTimeIndex(int value) { setValue(Reverb::kTime, value); }
    void SetDiffusion(int value) { setValue(Reverb::kDiffusion, value); }
    void SetInitialDelay(int value) { setValue(Reverb::kInitialDelay, value); }
    void SetHighPass(int value) { setValue(Reverb::kHighPass, value); }
    void SetLowPass(int value) { setValue(Reverb::kLowPass, value); }
    void SetRoomSize(int value) { setValue(Reverb::kRoomSize, value); }
    void SetHighRatio(int value) { setValue(Reverb::kHighRatio, value); }
    void SetLowRatio(int value) { setValue(Reverb::kLowRatio, value); }
    void SetDelay(int value) { setValue(Reverb::kDelay, value); }
    void SetValue10(int value) { setValue(Reverb::kValue10, value); }
    void SetFamily(int value) { setValue(Reverb::kFamily, value); }
    void SetLowRatioFrequency(int value) { setValue(Reverb::kLowRatioFrequency, value); }

    /// The time that is shown, and the number of points into which it is cut.
    double span() const { return m_span; }
    void setSpan(double ms);
    int points() const { return m_points; }
    void setPoints(int points);

    /// That of the family.
    const RevEnvelope &current() const { return m_envelopes[value(Reverb::kFamily)]; }

    /// Fills \a out, which should have points() entries, with the levels of a row over time.
    void EnvelopePoints(int row, std::span<float> out) const;
    // These two fill `out` evenly on a logarithmic axis from 20 Hz to 20 kHz.
    void FilterPoints(std::span<float> out) const;
    void ReverbTimePoints(std::span<float> out) const;
    /// The time of the point at the envelopes' peak.
    double DelayMarkerTime() const;

private:
    void apply();
    double filterDb(double f) const;
    double ratioGain(double f) const;

    std::array<int, Reverb::kParameterCount> m_values{};
    double m_span = 800;
    int m_points = 1024;
    std::array<RevEnvelope, 3> m_envelopes{RevEnvelope(0), RevEnvelope(1), RevEnvelope(2)};
    CBiquadCascade m_highPassFilter;
    CBiquadCascade m_lowPassFilter;
    CBiquadCascade m_highShelf;
    CBiquadCascade m_lowShelf;
};
