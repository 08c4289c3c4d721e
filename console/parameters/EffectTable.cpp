/*
 * Lays out the parameter elements of the effect units: their settings, momentary state, patch
 * mirrors and cue keys. Rows take their indexes from their order unless they name one, and
 * effectElements passes the blocks to ParameterMap, which turns them into names and addresses.
 */
#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"

namespace Console {

namespace {

// Called through `initialOf` with the unit as its channel, from 0 to 7. The numbers are places in
// the catalogue: Hall, Room, Stage, Plate, Slap Delay, Twin Delay, Chorus and Pitch.
int initialType(int unit)
{
    constexpr int kTypes[kEffectUnits] = {0, 1, 2, 3, 7, 8, 13, 20};
    return kTypes[unit];
}

constexpr Parameter kActiveUnits[] = {
    {.name = "kActiveFx", .form = upTo(kEffectUnits).startingAt(kEffectUnits)},
};

// The title's default, and the numbered parameters' whole form, follow the unit's type.
constexpr Parameter kUnit[] = {
    {.name = "kTitle",
     .form = kCharacters,
     .count = kEffectTitleValues,
     .index = kEffectTitleIndex},
    {.name = "kEffectMix", .form = {.maximum = 100, .initial = 100, .unit = " %"}},
    {.name = "kEffectBypass"},
    {.name = "kEffectBPM", .form = {.minimum = 20, .maximum = 300, .initial = 120}},
    {.name = "kEffectUtility", .form = kSwitch.startingAt(1)},
    {.name = "kEffectType",
     .form = upTo(kEffectTypes - 1),
     .index = kEffectTypeIndex,
     .initialOf = initialType},
    {.name = "kEffectParam", .count = kEffectParameters, .index = kFirstEffectParameterIndex},
};

// Rows without a role are settings and so are kept in the session; the live ones are exchanged but
// not kept. The VU adjustment runs from -6 to +6 dB in quarters, and its start at 24 is 0 dB.
constexpr Parameter kUnitState[] = {
    {.name = "kEffectMidiClkFlag"},
    {.name = "kEffectRecFlag", .role = Role::Live},
    {.name = "kEffectPlayFlag", .role = Role::Live},
    {.name = "kEffectVUType"},
    {.name = "kEffectVUAdjust",
     .form =
         {.maximum = 48, .initial = 24, .origin = -6, .step = 0.25, .decimals = 2, .unit = "dB"}},
    {.name = "kEffectRecTimer", .form = upTo(kFullRecordTimer), .role = Role::Live},
};

// A count of 2 makes the names end in 1 and 2.
constexpr Parameter kSources[] = {
    {.name = "kEffectIn", .form = upTo(kLastEffectFeed), .role = Role::Mirror, .count = 2},
};
constexpr Parameter kDestinations[] = {
    {.name = "kEffectOut", .form = upTo(kLastEffectDestination), .role = Role::Mirror, .count = 2},
};
constexpr Parameter kCue[] = {{.name = "kCueOn"}};
constexpr Parameter kSelectedUnit[] = {{.name = "kKeySelectEff", .form = upTo(kEffectUnits - 1)}};

constexpr Element kElements[] = {
    {117, "kNumActiveFx", 1, kActiveUnits},
    {kEffectElement, "kEffect", kEffectUnits, kUnit},
    {119, "kBackupEffect", kEffectUnits, kUnitState},
    {kEffectSourceMirror, "kBackupEffectSrc", kEffectUnits, kSources},
    {kEffectDestinationMirror, "kBackupEffectDst", kEffectUnits, kDestinations},
    {122, "kSetupCueEffect", kEffectUnits, kCue},
    {123, "kBackupKeySelect", 1, kSelectedUnit},
};

} // namespace

std::span<const Element> effectElements()
{
    return kElements;
}

} // namespace Console
