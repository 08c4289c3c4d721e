/*
 * Describes the console's setup and its reported state as constant tables: preferences, fader
 * banks, output ports, meters, cards, battery, clock, remote units and cascade. Most elements have
 * a single channel, while the others repeat their rows for each bank, port, slot or unit. Rows
 * with Role::Preference or Role::Live can be told from ordinary ones through
 * ParameterMap::hasRole(). setupElements() returns a view of the static array.
 */
#include "console/parameters/Numbers.h"

namespace Console {

namespace {

constexpr int kPreferences = 42;
constexpr int kFaderBanks = 6;
constexpr int kOutputPorts = 111;

// One row over 42 channels, so the channel number selects the preference. The role matters to
// SessionDocument, which leaves these out of the defaults it applies for a new session.
constexpr Parameter kPreference[] = {{.name = "kPreference", .role = Role::Preference}};
constexpr Parameter kPairMode[] = {{.name = "kPairMode"}};
constexpr Parameter kQvk[] = {{.name = "kQVKOn"}};
// The channel is the bank; within it, the last row repeats once for each DCA.
constexpr Parameter kFaderBank[] = {
    {.name = "kMachineAssign", .form = upTo(3)},
    {.name = "kInputChAssign", .form = upTo(2)},
    {.name = "kStinFxrtnAssign", .form = upTo(8)},
    {.name = "kDCAAssign", .form = upTo(kLastFaderAssignment), .count = kDcas},
};
constexpr Parameter kMonitor[] = {
    {.name = "kSTAAssign", .form = upTo(2)},
    {.name = "kSTBAssign", .form = upTo(2)},
};
constexpr Parameter kPortPhase[] = {{.name = "kPhase"}};
// Starts at 0, the top of the range, so the level can only be lowered.
constexpr Parameter kPortLevel[] = {
    {.name = "kOutPortLevel", .form = {.minimum = -9, .maximum = 0}},
};
constexpr Parameter kMeterSetup[] = {
    {.name = "kMeterSetupInpPoint", .form = upTo(4)},
    {.name = "kMeterSetupOutPoint", .form = upTo(4)},
    {.name = "kMeterSetupCuePoint"},
    {.name = "kMeterSetupPeakHold"},
};
constexpr Parameter kTimeCodeEvents[] = {
    {.name = "kTCEventFrameRate", .form = choiceOf("30;30D;29.97;29.97D;25;24")},
};
constexpr Parameter kSlotCard[] = {{.name = "kSlotCardID", .form = upTo(20), .role = Role::Live}};
constexpr Parameter kBattery[] = {
    {.name = "kBattery",
     .form = {.maximum = 400, .initial = 300, .step = 0.01, .decimals = 2, .unit = " V"},
     .role = Role::Live},
};
constexpr Parameter kConsoleInfo[] = {
    {.name = "kSystemVersion1", .form = upTo(999), .role = Role::Live},
};
// Minimum and maximum are equal, so contains() accepts this one frequency and rejects any other
// value.
constexpr Parameter kSampling[] = {
    {.name = "kSamplingFrequency",
     .form = {.minimum = kSamplingFrequency,
              .maximum = kSamplingFrequency,
              .initial = kSamplingFrequency},
     .role = Role::Live},
};

// 0 is no port; 1 to 8 are the slots' halves: inputs 1-8 of slot 1, inputs 9-16 of slot 1 ...
constexpr Parameter kRemotePort[] = {
    {.name = "kRX319Port", .form = upTo((kSlots * kSlotPorts) / kRemoteUnitPorts)},
};
// 0 is this console; with any other host its controls cannot reach the remote units.
constexpr Parameter kRemoteHost[] = {{.name = "kRX319HostID", .form = upTo(3)}};

// Index 7 here and index 8 in kCascadePort carry the same parameter name but belong to different
// elements, 197 and 354, so they are separate addresses and need not agree.
constexpr Parameter kCascade[] = {
    {.name = "kCascadeOutPort", .form = upTo(7), .index = 7},
    {.name = "kCascadeMode", .form = upTo(7)},
};
constexpr Parameter kCascadePort[] = {{.name = "kCascadeOutPort", .form = upTo(7), .index = 8}};

constexpr Element kElements[] = {
    {146, "kSetupPreference", kPreferences, kPreference},
    {147, "kSetupPairMode", 1, kPairMode},
    {148, "kSetupQVKOn", 1, kQvk},
    {149, "kSetupDCAAssign", kFaderBanks, kFaderBank},
    {150, "kSetupMonitor", 1, kMonitor},
    {151, "kSetupOutPortPhase", kOutputPorts, kPortPhase},
    {152, "kSetupOutPortAttLevel", kOutputPorts, kPortLevel},
    {153, "kSetupMeterSetup", 1, kMeterSetup},
    {154, "kSetupTCEventParams", 1, kTimeCodeEvents},
    {155, "kBackupDIOSlot", kSlots, kSlotCard},
    {156, "kBackupBattery", 1, kBattery},
    {157, "kConsoleInfo", 1, kConsoleInfo},
    {158, "kWordClock", 1, kSampling},
    {159, "kSetupRX319", kRemoteUnits, kRemotePort},
    {160, "kRX319Host", 1, kRemoteHost},
    {197, "kSetupCascade", 1, kCascade},
    {354, "kSetupCascadePort", 1, kCascadePort},
};

} // namespace

std::span<const Element> setupElements()
{
    return kElements;
}

} // namespace Console
