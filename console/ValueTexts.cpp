/*
 * Turns parameter values into the texts that widgets show, and typed numbers back into values. A
 * table number selects the way: some tables format the number itself, some ask the parameter at
 * the address for its form, and the rest are fixed lists of labels. The lists are built once for
 * each pair mode, and a value is the index into its list. The console state is read for the
 * current pair mode and for a parameter's form.
 */
#include "console/ValueTexts.h"

#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Console {

namespace {

// Callers pass these as plain integers, so the numbers must not change. A number that has neither
// a case in valueText() nor a list in makeLists() gives an empty text.
enum Table {
    kFirstAddOnDial = -114,
    kLastAddOnDial = -101,
    kMeterAdjustDial = -10,
    kSamples = -7,
    kNumberOrKnee = -3,
    kNumber = -1,
    kByParameter = 0,
    kMeterWindowFader = 3,
    kFader = 5,
    kInsertOutColumns = 14,
    kInputSources = 15,
    kEffectFeeds = 16,
    kOutputSources = 17,
    kInserts = 18,
    kChannelLabels = 23,
    kDirectOutColumns = 24,
    kOutputColumns = 25,
    kFaderAssignments = 29,
    kEffectDestinations = 37,
    kEffectTypeNames = 260,
    kByEffectParameter = 4096,
};

// The divisor is a double, so that a sampling frequency that is no multiple of 1000 keeps its
// fraction.
constexpr double kSamplesPerMillisecond = kSamplingFrequency / 1000.0;

// Both ends are included, and a last number below the first gives an empty list. The width pads
// with spaces on the left: with 2, the labels are "CH 1" and "CH10".
QStringList numbered(const QString &stem, int last, int first = 1, int width = 0)
{
    QStringList labels;
    for (int number = first; number <= last; ++number)
        labels << stem + QString::number(number).rightJustified(width);
    return labels;
}

// Keeps the two sides next to each other: "ST A" becomes "ST AL" and "ST AR".
QStringList leftAndRight(const QStringList &pairs)
{
    QStringList labels;
    for (const QString &pair : pairs)
        labels << pair + 'L' << pair + 'R';
    return labels;
}

QStringList prefixed(const QString &prefix, QStringList labels)
{
    for (QString &label : labels)
        label.prepend(prefix);
    return labels;
}

QStringList slotPorts()
{
    QStringList labels;
    for (const QString &slot : numbered("SLOT", kSlots))
        labels << numbered(slot + '-', kSlotPorts);
    return labels;
}

/// In vertical pair mode neighbours are numbered 1, 25, 2, 26 and so on.
QStringList inputLabels(bool vertical)
{
    const QStringList plain = numbered("CH", kMonoInputs, 1, 2);
    QStringList labels;
    // With 48 inputs, i = 3 gives 1 + 24 = 25, which is the label of channel 26. The product is
    // formed before it is halved, so the second term is 0 or 24. An odd number of inputs would not
    // divide evenly into pairs.
    for (int i = 0; i < kMonoInputs; ++i)
        labels << plain[vertical ? i / 2 + i % 2 * kMonoInputs / 2 : i];
    return labels + leftAndRight(numbered("STIN", 4) + numbered("FXRTN", 4));
}

// A label's position is the value it stands for. Inserting or reordering entries therefore changes
// the meaning of every value behind them.
std::map<int, QStringList> makeLists(bool vertical)
{
    const QStringList none = {"NONE"};
    const QStringList inputs = inputLabels(vertical);
    // Cut from the list already in pair order, so the vertical mode reorders the insert and direct
    // labels along with the inputs.
    const QStringList insertable = inputs.first(kInsertableInputs);
    const QStringList mixes = numbered("MIX", kMixes, 1, 2);
    const QStringList matrices = numbered("MTRX ", kMatrices);
    const QStringList buses = mixes + matrices + leftAndRight({"ST A", "ST B"});
    const QStringList inserts =
        prefixed("INS ", insertable + buses + QStringList{"MON L", "MON R", "MON C"});

    const QStringList omniOuts = numbered("MIXOUT", kOmniOuts);
    const QStringList cardPorts = slotPorts();
    const QStringList effectIns = leftAndRight(numbered("FXIN ", kEffectUnits));
    const QStringList digital = leftAndRight(numbered("2TR D", kTwoTrackOuts / 2));

    const QStringList assignable =
        inputs + mixes + matrices + numbered("DCA ", kDcas) + QStringList{"MONITOR", "CUE"};
    QStringList assignments = QStringList{"STAY"} + none + assignable;
    // The same labels follow three more times, with "#1 ", "#2 " and "#3 " in front. STAY and NONE
    // come only once, at 0 and 1, so the first input has the value 2.
    for (const QString &machine : numbered("#", 3))
        assignments << prefixed(machine + ' ', assignable);

    QStringList effects;
    // Values count from 0 but the shown numbers from 1, so type 0 starts with "01.".
    for (int type = 0; type < kEffectTypes; ++type)
        effects << QString::asprintf("%02d. %s", type + 1, effectType(type).name);

    // The GEQOUT labels from 13 on stand at the very end of the input sources, apart from the
    // first 12. Joining the two runs would shift the values between them.
    return {
        {kInsertOutColumns,
         none + omniOuts + cardPorts + effectIns + numbered("GEQIN ", kGraphicEqs) + digital},
        {kOutputColumns, none + omniOuts + cardPorts + effectIns + digital},
        {kDirectOutColumns, none + cardPorts + digital},
        {kInputSources, none + numbered("AD ", kMonoInputs) + leftAndRight(numbered("AD STIN", 4))
                            + cardPorts + leftAndRight(numbered("FXOUT ", kEffectUnits))
                            + numbered("GEQOUT ", 12) + digital + leftAndRight(numbered("2TR A", 2))
                            + numbered("GEQOUT ", kGraphicEqs, 13)},
        {kEffectFeeds, none + mixes + inserts},
        {kOutputSources, none + buses + prefixed("DIR ", insertable) + inserts
                             + QStringList{"MONITOR L", "MONITOR R", "MONITOR C", "OSC", "TALKBACK",
                                           "CUE L", "CUE R"}},
        {kInserts, none + inserts},
        {kChannelLabels, inputs + buses},
        {kFaderAssignments, assignments},
        {kEffectDestinations, none + inputs + inserts},
        {kEffectTypeNames, effects},
    };
}

QStringList list(int table, bool vertical)
{
    // Built on the first call and kept for good; the flag serves as the index, false for
    // horizontal and true for vertical. Initialization of a local static is thread-safe.
    static const std::map<int, QStringList> lists[] = {makeLists(false), makeLists(true)};
    const auto found = lists[vertical].find(table);
    return found == lists[vertical].end() ? QStringList() : found->second;
}

bool pairsAreVertical(const ConsoleState &state)
{
    static const Address pairMode = ParameterMap::instance().at("kSetupPairMode/kPairMode");
    return state.value(pairMode) != 0;
}

QString parameterText(const ConsoleState &state, int table, Address address, int value)
{
    const ParameterMap &map = ParameterMap::instance();
    // A widget in a later section of a composite address adds the section's offset.
    if (!map.parameter(address))
        address.channel = 0;
    // If channel 0 has no parameter either, there is nothing to format, and the text stays empty.
    if (!map.parameter(address))
        return {};
    const ValueForm form = state.form(address);
    // Only this table may number its values from the form's first number. Smaller values pass
    // unchanged.
    if (table == kByParameter && value >= form.firstNumber)
        value -= form.firstNumber;
    // Widgets count from 0 for these tables.
    const bool shifted = table >= 0 && form.minimum < 0 && value >= 0;
    // With a minimum of -12, the value 0 is shown as -12 and 12 as 0. A negative value is taken as
    // it is, and so is any value from a table with a negative number, which the dials use.
    return form.text(shifted ? value + form.minimum : value);
}

} // namespace

QStringList textList(const ConsoleState &state, int table)
{
    return list(table, pairsAreVertical(state));
}

QString valueText(const ConsoleState &state, int table, Address address, int value, bool flag)
{
    switch (table) {
    case kNumber:
    case kNumberOrKnee:
        // The flag has two meanings: here it turns 0 into HARD, while for the lists below it asks
        // for vertical pair order whatever the console's mode.
        return table == kNumberOrKnee && flag && value == 0 ? "HARD" : QString::number(value);
    case kSamples:
        return QString::number(value / kSamplesPerMillisecond, 'f', 2) + "ms";
    case kMeterWindowFader:
    case kFader:
        return kFaderLevel.text(value);
    case kByParameter:
    case kByEffectParameter:
    case kMeterAdjustDial:
        return parameterText(state, table, address, value);
    default:
        if (table >= kFirstAddOnDial && table <= kLastAddOnDial)
            return parameterText(state, table, address, value);
        // An unknown table gives an empty list, and value() gives an empty text for an index
        // outside the list, so neither needs a check.
        return list(table, flag || pairsAreVertical(state)).value(value);
    }
}

std::optional<int> valueOfNumber(int table, double number)
{
    // NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(number))
        return std::nullopt;
    if (table == kMeterWindowFader || table == kFader)
        return nearestFaderValue(number);
    // Reverses the text in milliseconds: at 48 samples per millisecond, 2.5 becomes 120.
    if (table == kSamples)
        number *= kSamplesPerMillisecond;
    else if (table != kNumber && table != kNumberOrKnee)
        return std::nullopt;
    // Half the range of int keeps huge and infinite input convertible, and leaves callers room to
    // add an offset without overflow.
    constexpr double kLimit = std::numeric_limits<int>::max() / 2;
    return int(std::lround(std::clamp(number, -kLimit, kLimit)));
}

} // namespace Console
