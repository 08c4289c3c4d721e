/*
 * Builds, at compile time, the table of effects that a unit can run. Small functions turn
 * decibels, milliseconds or hertz into a ValueForm that counts in whole steps, and the parameter
 * tables are put together from those forms. Where several types share a table, it is a template
 * whose arguments supply the few numbers that differ. kTypes joins each table to a title, routing
 * and features, and effectType hands out its rows. Place is identity throughout: an entry inserted
 * in the middle of a table renumbers all that follow it, which is why unused places are held by
 * empty entries.
 */
#include "console/parameters/EffectCatalogue.h"

namespace Console {

namespace {

using Law = ValueForm::Law;

// Every unit has two characters, because the add-on effects' displays cut two off.

constexpr ValueForm decibels(int lowest, int highest, int initial = 0)
{
    // Numbers count tenths of a decibel upwards from `lowest`, so they begin at 0 whatever the
    // range. decibels(-60, 0, -18) gives a maximum of 600 and an initial number of 420, shown as
    // -60 + 42 = -18 dB.
    return {.maximum = (highest - lowest) * 10,
            .initial = (initial - lowest) * 10,
            .origin = double(lowest),
            .step = 0.1,
            .decimals = 1,
            .unit = "dB"};
}

// The lower end goes into `minimum`, not into `origin` as for decibels, so a number is the time
// itself: 320 is 320 ms whether the range begins at 0 or at 40.
constexpr ValueForm milliseconds(int shortest, int longest, int initial)
{
    return {.minimum = shortest, .maximum = longest, .initial = initial, .unit = "ms"};
}

constexpr ValueForm percent(int initial)
{
    return {.maximum = 100, .initial = initial, .unit = " %"};
}

// Number n shows `origin` times `step` to the power n, so equal turns of a dial change the value
// by equal ratios. `maximum` and `initial` count steps and are not shown values.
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
    // Numbers 0 to 3 would show about 15.8 to 18.8 Hz. They are shut out here, while the origin
    // stays below 20 Hz so that 1 kHz falls exactly on a step.
    form.minimum = 4;
    return form;
}

// The scale begins at 0.1, not at 0, so a number is one less than the tenths it shows: tenths(9,
// 7) runs from 0.1 to 1.0 and starts at 0.8.
constexpr ValueForm tenths(int maximum, int initial)
{
    return {.maximum = maximum, .initial = initial, .origin = 0.1, .step = 0.1, .decimals = 1};
}

// `reach` and `initial` are in shown units, and are moved up by `reach` because numbers begin at
// 0. A feedback of 40 % has a reach of 99, hence a maximum of 198 and an initial number of 139,
// shown as -99 + 139.
constexpr ValueForm aroundZero(int reach, int initial, const char *unit)
{
    return {
        .maximum = 2 * reach, .initial = reach + initial, .origin = double(-reach), .unit = unit};
}

constexpr ValueForm feedback(int initial)
{
    return aroundZero(99, initial, " %");
}

constexpr ValueForm semitones(int initial)
{
    return aroundZero(24, initial, "st");
}

constexpr ValueForm cents(int initial)
{
    return aroundZero(50, initial, "ct");
}

/// The value of a geometric form that comes first at or above `number`.
constexpr ValueForm startingNear(ValueForm form, double number)
{
    form.initial = 0;
    // Multiplying step by step keeps this usable in constant expressions. It needs a step above 1
    // to make progress, and stops at the maximum if `number` is out of reach; a number at or below
    // the origin gives 0.
    for (double shown = form.origin; shown < number && form.initial < form.maximum;
         shown *= form.step)
        ++form.initial;
    return form;
}

// Takes hertz, unlike frequency, which takes a number of steps. The range is 0.05 to about 40 Hz.
// For 0.4 Hz, 31 steps fall just short, so the dial starts at 32 and shows about 0.42 Hz.
constexpr ValueForm rate(double hertz)
{
    return startingNear(geometric(0.05, 1.0691, 100, 0, "Hz"), hertz);
}

// Twenty of these steps make a factor of ten. In the reverb table 22.387 Hz lies one step above
// 19.953 Hz, and 1000 Hz lies 34 steps above it; those are the very numbers given to numberedFrom
// there, so its three frequency dials share one scale. Changing an origin means changing its
// numbering too.
constexpr double kSixthOctave = 1.122018;
// Counts tenths of a millisecond up to 125 ms, so a start given in milliseconds must be multiplied
// by ten.
constexpr ValueForm kShortDelay = {.maximum = 1250, .step = 0.1, .decimals = 1, .unit = "ms"};
constexpr ValueForm kWave = choiceOf("SINE;TRI");
constexpr ValueForm kNote = choiceOf("1/16;1/8;1/8.;1/4;1/4.;1/2;1/1").startingAt(3);
constexpr ValueForm kHighPass = frequency(4);
// 112 is 10 kHz on the frequency scale; the 4 of the high-pass is its lowest value, 20 Hz.
constexpr ValueForm kLowPass = frequency(112);
constexpr ValueForm kLevel = decibels(-12, 12);
// Each step is five degrees, so the range is 0 to 180 and the start is 90. Tables that set their
// own start divide degrees by five.
constexpr ValueForm kPhase = {.maximum = 36, .initial = 18, .step = 5, .unit = " \u00B0"};
constexpr ValueForm kFilterKind = choiceOf("LPF;HPF;BPF");
constexpr ValueForm kResonance = upTo(20).startingAt(6);
constexpr ValueForm kGain = decibels(-18, 18);
// The value doubles every 20 steps: the range is 0.5 to 16, and the start at 20 is 1.0.
constexpr ValueForm kQ = geometric(0.5, 1.035265, 100, 20, "");
constexpr ValueForm kOn = kSwitch.startingAt(1);
constexpr ValueForm kThreshold = decibels(-60, 0, -18);
constexpr ValueForm kAttack = milliseconds(0, 120, 10);
constexpr ValueForm kRelease = milliseconds(5, 1000, 120);
// Fifty steps lead from 1:1 to 20:1, and the start at 23 is close to 4:1. The multiband table
// replaces that start by way of startingNear, where a ratio of 3 gives number 19, about 3.1:1.
constexpr ValueForm kRatio = geometric(1, 1.0617459, 50, 23, ":1");
constexpr ValueForm kKnee = choiceOf("SOFT;MEDIUM;HARD").startingAt(1);
constexpr ValueForm kDeck = choiceOf("Swiss 70;Swiss 78;Swiss 85;America 70").startingAt(1);

constexpr ValueForm kReverbTime =
    choiceOf("0.3 s;0.4 s;0.5 s;0.6 s;0.7 s;0.8 s;0.9 s;1.0 s;1.1 s;1.2 s;1.3 s;1.4 s;1.5 s;1.6 s;"
             "1.7 s;1.8 s;1.9 s;2.0 s;2.1 s;2.2 s;2.3 s;2.4 s;2.5 s;2.6 s;2.7 s;2.8 s;2.9 s;3.0 s;"
             "3.1 s;3.2 s;3.3 s;3.4 s;3.5 s;3.6 s;3.7 s;3.8 s;3.9 s;4.0 s;4.1 s;4.2 s;4.3 s;4.4 s;"
             "4.5 s;4.6 s;4.7 s;4.8 s;4.9 s;5.0 s;5.5 s;6.0 s;6.5 s;7.0 s;7.5 s;8.0 s;8.5 s;9.0 s;"
             "9.5 s;10.0 s;11.0 s;12.0 s;13.0 s;14.0 s;15.0 s;16.0 s;17.0 s;18.0 s;19.0 s;20.0 s;"
             "25.0 s;30.0 s");

/// For times up to ten seconds.
constexpr ValueForm reverbTime(int ms)
{
    // The result is a place in the list above, whose spacing changes from 0.1 s to 0.5 s after 5.0
    // s, at place 47. 2300 ms gives 20, "2.3 s"; 6000 ms gives 47 + 2 = 49, "6.0 s". Beyond ten
    // seconds the spacing changes again and this sum no longer fits. Times below 300 ms would give
    // a negative place.
    return kReverbTime.startingAt(ms <= 5000 ? (ms - 300) / 100 : 47 + (ms - 5000) / 500);
}

// Types of one family share their parameters, and differ in the values that they start with.

// The reverb graph relies on the order, the ranges and the numbering of these ten.
template<int timeMs, int delayMs, int size, int highTenths>
constexpr EffectParameter kReverb[10] = {
    {"TIME", reverbTime(timeMs)},
    {"INI DLY", kShortDelay.startingAt(delayMs * 10)},
    {"HI RATIO", tenths(9, highTenths - 1).numberedFrom(1)},
    {"LO RATIO", tenths(13, 9).numberedFrom(1)},
    {"DIFF", upTo(10).startingAt(8)},
    {"SIZE", upTo(31).startingAt(size)},
    {"DECAY", upTo(63).startingAt(32)},
    {"LO FREQ", geometric(22.387, kSixthOctave, 58, 31, "Hz").numberedFrom(1)},
    {"HPF", geometric(19.953, kSixthOctave, 52, 0, "Hz")},
    {"LPF", geometric(1000, kSixthOctave, 26, 20, "Hz").numberedFrom(34)},
};

// `pattern` is a place in the PATTERN list, so 2 is GATE and 4 is ROOM. `sizeTenths` is the shown
// size times ten: 30 starts the dial at 3.0, and at least 1 is needed.
template<int pattern, int sizeTenths>
constexpr EffectParameter kReflections[7] = {
    {"PATTERN", choiceOf("HALL;RANDOM;GATE;REVERSE;ROOM").startingAt(pattern)},
    {"SIZE", tenths(199, sizeTenths - 1)},
    {"LIVENESS", upTo(10).startingAt(5)},
    {"INI DLY", kShortDelay.startingAt(50)},
    {"DENSITY", percent(80)},
    {"HPF", kHighPass},
    {"LPF", kLowPass},
};

template<int longestMs, int delayMs, int feedbackPercent>
constexpr EffectParameter kMonoDelay[7] = {
    {"DELAY", milliseconds(0, longestMs, delayMs)},
    {"FEEDBACK", feedback(feedbackPercent)},
    {"HI RATIO", tenths(9, 7)},
    {"HPF", kHighPass},
    {"LPF", kLowPass},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

// With cross feedback, each side's own feedback starts at zero, so that repeats start out by
// changing sides; without it both sides start at 30 %. The notes start at 1/8 and 1/8., which at
// 120 beats a minute last 250 and 375 ms, the times that Twin Delay starts with.
template<int leftMs, int rightMs, int crossPercent>
constexpr EffectParameter kStereoDelay[11] = {
    {"DELAY L", milliseconds(0, 1350, leftMs)},
    {"DELAY R", milliseconds(0, 1350, rightMs)},
    {"FEEDBK L", feedback(crossPercent > 0 ? 0 : 30)},
    {"FEEDBK R", feedback(crossPercent > 0 ? 0 : 30)},
    {"CROSS FB", feedback(crossPercent)},
    {"HI RATIO", tenths(9, 7)},
    {"HPF", kHighPass},
    {"LPF", kLowPass},
    {"SYNC", kSwitch},
    {"NOTE L", kNote.startingAt(1)},
    {"NOTE R", kNote.startingAt(2)},
};

// The empty entry fills the eighth place, so SYNC and NOTE are numbers 8 and 9 and begin a second
// group of eight. kTapeEcho does the same.
constexpr EffectParameter kDriftDelay[] = {
    {"DELAY", milliseconds(0, 2700, 375)},
    {"FEEDBACK", feedback(35)},
    {"RATE", rate(0.4)},
    {"DEPTH", percent(30)},
    {"WAVE", kWave},
    {"HPF", kHighPass},
    {"LPF", kLowPass},
    {},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

constexpr EffectParameter kTapeEcho[] = {
    {"DELAY", milliseconds(40, 1350, 320)},
    {"FEEDBACK", percent(40)},
    {"DRIVE", percent(25)},
    {"WOW", percent(20)},
    {"FLUTTER", percent(10)},
    {"BASS", kLevel},
    {"TREBLE", decibels(-12, 12, -3)},
    {},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

constexpr EffectParameter kDuckingDelay[] = {
    {"DELAY", milliseconds(0, 2700, 500)},
    {"FEEDBACK", feedback(35)},
    {"THRESH", kThreshold},
    {"DUCKING", decibels(-40, 0, -12)},
    {"ATTACK", kAttack},
    {"RELEASE", kRelease},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

template<int rateCentihertz, int delayMs, int feedbackPercent>
constexpr EffectParameter kSweptDelay[8] = {
    {"RATE", rate(rateCentihertz / 100.0)},
    {"DEPTH", percent(50)},
    {"DELAY", kShortDelay.startingAt(delayMs * 10)},
    {"FEEDBACK", feedback(feedbackPercent)},
    {"WAVE", kWave},
    {"PHASE", kPhase},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

// `stages` must be an even number from 2 to 16, since it is turned into a place in the list: 12
// gives 12 / 2 - 1 = 5, which is "12".
template<int stages, int phaseDegrees>
constexpr EffectParameter kPhaser[8] = {
    {"RATE", rate(0.3)},
    {"DEPTH", percent(70)},
    {"CENTRE", frequency(68)},
    {"FEEDBACK", feedback(40)},
    {"STAGES", choiceOf("2;4;6;8;10;12;14;16").startingAt(stages / 2 - 1)},
    {"PHASE", kPhase.startingAt(phaseDegrees / 5)},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

template<int rateHertz, int depthPercent, int phaseDegrees>
constexpr EffectParameter kOscillator[6] = {
    {"RATE", rate(rateHertz)},
    {"DEPTH", percent(depthPercent)},
    {"WAVE", choiceOf("SINE;TRI;SQUARE")},
    {"PHASE", kPhase.startingAt(phaseDegrees / 5)},
    {"SYNC", kSwitch},
    {"NOTE", kNote},
};

// The second voice is detuned by the same amount the other way and starts with one and a half
// times the delay. For Detune, 9 cents and 6 ms become +9 and -9 cents, and 6.0 and 9.0 ms. The
// delay form ends at 125 ms, so `delayMs` may be 83 at most.
template<int first, int second, int detuneCents, int delayMs>
constexpr EffectParameter kPitch[8] = {
    {"PITCH 1", semitones(first)},
    {"FINE 1", cents(detuneCents)},
    {"DELAY 1", kShortDelay.startingAt(delayMs * 10)},
    {"LEVEL 1", kLevel},
    {"PITCH 2", semitones(second)},
    {"FINE 2", cents(-detuneCents)},
    {"DELAY 2", kShortDelay.startingAt(delayMs * 15)},
    {"LEVEL 2", kLevel},
};

// SLOW and FAST hold a rate each, and SPEED is a choice of the same two names, so both rates keep
// their values whichever is chosen.
constexpr EffectParameter kRotor[] = {
    {"ROTATE", kOn},
    {"SPEED", choiceOf("SLOW;FAST")},
    {"SLOW", rate(0.8)},
    {"FAST", rate(6.5)},
    {"ACCEL", upTo(10).startingAt(5)},
    {"DRIVE", percent(20)},
    {"HORN", kLevel},
    {"DRUM", kLevel},
};

constexpr EffectParameter kRingModulator[] = {
    {"CARRIER", frequency(56)},
    {"RATE", rate(1)},
    {"DEPTH", percent(0)},
    {"WAVE", kWave},
};

constexpr EffectParameter kSweptFilter[] = {
    {"TYPE", kFilterKind},  {"FREQ", frequency(72)}, {"RESO", kResonance}, {"RATE", rate(0.5)},
    {"DEPTH", percent(50)}, {"LEVEL", kLevel},       {"SYNC", kSwitch},    {"NOTE", kNote},
};

// `kind` is a place in kFilterKind: Envelope starts as LPF with 0, and Wah as BPF with 2.
template<int kind>
constexpr EffectParameter kEnvelopeFilter[8] = {
    {"TYPE", kFilterKind.startingAt(kind)},
    {"FREQ", frequency(60)},
    {"RESO", kResonance},
    {"SENSE", percent(50)},
    {"DIRECTION", choiceOf("UP;DOWN")},
    {"ATTACK", kAttack},
    {"RELEASE", kRelease},
    {"LEVEL", kLevel},
};

// The two corner frequencies start at about 316 Hz and 3.16 kHz, a decade apart and centred on 1
// kHz.
constexpr EffectParameter kBandFilter[] = {
    {"HPF", frequency(52)},
    {"LPF", frequency(92)},
    {"SLOPE", choiceOf("12dB;24dB;48dB").startingAt(1)},
    {"RESO", kResonance},
    {"LEVEL", kLevel},
};

template<int drivePercent>
constexpr EffectParameter kDrive[5] = {
    {"DRIVE", percent(drivePercent)},
    {"BASS", kGain},
    {"MIDDLE", kGain},
    {"TREBLE", kGain},
    {"LEVEL", kLevel},
};

constexpr EffectParameter kCabinet[] = {
    {"CABINET", choiceOf("1x12;2x12;4x10;4x12;1x15").startingAt(1)},
    {"MIC", choiceOf("CENTRE;EDGE;ROOM")},
    {"DRIVE", percent(20)},
    {"BASS", kGain},
    {"MIDDLE", kGain},
    {"TREBLE", kGain},
    {"LEVEL", kLevel},
};

// `frequencyValue` is a number on the frequency scale, not hertz: the Exciter's 96 is about 4 kHz,
// and the 32 of Bass Lift is 100 Hz.
template<int frequencyValue>
constexpr EffectParameter kHarmonics[4] = {
    {"FREQ", frequency(frequencyValue)},
    {"DRIVE", percent(30)},
    {"AMOUNT", percent(25)},
    {"LEVEL", kLevel},
};

constexpr EffectParameter kWidener[] = {
    {"WIDTH", {.maximum = 200, .initial = 140, .unit = " %"}},
    {"MONO LO", frequency(36)},
    {"DELAY", kShortDelay},
    {"LEVEL", kLevel},
};

constexpr EffectParameter kTransients[] = {
    {"ATTACK", kLevel},
    {"SUSTAIN", kLevel},
    {"SPEED", choiceOf("SLOW;FAST")},
    {"OUTPUT", kGain},
};

// START and END share one range and begin at its two ends, so the whole five seconds are selected
// at first.
constexpr EffectParameter kFreeze[] = {
    {"REC MODE", choiceOf("MANUAL;INPUT")}, {"TRIGGER", kThreshold},
    {"PLAY", choiceOf("MOMENT;LOOP")},      {"START", milliseconds(0, 5000, 0)},
    {"END", milliseconds(0, 5000, 5000)},   {"PITCH", semitones(0)},
};

// A row of the page for each band; the last three parameters are the solo keys.
template<int ratio>
constexpr EffectParameter kMultiband[32] = {
    {"L THRESH", kThreshold},
    {"L RATIO", startingNear(kRatio, ratio)},
    {"L ATTACK", kAttack},
    {"L REL", kRelease},
    {"L GAIN", kGain},
    {},
    {},
    {},
    {"M THRESH", kThreshold},
    {"M RATIO", startingNear(kRatio, ratio)},
    {"M ATTACK", kAttack},
    {"M REL", kRelease},
    {"M GAIN", kGain},
    {},
    {},
    {},
    {"H THRESH", kThreshold},
    {"H RATIO", startingNear(kRatio, ratio)},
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

// The first six entries keep the order of kStereoCompressor and the next six repeat it, so a
// control of the second channel is six places after its twin.
constexpr EffectParameter kDualCompressor[] = {
    {"THRESH 1", kThreshold}, {"KNEE 1", kKnee},   {"ATTACK 1", kAttack},    {"REL 1", kRelease},
    {"RATIO 1", kRatio},      {"OUTPUT 1", kGain}, {"THRESH 2", kThreshold}, {"KNEE 2", kKnee},
    {"ATTACK 2", kAttack},    {"REL 2", kRelease}, {"RATIO 2", kRatio},      {"OUTPUT 2", kGain},
    {"LINK", kSwitch},
};

// The two decks are not symmetrical: the fourth control is BIAS, within 3 dB, for A, but LOW,
// within 6 dB, for B.
constexpr EffectParameter kTapeDeck[] = {
    {"A DECK", kDeck},
    {"A LEVEL", kGain},
    {"A HIGH", decibels(-6, 6)},
    {"A BIAS", decibels(-3, 3)},
    {"B DECK", kDeck},
    {"B LEVEL", kGain},
    {"B HIGH", decibels(-6, 6)},
    {"B LOW", decibels(-6, 6)},
    {"SPEED", choiceOf("15ips;30ips")},
    {"TAPE", choiceOf("OLD;NEW")},
    {"MAKE UP", kSwitch},
};

// The last parameter is the drive and clean pair of keys.
constexpr EffectParameter kEqualizer[] = {
    {"LO TYPE", choiceOf("HPF 12;HPF 6;SHELF 6;SHELF 12").startingAt(2)},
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
    {"HI TYPE", choiceOf("LPF 12;LPF 6;SHELF 6;SHELF 12").startingAt(2)},
    {"HI FREQ", frequency(92)},
    {"HI GAIN", kGain},
    {"HI SW", kOn},
    {"INPUT", kGain},
    {"OUTPUT", kGain},
    {.form = kSwitch},
};

// The empty entry puts the second set at number 4, four places after the first. Both start at
// about 6.3 kHz.
constexpr EffectParameter kDeEsser[] = {
    {"THRESH 1", kThreshold}, {"FREQ 1", frequency(104)}, {"Q 1", kQ}, {},
    {"THRESH 2", kThreshold}, {"FREQ 2", frequency(104)}, {"Q 2", kQ},
};

// For types that do not keep the default "STEREO". Routing comes after the features in EffectType,
// so a row that names a routing has to give its features first, as 0 if there are none.
constexpr const char *kMonoIn = "MONO IN";

// Sessions and the console know a type by its place here.
constexpr EffectType kTypes[] = {
    {"Hall", kReverb<2300, 20, 20, 7>, 0, kMonoIn},
    {"Room", kReverb<900, 8, 10, 6>, 0, kMonoIn},
    {"Stage", kReverb<1600, 14, 16, 8>, 0, kMonoIn},
    {"Plate", kReverb<1800, 10, 14, 9>, 0, kMonoIn},
    {"Reflections", kReflections<0, 30>, 0, kMonoIn},
    {"Gated Room", kReflections<2, 22>, 0, kMonoIn},
    {"Backwards", kReflections<3, 40>, 0, kMonoIn},
    {"Slap Delay", kMonoDelay<500, 110, 0>, kHasTempo, kMonoIn},
    {"Twin Delay", kStereoDelay<250, 375, 0>, kHasTempo},
    {"Drift Delay", kDriftDelay, kHasTempo, kMonoIn},
    {"Ping Pong", kStereoDelay<375, 375, 45>, kHasTempo, kMonoIn}, // 10
    {"Tape Echo", kTapeEcho, kHasTempo},
    {"Long Echo", kMonoDelay<5400, 1000, 40>, kHasTempo, kMonoIn},
    {"Chorus", kSweptDelay<80, 12, 0>, kHasTempo},
    {"Flanger", kSweptDelay<20, 2, 60>, kHasTempo},
    {"Ensemble", kSweptDelay<50, 20, 0>, kHasTempo},
    {"Phaser", kPhaser<4, 0>, kHasTempo},
    {"Panner", kOscillator<1, 100, 180>, kHasTempo},
    {"Tremolo", kOscillator<5, 60, 0>, kHasTempo},
    {"Vibrato", kOscillator<6, 20, 0>, kHasTempo},
    {"Pitch", kPitch<4, 7, 0, 0>}, // 20
    {"Detune", kPitch<0, 0, 9, 6>},
    {"Octaver", kPitch<-12, 12, 0, 0>, 0, kMonoIn},
    {"Rotor", kRotor, 0, kMonoIn},
    {"Ring Mod", kRingModulator},
    {"Sweep", kSweptFilter, kHasTempo},
    {"Envelope", kEnvelopeFilter<0>},
    {"Wah", kEnvelopeFilter<2>},
    {"Overdrive", kDrive<45>, 0, kMonoIn},
    {"Fuzz", kDrive<85>, 0, kMonoIn},
    {"Cabinet", kCabinet, 0, kMonoIn}, // 30
    {"Exciter", kHarmonics<96>},
    {"Chamber", kReverb<1400, 12, 13, 7>},
    {"Cathedral", kReverb<6000, 45, 31, 5>},
    {"Arena", kReverb<4000, 70, 29, 4>},
    {"Club", kReverb<1100, 10, 12, 5>},
    {"Booth", kReverb<400, 2, 3, 6>},
    {"Spring", kReverb<2000, 30, 8, 4>, 0, kMonoIn},
    {"Vocal Plate", kReverb<2000, 40, 16, 8>},
    {"Drum Plate", kReverb<1200, 5, 12, 9>},
    {"Ambience", kReflections<4, 12>}, // 40
    {"Doubler", kPitch<0, 0, 5, 22>},
    {"Widener", kWidener},
    {"Band Filter", kBandFilter},
    {"Freeze", kFreeze, kHasFreeze, kMonoIn},
    {"3-Band Comp", kMultiband<3>, kHasSolo | kHasGainReduction},
    {"3-Band Limit", kMultiband<20>, kHasSolo | kHasGainReduction},
    {"Ducking Delay", kDuckingDelay, kHasTempo},
    {"Transients", kTransients},
    {"Klamp436s", kStereoLimiter, 0, "STEREO", "KLAMP436S"},
    {"Klamp470", kDualCompressor, 0, "DUAL MONO", "KLAMP470"}, // 50
    {"Klamp470s", kStereoCompressor, 0, "STEREO", "KLAMP470S"},
    {"Bass Lift", kHarmonics<32>},
    {"Spoolet", kTapeDeck, 0, "STEREO", "SPOOLET"},
    {"Saturator", kDrive<30>},
    {"Warmth", kDrive<15>},
    {"6-Band EQ", kEqualizer, kHasEqualizer},
    {"Wide Hall", kReverb<2800, 28, 25, 7>},
    {"Wide Room", kReverb<1000, 10, 14, 6>},
    {"Wide Plate", kReverb<2200, 15, 18, 9>},
    {"Deep Phaser", kPhaser<12, 0>, kHasTempo}, // 60
    {"Twin Phaser", kPhaser<6, 180>, kHasTempo},
    {"De-Esser", kDeEsser, kHasGainReduction, "DUAL MONO"},
};

// The range of the unit's type parameter is made from kEffectTypes, so adding a row without
// raising that count must not build. This checks the length alone; a changed order would go
// unnoticed.
static_assert(std::size(kTypes) == kEffectTypes);

} // namespace

const EffectType &effectType(int type)
{
    // There is no range check, so the caller must keep `type` within the table. The reference is
    // to constant data that lasts as long as the program.
    return kTypes[type];
}

} // namespace Console
