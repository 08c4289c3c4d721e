/*
 * Holds the reverb settings and derives the graph's curves from them. Each accepted setting is
 * bounded and stored, after which apply() redesigns the filters and updates the envelope of the
 * current family. The point functions are const and sample that state over the span or across
 * frequency. The two shelves are not audio filters here: their response is the factor by which the
 * reverb time changes with frequency.
 */
#include "widgets/graphs/effects/RevShape.h"

#include "widgets/graphs/FilterMath.h"
#include "widgets/graphs/effects/ReverbUnits.h"

#include <algorithm>
#include <cmath>

using namespace Reverb;

namespace {

/// The level of an amplitude of 1, the least of a 16-bit signal.
constexpr double kQuietestDb = -96;
constexpr double kHighRatioHz = 4000;
constexpr int kShortestRisePoints = 3;

bool isParameter(int number)
{
    return number >= 0 && number < kParameterCount;
}

double ratioDb(int tenths)
{
    // 10 tenths are 0 dB and 5 are about -6 dB. The ratio has to be above 0 for the logarithm to
    // be finite.
    return 20 * std::log10(tenths / 10.0);
}

void fillByFrequency(std::span<float> out, const auto &valueAt)
{
    const int count = int(out.size());
    // The top frequency belongs to position count, so the last entry falls one step short of it.
    for (int i = 0; i < count; ++i)
        out[i] = float(valueAt(UnscaleLog(i, kLowestHz, kHighestHz, 0, count)));
}

} // namespace

RevShape::RevShape()
{
    // Has to come before apply(), which reads the settings.
    std::ranges::transform(kRanges, m_values.begin(), &Range::minimum);
    apply();
}

int RevShape::value(int parameter) const
{
    return isParameter(parameter) ? m_values[parameter] : 0;
}

void RevShape::setValue(int parameter, int value)
{
    if (isParameter(parameter)) {
        m_values[parameter] = kRanges[parameter].bound(value);
        apply();
    }
}

void RevShape::setSpan(double ms)
{
    // With at least 1 ms and one point, the step between points stays above 0, as the divisions by
    // it need.
    m_span = std::max(1.0, ms);
}

void RevShape::setPoints(int points)
{
    m_points = std::max(1, points);
}

// So cheap that no setting needs to know which parts depend on it.
void RevShape::apply()
{
    m_highPassFilter.DesignOnePoleHighPass(HighPassHz(value(kHighPass)), kSampleRate);
    m_lowPassFilter.DesignOnePoleLowPass(LowPassHz(value(kLowPass)), kSampleRate);
    m_highShelf.DesignHighShelf1(kHighRatioHz, ratioDb(value(kHighRatio)), kSampleRate);
    m_lowShelf.DesignLowShelfA(LowRatioHz(value(kLowRatioFrequency)), ratioDb(value(kLowRatio)),
                               kSampleRate);

    std::array<double, kRows> gains{};
    // ratioGain() reads the shelves, so they have to be designed by now.
    std::ranges::transform(kRowFrequencies, gains.begin(), [this](int f) { return ratioGain(f); });

    // The other two envelopes keep older settings until their family is chosen, which runs apply()
    // again.
    RevEnvelope &envelope = m_envelopes[value(kFamily)];
    envelope.SetTimeIndex(value(kTime));
    envelope.setInitialDelayMs(DelayMs(value(kInitialDelay)));
    envelope.SetRoomSize(value(kRoomSize));
    envelope.SetDelay(value(kDelay));
    envelope.setHighRatio(value(kHighRatio));
    envelope.setLowRatio(value(kLowRatio));
    envelope.setBandGains(gains);
}

double RevShape::filterDb(double f) const
{
    return m_lowPassFilter.ResponseDb(f, kSampleRate) + m_highPassFilter.ResponseDb(f, kSampleRate);
}

double RevShape::ratioGain(double f) const
{
    return FilterMath::factorOfDb(m_highShelf.ResponseDb(f, kSampleRate)
                                  + m_lowShelf.ResponseDb(f, kSampleRate));
}

void RevShape::EnvelopePoints(int row, std::span<float> out) const
{
    const RevEnvelope &envelope = current();
    // At 800 ms and 1024 points the step is 0.78125 ms. A break at 100.5 ms gives a shift of 0.5,
    // so point 128, at 100 ms, samples the peak exactly.
    const double step = m_span / m_points;
    // Shifted so that one point falls on the peak, which would otherwise flicker with the zoom.
    const double shift = std::fmod(envelope.BreakTime(), step);
    const double floor = kQuietestDb + filterDb(kRowFrequencies[std::clamp(row, 0, kRows - 1)]);
    for (int i = 0; i < int(out.size()); ++i) {
        // The unshifted time decides where the envelope begins, so points before the initial delay
        // stay on the floor.
        const double t = i * step - envelope.InitialDelay();
        out[i] = float(floor + (t >= 0 ? std::max(0.0, envelope.LevelAt(row, t + shift)) : 0));
    }
}

void RevShape::FilterPoints(std::span<float> out) const
{
    fillByFrequency(out, [this](double f) { return std::max(filterDb(f), kQuietestDb); });
}

void RevShape::ReverbTimePoints(std::span<float> out) const
{
    fillByFrequency(out, [this](double f) {
        return current().InitialDelay() + ratioGain(f) * current().reverbTimeMs();
    });
}

double RevShape::DelayMarkerTime() const
{
    const double step = m_span / m_points;
    // Counts in whole points, like EnvelopePoints(), so the marker meets the drawn peak. It stays
    // at least three points after the initial delay, however short the rise.
    return step
           * std::max(std::trunc(current().InitialDelay() / step) + kShortestRisePoints,
                      std::trunc(current().BreakTime() / step));
}
