#include "console/parameters/EffectCatalogue.h"

namespace Console {

namespace {

using Law = ValueForm::Law;

// Every unit has two characters, because the add-on effects' displays cut two off.

constexpr ValueForm decibels(int lowest, int highest, int initial = 0)
{
    return {.maximum = (highest - lowest) * 10,
            .initial = (initial - lowest) * 10,
            .origin = double(lowest),
            .step = 0.1,
            .decimals = 1,
            .unit = "dB"};
}

constexpr ValueForm milliseconds(int shortest, int longest, int initial)
{
    return {.minimum = shortest, .maximum = longest, .initial = initial, .unit = "ms"};
}

constexpr ValueForm percent(int initial)
{
    return {.maximum = 100, .initial = initial, .unit = " %"};
}

constexpr ValueForm geometric(double origin, double step, int maximum, int initial,
                              const char *unit)
{
    return {.maximum = maximum,
            .initial = initial,
            .law = Law::Geometric,
            .origin = origin,
            .step = step,
            .unit = unit};
}

/// Forty steps to a decade: 4 is 20 Hz, 72 is 1 kHz and 124 is 20 kHz.
constexpr ValueForm frequency(int initial)
{
    ValueForm form = geometric(15.848932, 1.0592537, 124, initial, "Hz");
    form.minimum = 4;
    return form;
}

constexpr ValueForm tenths(int maximum, int initial)
{
    return {.maximum = maximum, .initial = initial, .origin = 0.1, .step = 0.1, .decimals = 1};
}

constexpr double kSixthOctave = 1.122018;
constexpr ValueForm kShortDelay = {.maximum = 1250, .step = 0.1, .decimals = 1, .unit = "ms"};
constexpr ValueForm kFeedback = {.maximum = 198, .initial = 129, .origin = -99, .unit = " %"};
constexpr ValueForm kRate = geometric(0.05, 1.0691, 100, 45, "Hz");
constexpr ValueForm kWave = choiceOf("SINE;TRI");
constexpr ValueForm kSemitones = {.maximum = 48, .initial = 24, .origin = -24};
constexpr ValueForm kCents = {.maximum = 100, .initial = 50, .origin = -50};
constexpr ValueForm kGain = decibels(-18, 18);
constexpr ValueForm kQ = geometric(0.5, 1.035265, 100, 20, "");
constexpr ValueForm kOn = kSwitch.startingAt(1);
constexpr ValueForm kThreshold = decibels(-60, 0, -18);
constexpr ValueForm kAttack = milliseconds(0, 120, 10);
constexpr ValueForm kRelease = milliseconds(5, 1000, 120);
constexpr ValueForm kRatio = geometric(1, 1.0617459, 50, 23, ":1");
constexpr ValueForm kKnee = choiceOf("SOFT;MEDIUM;HARD").startingAt(1);
constexpr ValueForm kDeck = choiceOf("Swiss 70;Swiss 78;Swiss 85;America 70");

constexpr EffectParameter kReverb[] = {
    {"TIME", geometric(0.3, 1.069, 69, 31, " s")},
    {"INI DLY", kShortDelay.startingAt(200)},
    {"HI RATIO", tenths(9, 6)},
    {"LO RATIO", tenths(13, 9)},
    {"DIFF", upTo(10).startingAt(8)},
    {"SIZE", upTo(31).startingAt(20)},
    {"DECAY", upTo(63).startingAt(32)},
    {"LO FREQ", geometric(22.387, kSixthOctave, 58, 31, "Hz")},
    {"HPF", geometric(19.953, kSixthOctave, 52, 0, "Hz")},
    {"LPF", geometric(1000, kSixthOctave, 26, 20, "Hz")},
};

constexpr EffectParameter kReflections[] = {
    {"PATTERN", choiceOf("HALL;RANDOM;REVERSE;PLATE")},
    {"SIZE", tenths(199, 29)},
    {"LIVENESS", upTo(10).startingAt(5)},
    {"INI DLY", kShortDelay.startingAt(50)},
    {"DENSITY", percent(80)},
    {"HPF", frequency(4)},
    {"LPF", frequency(112)},
};

constexpr EffectParameter kDelay[] = {
    {"DELAY L", milliseconds(0, 1350, 250)},
    {"DELAY R", milliseconds(0, 1350, 375)},
    {"FEEDBK", kFeedback},
    {"HI RATIO", tenths(9, 7)},
    {"HPF", frequency(4)},
    {"LPF", frequency(112)},
    {"SYNC", kSwitch},
    {"NOTE", choiceOf("1/16;1/8;1/8.;1/4;1/4.;1/2;1/1").startingAt(3)},
};

constexpr EffectParameter kModulation[] = {
    {"RATE", kRate},       {"DEPTH", percent(50)}, {"DELAY", kShortDelay.startingAt(80)},
    {"FEEDBK", kFeedback}, {"WAVE", kWave},        {"SYNC", kSwitch},
};

constexpr EffectParameter kPitch[] = {
    {"PITCH 1", kSemitones}, {"FINE 1", kCents}, {"DELAY 1", kShortDelay},
    {"PITCH 2", kSemitones}, {"FINE 2", kCents}, {"DELAY 2", kShortDelay},
};

constexpr EffectParameter kFilter[] = {
    {"TYPE", choiceOf("LPF;HPF;BPF")}, {"FREQ", frequency(72)},
    {"RESO", upTo(20).startingAt(6)},  {"DEPTH", percent(50)},
    {"LEVEL", decibels(-12, 12)},
};

constexpr EffectParameter kDrive[] = {
    {"DRIVE", percent(40)},       {"BASS", kGain}, {"MIDDLE", kGain}, {"TREBLE", kGain},
    {"LEVEL", decibels(-12, 12)},
};

constexpr EffectParameter kFreeze[] = {
    {"REC MODE", choiceOf("MANUAL;INPUT")}, {"TRIGGER", kThreshold},
    {"PLAY", choiceOf("MOMENT;LOOP")},      {"START", milliseconds(0, 5000, 0)},
    {"END", milliseconds(0, 5000, 5000)},   {"PITCH", kSemitones},
};

// A row of the page for each band; the last three parameters are the solo keys.
constexpr EffectParameter kMultiband[] = {
    {"L THRESH", kThreshold},
    {"L RATIO", kRatio},
    {"L ATTACK", kAttack},
    {"L REL", kRelease},
    {"L GAIN", kGain},
    {},
    {},
    {},
    {"M THRESH", kThreshold},
    {"M RATIO", kRatio},
    {"M ATTACK", kAttack},
    {"M REL", kRelease},
    {"M GAIN", kGain},
    {},
    {},
    {},
    {"H THRESH", kThreshold},
    {"H RATIO", kRatio},
    {"H ATTACK", kAttack},
    {"H REL", kRelease},
    {"H GAIN", kGain},
    {},
    {},
    {},
    {"L-M FREQ", frequency(44)},
    {"M-H FREQ", frequency(88)},
    {"OUTPUT", kGain},
    {},
    {},
    {.form = kSwitch},
    {.form = kSwitch},
    {.form = kSwitch},
};

constexpr EffectParameter kStereoLimiter[] = {
    {"INPUT", kGain},      {"RATIO", choiceOf("2:1;4:1;8:1;12:1;20:1").startingAt(1)},
    {"ATTACK", kAttack},   {"RELEASE", kRelease},
    {"OUTPUT", kGain},     {"MAKE UP", kSwitch},
    {"SIDE HPF", kSwitch},
};

constexpr EffectParameter kStereoCompressor[] = {
    {"THRESH", kThreshold}, {"KNEE", kKnee},   {"ATTACK", kAttack},
    {"RELEASE", kRelease},  {"RATIO", kRatio}, {"OUTPUT", kGain},
};

constexpr EffectParameter kDualCompressor[] = {
    {"THRESH 1", kThreshold}, {"KNEE 1", kKnee},   {"ATTACK 1", kAttack},    {"REL 1", kRelease},
    {"RATIO 1", kRatio},      {"OUTPUT 1", kGain}, {"THRESH 2", kThreshold}, {"KNEE 2", kKnee},
    {"ATTACK 2", kAttack},    {"REL 2", kRelease}, {"RATIO 2", kRatio},      {"OUTPUT 2", kGain},
    {"LINK", kSwitch},
};

constexpr EffectParameter kTapeDeck[] = {
    {"REC DECK", kDeck},           {"REC LVL", kGain},         {"REC HI", decibels(-6, 6)},
    {"BIAS", decibels(-3, 3)},     {"PB DECK", kDeck},         {"PB LVL", kGain},
    {"PB HI", decibels(-6, 6)},    {"PB LO", decibels(-6, 6)}, {"SPEED", choiceOf("15ips;30ips")},
    {"TAPE", choiceOf("OLD;NEW")}, {"MAKE UP", kSwitch},
};

// The last parameter is the drive and clean pair of keys.
constexpr EffectParameter kEqualizer[] = {
    {"LO TYPE", choiceOf("HPF 1;HPF 2;SHELF 1;SHELF 2").startingAt(2)},
    {"LO FREQ", frequency(32)},
    {"LO GAIN", kGain},
    {"LO SW", kOn},
    {"Q 1", kQ},
    {"FREQ 1", frequency(44)},
    {"GAIN 1", kGain},
    {"SW 1", kOn},
    {"Q 2", kQ},
    {"FREQ 2", frequency(56)},
    {"GAIN 2", kGain},
    {"SW 2", kOn},
    {"Q 3", kQ},
    {"FREQ 3", frequency(68)},
    {"GAIN 3", kGain},
    {"SW 3", kOn},
    {"Q 4", kQ},
    {"FREQ 4", frequency(80)},
    {"GAIN 4", kGain},
    {"SW 4", kOn},
    {"HI TYPE", choiceOf("LPF 1;LPF 2;SHELF 1;SHELF 2").startingAt(2)},
    {"HI FREQ", frequency(92)},
    {"HI GAIN", kGain},
    {"HI SW", kOn},
    {"INPUT", kGain},
    {"OUTPUT", kGain},
    {.form = kSwitch},
};

constexpr EffectParameter kDeEsser[] = {
    {"THRESH 1", kThreshold}, {"FREQ 1", frequency(104)}, {"Q 1", kQ},
    {"THRESH 2", kThreshold}, {"FREQ 2", frequency(104)}, {"Q 2", kQ},
};

constexpr const char *kMonoIn = "MONO IN";

// Sessions and the console know a type by its place here.
constexpr EffectType kTypes[] = {
    {"Hall", kReverb, 0, kMonoIn},
    {"Room", kReverb, 0, kMonoIn},
    {"Stage", kReverb, 0, kMonoIn},
    {"Plate", kReverb, 0, kMonoIn},
    {"Reflections", kReflections, 0, kMonoIn},
    {"Gated Room", kReflections, 0, kMonoIn},
    {"Backwards", kReflections, 0, kMonoIn},
    {"Slap Delay", kDelay, kHasTempo, kMonoIn},
    {"Twin Delay", kDelay, kHasTempo},
    {"Drift Delay", kDelay, kHasTempo, kMonoIn},
    {"Ping Pong", kDelay, kHasTempo, kMonoIn}, // 10
    {"Tape Echo", kDelay, kHasTempo},
    {"Long Echo", kDelay, kHasTempo},
    {"Chorus", kModulation, kHasTempo},
    {"Flanger", kModulation, kHasTempo},
    {"Ensemble", kModulation, kHasTempo},
    {"Phaser", kModulation, kHasTempo},
    {"Panner", kModulation, kHasTempo},
    {"Tremolo", kModulation, kHasTempo},
    {"Vibrato", kModulation, kHasTempo},
    {"Pitch", kPitch}, // 20
    {"Detune", kPitch},
    {"Octaver", kPitch, 0, kMonoIn},
    {"Rotor", kModulation, 0, kMonoIn},
    {"Ring Mod", kModulation},
    {"Sweep", kFilter, kHasTempo},
    {"Envelope", kFilter},
    {"Wah", kFilter},
    {"Overdrive", kDrive, 0, kMonoIn},
    {"Fuzz", kDrive, 0, kMonoIn},
    {"Cabinet", kDrive, 0, kMonoIn}, // 30
    {"Exciter", kDrive},
    {"Chamber", kReverb},
    {"Cathedral", kReverb},
    {"Arena", kReverb},
    {"Club", kReverb},
    {"Booth", kReverb},
    {"Spring", kReverb, 0, kMonoIn},
    {"Vocal Plate", kReverb},
    {"Drum Plate", kReverb},
    {"Ambience", kReflections}, // 40
    {"Doubler", kPitch},
    {"Widener", kModulation},
    {"Band Filter", kFilter},
    {"Freeze", kFreeze, kHasFreeze, kMonoIn},
    {"3-Band Comp", kMultiband, kHasSolo | kHasGainReduction},
    {"3-Band Limit", kMultiband, kHasSolo | kHasGainReduction},
    {"Leveller", kStereoCompressor, kHasGainReduction},
    {"Bus Comp", kStereoCompressor, kHasGainReduction},
    {"Klamp436s", kStereoLimiter, 0, "STEREO", "KLAMP436S"},
    {"Klamp470", kDualCompressor, 0, "DUAL MONO", "KLAMP470"}, // 50
    {"Klamp470s", kStereoCompressor, 0, "STEREO", "KLAMP470S"},
    {"Peak Limit", kStereoLimiter, kHasGainReduction},
    {"Spoolet", kTapeDeck, 0, "STEREO", "SPOOLET"},
    {"Saturator", kDrive},
    {"Warmth", kDrive},
    {"6-Band EQ", kEqualizer, kHasEqualizer},
    {"Wide Hall", kReverb},
    {"Wide Room", kReverb},
    {"Wide Plate", kReverb},
    {"Deep Phaser", kModulation, kHasTempo}, // 60
    {"Twin Phaser", kModulation, kHasTempo},
    {"De-Esser", kDeEsser, kHasGainReduction, "DUAL MONO"},
};

static_assert(std::size(kTypes) == kEffectTypes);

} // namespace

const EffectType &effectType(int type)
{
    return kTypes[type];
}

} // namespace Console
