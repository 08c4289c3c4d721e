/*
 * Describes the signal processing as constant tables: dynamics, filters, equalisers, surround
 * panning and the equaliser page on display. Shared value forms fix how a stored integer reads as
 * decibels, hertz or Q, and the rows combine them with names and defaults. The equaliser rows are
 * generated at compile time, since a set of four bands has the same layout wherever it occurs.
 * processingElements() returns a view of the finished static array.
 */
#include "console/parameters/Element.h"

#include <array>

// The graph widgets know these parameters by index, and the equalisers by element number too.

namespace Console {

namespace {

using Law = ValueForm::Law;

constexpr ValueForm tenthsOfDecibel(int minimum, int maximum, int initial = 0)
{
    return {.minimum = minimum,
            .maximum = maximum,
            .initial = initial,
            .step = 0.1,
            .decimals = 1,
            .unit = "dB"};
}

// The explicit indexes leave gaps in the numbering, so the order of the rows alone does not give a
// parameter's index. The ratio's default, label 6 counted from 0, is 2.5:1.
constexpr Parameter kCompressor[] = {
    {.name = "kType", .form = choiceOf("COMP;EXPAND;COMPAND-H;COMPAND-S"), .index = 3},
    {.name = "kRatio",
     .form = choiceOf("1:1;1.15:1;1.3:1;1.5:1;1.7:1;2:1;2.5:1;3:1;3.5:1;4:1;5:1;6:1;8:1;10:1;20:1;"
                      "INF:1")
                 .startingAt(6),
     .index = 6},
    {.name = "kGain", .form = tenthsOfDecibel(0, 180)},
    {.name = "kKnee", .form = upTo(5).startingAt(2)},
    {.name = "kThreshold", .form = tenthsOfDecibel(-540, 0, -200)},
};

// The range is in whole decibels but the threshold in tenths, so their defaults of -20 and -300
// mean -20 dB and -30.0 dB.
constexpr Parameter kGate[] = {
    {.name = "kType", .form = choiceOf("GATE;DUCKING"), .index = 7},
    {.name = "kRange",
     .form = {.minimum = -70, .maximum = 0, .initial = -20, .unit = "dB"},
     .index = 9},
    {.name = "kThreshold", .form = tenthsOfDecibel(-720, 0, -300)},
};

// Forty steps to the decade: 4 is 20 Hz, 72 is 1 kHz, 124 is 20 kHz.
constexpr ValueForm kFrequency = {.minimum = 4,
                                  .maximum = 124,
                                  .law = Law::Geometric,
                                  .origin = 15.848931925,
                                  .step = 1.059253725,
                                  .unit = "Hz"};
// The step is below 1, so Q falls as the value rises: 0 shows 10.0, the default 23 shows 0.71 and
// 40 shows 0.10.
constexpr ValueForm kQ = {
    .maximum = 40, .initial = 23, .law = Law::Geometric, .origin = 10, .step = 0.891250938};

// The default of 28 lies 24 steps above 20 Hz, at about 79.4 Hz.
constexpr Parameter kHighPass[] = {
    {.name = "kOn"},
    {.name = "kFrequency", .form = kFrequency.startingAt(28)},
};

/// The names of a set of four bands: the outer bands' types and filter switches, then the off
/// switch, Q, frequency and gain of each band.
using SetNames = std::array<const char *, 20>;

// clang-format off
constexpr SetNames kSetNames[] = {
    {"kType1", "kType4", "kFilterOn1", "kFilterOn4",
     "kOff1", "kQ1", "kFrequency1", "kGain1", "kOff2", "kQ2", "kFrequency2", "kGain2",
     "kOff3", "kQ3", "kFrequency3", "kGain3", "kOff4", "kQ4", "kFrequency4", "kGain4"},
    {"kType5", "kType8", "kFilterOn5", "kFilterOn8",
     "kOff5", "kQ5", "kFrequency5", "kGain5", "kOff6", "kQ6", "kFrequency6", "kGain6",
     "kOff7", "kQ7", "kFrequency7", "kGain7", "kOff8", "kQ8", "kFrequency8", "kGain8"},
};
// clang-format on
constexpr int kBandFrequencies[][4] = {{36, 72, 96, 112}, {20, 52, 84, 104}};

// Builds 3 common rows and 20 for each set of bands, so 23 rows for one set and 43 for two. A set
// needs its own line in both kSetNames and kBandFrequencies, which have two.
template<int sets>
constexpr auto kEqualiser = [] {
    std::array<Parameter, 3 + sets * SetNames().size()> rows = {{
        {.name = "kOn", .form = kSwitch.startingAt(1)},
        {.name = "kEQType", .form = choiceOf("SERIES;PARALLEL")},
        {.name = "kAttenuation", .form = tenthsOfDecibel(-960, 0)},
    }};
    auto row = rows.begin() + 3;
    for (int set = 0; set < sets; ++set) {
        auto name = kSetNames[set].begin();
        // Moves through the rows and the names together, so the calls below must keep the order of
        // SetNames; a swapped pair would give a parameter its neighbour's form.
        const auto add = [&](const ValueForm &form) { *row++ = {.name = *name++, .form = form}; };
        add(choiceOf("PEAK;SHELF;HPF"));
        add(choiceOf("PEAK;SHELF;LPF"));
        add(kSwitch.startingAt(1));
        add(kSwitch.startingAt(1));
        // Each band's off switch starts at OFF, so the band itself starts switched in.
        for (const int frequency : kBandFrequencies[set]) {
            add(kSwitch);
            add(kQ);
            add(kFrequency.startingAt(frequency));
            add(tenthsOfDecibel(-180, 180));
        }
    }
    return rows;
}();

constexpr Parameter kDisplay[] = {
    {.name = "kEQBandPage", .form = choiceOf("1-4;5-8"), .role = Role::Live, .index = 47},
};

constexpr Parameter kGraphicEq[] = {
    {.name = "kMode", .form = choiceOf("+/-15;+/-12;+/-6;-24"), .index = 3},
    {.name = "kGain", .form = tenthsOfDecibel(-240, 240), .count = 31},
    {.name = "kOn", .form = kSwitch.startingAt(1)},
};

constexpr ValueForm kPan = {.minimum = -63, .maximum = 63};
constexpr Parameter kInputSurround[] = {
    {.name = "kLeftRight", .form = kPan, .index = 6},
    {.name = "kRearFront", .form = kPan},
};

// Shows the same -63 to 63 as kPan but stores 0 to 126: the centre is 63 here, as -63 + 63 = 0,
// and 0 there.
constexpr ValueForm kEffectPan = {.maximum = 126, .initial = 63, .origin = -63};
constexpr Parameter kEffectSurround[] = {
    {.name = "kLeftRight", .form = kEffectPan},
    {.name = "kFrontRear", .form = kEffectPan},
};

// Mixes and stereos get two sets of bands, inputs and matrices one.
constexpr Element kElements[] = {
    {47, "kInputHPF", kInputs, kHighPass},
    {48, "kInputEQ", kInputs, kEqualiser<1>},
    {49, "kInputGate", kInputs, kGate},
    {50, "kInputComp", kInputs, kCompressor},
    {51, "kInputSurround", kInputs, kInputSurround},
    {67, "kMixEQ", kMixes, kEqualiser<2>},
    {86, "kMatrixEQ", kMatrices, kEqualiser<1>},
    {100, "kStereoEQ", kStereos, kEqualiser<2>},
    {105, "kGEQ", kGraphicEqs, kGraphicEq},
    {106, "kEffectSurround", kEffectUnits, kEffectSurround},
    {287, "kDisplay", 1, kDisplay},
};

} // namespace

std::span<const Element> processingElements()
{
    return kElements;
}

} // namespace Console
