/*
 * Models how loud a reverb is over time by warping a fixed reference curve. The curve is built
 * once for the family, and each change of time, room, delay or band gains makes Update() work out
 * new stretch factors. LevelAt() then maps a time back onto the reference curve and interpolates
 * there. The functions ending in At invert the knob positions, so both directions have to change
 * together.
 */
#include "widgets/graphs/effects/RevEnvelope.h"

#include "memapi/Truncation.h"
#include "widgets/graphs/effects/ReverbUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Reverb;

namespace {

// Turns an exponent of e into decibels: a factor of e is about 8.69 dB.
constexpr double kDbPerNeper = 20 / std::numbers::ln10;
/// The delay's 63 steps lengthen the rise 16 times.
constexpr double kDelayStep = 4 * std::numbers::ln2 / kRanges[kDelay].maximum;
// Keeps 1 - riseShare at 0.6 or more, so the divisor in Update() cannot reach 0.
constexpr double kLongestRiseShare = 0.4;
// Stands in for a band gain of 0, which would otherwise be a division by 0.
constexpr double kLeastGain = 1e-5;

constexpr double millisecondsOf(double samples)
{
    return samples / kSampleRate * 1000;
}

} // namespace

// The initialisers build on one another in the order in which the header declares the fields, so
// that order matters. The hall's 8199 onset samples make about 186 ms.
RevEnvelope::RevEnvelope(int family)
    : m_family(kRanges[kFamily].bound(family)), m_reference(Reverb::family(m_family)),
      m_onsetMs(millisecondsOf(m_reference.onset.samples)),
      m_baseRtMs(ReverbTime(m_family, referenceRoom(m_family), m_reference.referenceTime) * 1000),
      m_onsetFraction(m_onsetMs / m_baseRtMs), m_timeIndex(m_reference.referenceTime),
      m_roomSize(referenceRoom(m_family)), m_delay(m_reference.referenceDelay)
{
    BuildCurve();
    Update();
}

void RevEnvelope::BuildCurve()
{
    const int samples =
        m_reference.onset.samples + int(m_reference.segments.size()) * kSegmentSamples;
    // Rounding down keeps the last entry inside the last segment. The hall has 8199 + 19 * 4000 =
    // 84199 samples, which gives 1909 entries.
    m_curve.resize(int(millisecondsOf(samples)));
    for (int ms = 1; ms < int(m_curve.size()); ++ms)
        m_curve[ms] = float(CurveDb(ms));
    // The amplitude at 0 has no level.
    m_curve[0] = m_curve[1] - (m_curve[2] - m_curve[1]);
}

double RevEnvelope::CurveDb(int ms) const
{
    const int sample = int(ms * kSampleRate / 1000);
    const int decayed = sample - m_reference.onset.samples;
    if (decayed < 0)
        return 20 * std::log10(sample * m_reference.onset.slope);
    // For the hall at 300 ms, sample 13230 is 5031 past the onset: segment 1, 1031 samples in, or
    // about 83.1 dB.
    const DecaySegment &segment = m_reference.segments[decayed / kSegmentSamples];
    return 20 * std::log10(segment.amplitude * std::exp(decayed % kSegmentSamples * segment.rate));
}

void RevEnvelope::SetTimeIndex(int index)
{
    m_timeIndex = kRanges[kTime].bound(index);
    Update();
}

void RevEnvelope::SetRoomSize(int size)
{
    m_roomSize = kRanges[kRoomSize].bound(size);
    Update();
}

void RevEnvelope::SetDelay(int delay)
{
    m_delay = kRanges[kDelay].bound(delay);
    Update();
}

void RevEnvelope::setBandGains(const std::array<double, kRows> &gains)
{
    m_gains = gains;
    Update();
}

void RevEnvelope::Update()
{
    m_reverbTimeMs = std::round(ReverbTime(m_family, m_roomSize, m_timeIndex) * 1000);
    const double riseShare =
        std::min(std::exp((m_delay - m_reference.referenceDelay) * kDelayStep) * m_onsetFraction,
                 kLongestRiseShare);
    m_breakMs = m_reverbTimeMs * riseShare;

    // Fits the reference decay into what the rise leaves of the reverb time. With a base of 2000
    // ms, both shares 0.1 and a reverb time of 4000 ms, the scale is 0.5: 3600 ms of decay cover
    // 1800 of the reference.
    const double decayScale = m_baseRtMs / m_reverbTimeMs * (1 - m_onsetFraction) / (1 - riseShare);
    for (int band = 0; band < kRows; ++band)
        m_bandScale[band] = decayScale / std::max(m_gains[band], kLeastGain);
}

double RevEnvelope::LevelAt(int band, double t) const
{
    const double at =
        t > m_breakMs ? m_onsetMs + (t - m_breakMs) * m_bandScale[std::clamp(band, 0, kRows - 1)]
                      : std::max(0.0, t) * m_onsetMs / m_breakMs;
    const int length = int(m_curve.size());
    // Past the curve's end the last segment's slope goes on, about -0.01 dB per millisecond for
    // the hall.
    if (at > length) {
        const double finalRate = m_reference.segments.back().rate * kSampleRate / 1000;
        return m_curve.back() + (at - length) * finalRate * kDbPerNeper;
    }
    const int before = int(at);
    return std::lerp(double(m_curve[std::min(before, length - 1)]),
                     double(m_curve[std::min(before + 1, length - 1)]), at - before);
}

double RevEnvelope::RoomSizeTime() const
{
    // Uses the family's reference time, not the current one, so this knob stays put when the
    // reverb time changes.
    return m_initialDelayMs + ReverbTime(m_family, m_roomSize, m_reference.referenceTime) * 1000;
}

int RevEnvelope::TimeIndexAt(double x) const
{
    return nearestTimeIndex((x - m_initialDelayMs) / roomFactor(m_family, m_roomSize) / 1000);
}

double RevEnvelope::ratioAt(double x, Parameter ratio) const
{
    return std::clamp<double>((x - m_initialDelayMs) * 10 / m_reverbTimeMs, kRanges[ratio].minimum,
                              kRanges[ratio].maximum);
}

double RevEnvelope::RoomSizeRealAt(double x) const
{
    return roomSizeOfFactor(m_family, (x - m_initialDelayMs) / m_baseRtMs);
}

int RevEnvelope::DelayAt(double x) const
{
    const double stretch = (x - m_initialDelayMs) / m_reverbTimeMs / m_onsetFraction;
    // At or before the initial delay there is no logarithm to take.
    if (stretch <= 0)
        return 0;
    // Inverts the exponential in Update(); 0.5 rounds to the nearest step. For the plate, whose
    // reference is 0, a stretch of 2 gives 15.75 + 0.5, so 16.
    return kRanges[kDelay].bound(
        truncatedToInt(std::log(stretch) / kDelayStep + m_reference.referenceDelay + 0.5));
}
