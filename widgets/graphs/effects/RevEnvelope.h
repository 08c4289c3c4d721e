#pragma once

#include "widgets/Export.h"
#include "widgets/graphs/effects/ReverbFamilies.h"
#include "widgets/graphs/effects/ReverbLayout.h"

#include <array>
#include <vector>

/// The level of one reverb family's impulse response over time, in three frequency bands. It
/// stretches the rise and the decay of the family's reference curve to suit the settings. Times
/// are in milliseconds. One thread at a time.
class CORVEX2_WIDGETS_EXPORT RevEnvelope
{
public:
    /// Starts at the family's reference settings.
    explicit RevEnvelope(int family);

    void SetTimeIndex(int index);
    void SetRoomSize(int size);
    void SetDelay(int delay);
    void setInitialDelayMs(double ms) { m_initialDelayMs = ms; }
    /// In tenths. These two place the knobs; setBandGains() shapes the envelope.
    void setHighRatio(int ratio) { m_highRatio = ratio; }
    void setLowRatio(int ratio) { m_lowRatio = ratio; }
    /// The factors by which the decay of each band is longer than the reverb time.
    void setBandGains(const std::array<double, Reverb::kRows> &gains);

    /// In dB above an amplitude of 1, at \a t after the initial delay.
    double LevelAt(int band, double t) const;
    double reverbTimeMs() const { return m_reverbTimeMs; }

    // Where the knobs stand on the time axis.
    double InitialDelay() const { return m_initialDelayMs; }
    double BreakTime() const { return m_initialDelayMs + m_breakMs; }
    double ReverbEndTime() const { return m_initialDelayMs + m_reverbTimeMs; }
    double RoomSizeTime() const;
    double HighRatioTime() const { return ratioTime(m_highRatio); }
    double LowRatioTime() const { return ratioTime(m_lowRatio); }

    // The value that would put a knob at the time x.
    int TimeIndexAt(double x) const;
    int HighRatioAt(double x) const { return int(HighRatioRealAt(x)); }
    int LowRatioAt(double x) const { return int(LowRatioRealAt(x)); }
    int RoomSizeAt(double x) const { return int(RoomSizeRealAt(x)); }
    int DelayAt(double x) const;
    double HighRatioRealAt(double x) const { return ratioAt(x, Reverb::kHighRatio); }
    double LowRatioRealAt(double x) const { return ratioAt(x, Reverb::kLowRatio); }
    double RoomSizeRealAt(double x) const;

private:
    void BuildCurve();
    double CurveDb(int ms) const;
    void Update();
    double ratioTime(int ratio) const { return m_initialDelayMs + ratio * m_reverbTimeMs / 10; }
    double ratioAt(double x, Reverb::Parameter ratio) const;

    int m_family;
    Reverb::Family m_reference;
    /// The reference curve in dB, one entry to a millisecond.
    std::vector<float> m_curve;
    double m_onsetMs;
    double m_baseRtMs;
    double m_onsetFraction;

    int m_timeIndex;
    int m_roomSize;
    int m_delay;
    int m_highRatio = 10;
    int m_lowRatio = 10;
    double m_initialDelayMs = 0;
    std::array<double, Reverb::kRows> m_gains{1, 1, 1};

    double m_reverbTimeMs = 0;
    double m_breakMs = 0;
    /// Milliseconds of the reference curve that pass in one of the decay.
    std::array<double, Reverb::kRows> m_bandScale{};
};
