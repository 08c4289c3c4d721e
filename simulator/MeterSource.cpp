/*
 * Derives meter codes from a moment in time and the console's parameters. advanceTo works out the
 * input channels at once and keeps their outputs; the first call to readings for a stream beyond
 * the inputs then takes those outputs through the buses, monitors, cues and effects. Both steps
 * write codes by position into one shared table, from which readings picks a row of channels and
 * adds held peaks. So advanceTo has to come before the readings of a frame.
 */
#include "simulator/MeterSource.h"

#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace Console {

/// A channel's levels in decibels, in the order of the signal.
struct MeterSource::Strip
{
    double preFader;
    double postFader;
    // Equals postFader unless the channel is muted, when it is kSilence.
    double postOn;
};

/// The parameters and streams of one kind of channel.
struct MeterSource::Family
{
    int channels;
    const char *fader;
    // A bit mask of the groups the channel belongs to, tested against m_mutingGroups.
    const char *muteGroups;
    const char *muteSafe;
    const char *reduction;
    /// The five meter points, each at the index after the one before.
    const char *firstPoint;
    /// For buses: where their clip lights are.
    const char *clip = nullptr;
    // The stereo buses share the matrices' clip stream and sit behind them, so theirs starts at
    // kMatrices.
    int firstClipChannel = 0;
};

namespace {

// Finite, so that powers and logarithms of a silent channel stay finite too.
constexpr double kSilence = -200;
constexpr double kGateThreshold = -34;
constexpr double kGateRange = 30;
constexpr int kClipGroup = 24;
constexpr double kLowReferenceLift = 10;
constexpr double kVuAdjustStep = 0.25;
constexpr char kVuAdjust[] = "kBackupEffect/kEffectVUAdjust";
constexpr char kPeakHold[] = "kSetupMeterSetup/kMeterSetupPeakHold";

/// A player: notes that strike and die away, within phrases that swell and fade.
double player(int number, double seconds)
{
    // A fraction that sets this player's timing, loudness and decay: player 1 gets 0.618, player 2
    // gets 0.236.
    const double golden = std::fmod(number * std::numbers::phi, 1.0);
    const double notesPerSecond = 1 + number % 4;
    // Runs from 0 to 1 within each note, so the level drops by 8 + 14 * golden decibels and jumps
    // back at the next strike.
    const double sinceNote = std::fmod(seconds * notesPerSecond + golden, 1.0);
    const double phrase = std::sin(seconds * (0.4 + 0.5 * golden) + number);
    const double flutter = std::sin(seconds * 47 + number * 5);
    // Players 2, 15, 28 and so on can come near -3 + 5 + 0.8 = 2.8 dB and light a clip lamp; the
    // others stay at or below -8 + 5 + 0.8 = -2.2 dB.
    const double loudest = number % 13 == 2 ? -3 : -8 - 12 * golden;
    return loudest + 5 * phrase - (8 + 14 * golden) * sinceNote + 0.8 * flutter;
}

/// How far a compressor turns this level down.
double compression(double decibels, double threshold = -20)
{
    // A ratio of 2 to 1 above the threshold: -10 dB against -20 dB is turned down by 5 dB.
    return std::max(0.0, (decibels - threshold) * 0.5);
}

/// Feeds are dealt out among the buses in turn, and trimmed so that a bus seldom clips.
double sumFor(int bus, int buses, const std::vector<double> &feeds)
{
    double power = 0;
    int count = 0;
    // If there were 16 buses, bus 3 would take feeds 3, 19, 35 and so on. With more buses than
    // feeds the remainder wraps round, so count ends at 1 or more. The list of feeds must not be
    // empty.
    for (int feed = bus % int(feeds.size()); feed < int(feeds.size()); feed += buses, ++count)
        power += std::pow(10.0, feeds[feed] / 10);
    // The mean power plus 5 dB, so a bus is not louder for having more feeds: two at -10 dB give
    // -5 dB.
    return 10 * std::log10(power / count) + 5;
}

int clipCode(double decibels)
{
    return decibels > 0 ? kOver : 0;
}

} // namespace

void MeterSource::advanceTo(double seconds)
{
    m_seconds = seconds;
    // With peak hold off the old peaks are dropped, so that turning it on again starts afresh.
    if (!setting(kPeakHold))
        std::ranges::fill(m_peaks, 0);
    m_unmixedInputs = runInputs();
}

void MeterSource::readMuteMasters()
{
    m_mutingGroups = 0;
    // Group n becomes bit n: masters 0 and 2 on give 5.
    for (int group = 0; group < kMuteGroups; ++group)
        m_mutingGroups |= (setting("kSceneMuteMaster", group) != 0) << group;
}

void MeterSource::runOutputs(const std::vector<double> &inputs)
{
    // Read again, because the buses may be worked out some time after the inputs.
    readMuteMasters();
    static constexpr Family kMixFamily = {kMixes,
                                          "kMixFader",
                                          "kMixGroup",
                                          "kMuteSafeMix",
                                          "kMeterMixRaw/kMeterOutCompGR",
                                          "kMeterMixRaw/kMeterOutPreEQ",
                                          "kMeterSigmaClip/kMeterMix"};
    static constexpr Family kMatrixFamily = {kMatrices,
                                             "kMatrixFader",
                                             "kMatrixGroup",
                                             "kMuteSafeMatrix",
                                             "kMeterMatrixRaw/kMeterOutCompGR",
                                             "kMeterMatrixRaw/kMeterOutPreEQ",
                                             "kMeterSigmaClip/kMeterMatrix_Stereo"};
    static constexpr Family kStereoFamily = {kStereos,
                                             "kStereoFader",
                                             "kStereoGroup",
                                             "kMuteSafeStereo",
                                             "kMeterStereoRaw/kMeterOutCompGR",
                                             "kMeterStereoRaw/kMeterOutPreEQ",
                                             "kMeterSigmaClip/kMeterMatrix_Stereo",
                                             kMatrices};

    // The mixes come first, as they feed the matrices here and the effects below.
    const std::vector<double> mixes = runBuses(kMixFamily, inputs);
    runBuses(kMatrixFamily, mixes);
    const std::vector<double> stereos = runBuses(kStereoFamily, inputs);

    for (int side = 0; side < kMonitors; ++side) {
        // The first two monitor channels follow the first stereo pair; a further one gets the
        // louder side less 6 dB.
        const int code = levelCode(side < 2 ? stereos[side] : std::max(stereos[0], stereos[1]) - 6);
        put("kMeterMonitorRaw/kMeterMonPreDelay", side, code);
        put("kMeterMonitorRaw/kMeterMonPostDelay", side, code);
    }
    for (int side = 0; side < kCues; ++side) {
        // Cues take the stereo channels after the first two, so kStereos must be at least 2 +
        // kCues.
        put("kMeterCueRaw/kMeterCuePreDelay", side, levelCode(stereos[2 + side]));
        put("kMeterCueRaw/kMeterCuePostDelay", side, levelCode(stereos[2 + side]));
    }
    for (int unit = 0; unit < kEffectUnits; ++unit)
        runEffect(unit, mixes);
}

std::vector<double> MeterSource::runInputs()
{
    static constexpr Family kFamily = {kInputs,
                                       "kInputFader",
                                       "kInputMute",
                                       "kMuteSafeInput",
                                       "kMeterInputRaw/kMeterInCompGR",
                                       "kMeterInputRaw/kMeterInPreAtt"};
    // The input clip lights are spread over three streams of 24 channels, so the family names no
    // clip stream: channel 30 is channel 6 of the second.
    static constexpr const char *kClips[] = {"kMeterSigmaClip/kMeterInput1_24",
                                             "kMeterSigmaClip/kMeterInput25_48",
                                             "kMeterSigmaClip/kMeterStIn_FxRtn"};
    readMuteMasters();
    std::vector<double> outputs;
    for (int channel = 0; channel < kInputs; ++channel) {
        const int source = m_state.value({kInputPatchElement, 0, channel});
        // Source 0 is silent, and inputs patched to the same source show the same player.
        const double level = source == 0 ? kSilence : player(source, m_seconds);
        // The gate takes off 3 dB for each decibel below the threshold: -38 dB loses 12 dB, and
        // from -44 dB down the loss is the full 30.
        const double gating = std::clamp(3 * (kGateThreshold - level), 0.0, kGateRange);
        const Strip strip = runStrip(kFamily, channel, level - gating);

        putLevels(kFamily.firstPoint, channel,
                  {level, level, strip.preFader, strip.postFader, strip.postOn});
        put("kMeterInputRaw/kMeterInGateGR", channel, levelCode(-gating));
        // Clipping is judged ahead of the mute, so a muted channel can still light its lamp.
        put(kClips[channel / kClipGroup], channel % kClipGroup,
            clipCode(std::max(level, strip.postFader)));
        outputs.push_back(strip.postOn);
    }
    return outputs;
}

std::vector<double> MeterSource::runBuses(const Family &family, const std::vector<double> &feeds)
{
    std::vector<double> outputs;
    for (int bus = 0; bus < family.channels; ++bus) {
        const double level = sumFor(bus, family.channels, feeds);
        const Strip strip = runStrip(family, bus, level);

        // Buses have no gate, so the second point is already behind the compressor, and the last
        // two are alike.
        putLevels(family.firstPoint, bus,
                  {level, strip.preFader, strip.postFader, strip.postOn, strip.postOn});
        put(family.clip, family.firstClipChannel + bus, clipCode(std::max(level, strip.postFader)));
        outputs.push_back(strip.postOn);
    }
    return outputs;
}

// Shared by inputs and buses. It needs readMuteMasters to have run, and besides returning the
// levels it writes the channel's gain reduction.
MeterSource::Strip MeterSource::runStrip(const Family &family, int channel, double decibels)
{
    // One muting group in common is enough, unless the channel is mute safe.
    const bool muted = (setting(family.muteGroups, channel) & m_mutingGroups) != 0
                       && !setting(family.muteSafe, channel);

    const double reduction = compression(decibels);
    put(family.reduction, channel, levelCode(-reduction));
    // An input of -10 dB is compressed by 5 dB, so it is -15 dB before the fader and -20 dB behind
    // a fader at -5 dB.
    const double postFader = decibels - reduction + faderDecibels(setting(family.fader, channel));
    return {decibels - reduction, postFader, muted ? kSilence : postFader};
}

void MeterSource::runEffect(int unit, const std::vector<double> &mixes)
{
    // A unit beyond the active count is fed silence, so its meters fall rather than keep their
    // last codes.
    const bool active = unit < setting("kNumActiveFx");
    const bool bypassed = setting("kEffect/kEffectBypass", unit);
    const EffectType &type = effectType(m_state.value({kEffectElement, kEffectTypeIndex, unit}));
    const auto putNumbered = [&](const char *first, int number, int code) {
        const Address address = addressOf(first, unit);
        m_codes[m_map.position(address.atIndex(address.index + number))] = code;
    };
    const auto reductionCode = [&](double reduction) {
        return type.addOn ? risingReductionCode(reduction) : levelCode(-reduction);
    };

    for (int side = 0; side < 2; ++side) {
        // Unless a mix feeds it, a unit has a player of its own, so that it is never dead.
        const int feed = m_state.value({kEffectSourceMirror, side, unit});
        const bool fromMix = feed > 0 && feed <= kMixes;
        // Mixes are numbered from 1 here. The second side of a player runs 40 ms ahead, so that
        // the two sides differ.
        const double fed =
            fromMix ? mixes[feed - 1] : player(kInputs + unit, m_seconds + side * 0.04);
        const double in = active ? fed : kSilence;
        // A feed of -10 dB is turned down by 10 dB on the meter, and half of that is taken off the
        // output, which is -15 dB.
        const double reduction = bypassed ? 0 : compression(in, -30);
        const double out = in - reduction / 2;

        putNumbered("kMeterEffectRaw/kMeterFxInL", side, levelCode(in));
        putNumbered("kMeterEffectRaw/kMeterFxOutL", side, levelCode(out));
        putNumbered("kMeterEffectRaw/kMeterGR1", side, reductionCode(reduction));
        // Pairs and sides interleave: side 1 of pair 2 is written at offset 5.
        for (int pair = 0; const double level : faceLevels(unit, type, in, out))
            putNumbered("kMeterEffectRaw/kMeterVU1", 2 * pair++ + side, levelCode(level));
        putNumbered("kMeterEffectRaw/kMeterGR3", 0, reductionCode(reduction / 2));
    }
}

std::array<double, 3> MeterSource::faceLevels(int unit, const EffectType &type, double in,
                                              double out)
{
    // A VU needle reads 0 at -6 dB; the lift moves that reference down.
    if (qstrcmp(type.addOn, "SPOOLET") == 0) {
        const double lift = kVuAdjustStep * setting(kVuAdjust, unit);
        // An adjustment of 8 steps lifts the first pair by 2 dB and leaves the other two alone.
        return {(setting("kBackupEffect/kEffectVUType", unit) ? in : out) + lift, out, in};
    }
    // qstrcmp accepts null, so a type without an add-on goes on to the plain levels.
    if (qstrcmp(type.addOn, "KLAMP436S") == 0)
        return {out, out + kLowReferenceLift, in};
    return {in, out, in};
}

std::vector<Reading> MeterSource::readings(Address stream)
{
    if (stream == addressOf("kSetupLocTimeMMC", 0))
        return {timeCode()};

    const Address firstBusClip = addressOf("kMeterSigmaClip/kMeterMix", 0);
    // The input clip streams share an element with the bus ones and are told apart by coming
    // earlier in address order.
    const bool isInput = stream.element == addressOf("kMeterInputRaw/kMeterInPreAtt", 0).element
                         || (stream.element == firstBusClip.element && stream < firstBusClip);
    // Emptying the list marks the buses as done, so a frame with many bus streams runs them once.
    if (!isInput && !m_unmixedInputs.empty())
        runOutputs(std::exchange(m_unmixedInputs, {}));

    const bool holds = setting(kPeakHold);
    const int channels = m_map.channelCount(stream.element);
    std::vector<Reading> all;
    all.reserve(channels);
    for (int channel = 0; channel < channels; ++channel) {
        const int position = m_map.position(stream.onChannel(channel));
        const int level = m_codes[position];
        // Peaks grow only for streams that are read, so a level that passes between two reads is
        // not held.
        if (holds)
            m_peaks[position] = std::max(m_peaks[position], level);
        all.push_back(meterReading(level, holds ? m_peaks[position] : level));
    }
    return all;
}

Reading MeterSource::timeCode()
{
    constexpr std::array kFramesPerSecond = {30, 30, 30, 30, 25, 24};
    const int rate = kFramesPerSecond.at(setting("kSetupTCEventParams/kTCEventFrameRate"));
    const auto whole = qint64(m_seconds);
    // At 3725.5 s and 30 frames a second this gives 1, 2, 5 and 15. The hours start again at 24.
    return {quint8(whole / 3600 % 24), quint8(whole / 60 % 60), quint8(whole % 60),
            quint8((m_seconds - double(whole)) * rate)};
}

void MeterSource::put(const char *stream, int channel, int code)
{
    m_codes[m_map.position(addressOf(stream, channel))] = code;
}

void MeterSource::putLevels(const char *firstStream, int channel,
                            std::initializer_list<double> decibels)
{
    Address stream = addressOf(firstStream, channel);
    // Points in a row often show the same level.
    std::optional<double> last;
    int code = 0;
    for (const double level : decibels) {
        // An empty optional differs from any level, so the first one is always converted.
        if (level != last)
            code = levelCode(*(last = level));
        m_codes[m_map.position(stream)] = code;
        ++stream.index;
    }
}

Address MeterSource::addressOf(const char *name, int channel)
{
    // The pointer is the key, so pass literals: a reused buffer would find the address of an
    // earlier name.
    const auto [entry, isNew] = m_addresses.try_emplace(name);
    if (isNew)
        entry->second = m_map.at(name);
    return entry->second.onChannel(channel);
}

int MeterSource::setting(const char *name, int channel)
{
    return m_state.value(addressOf(name, channel));
}

} // namespace Console
