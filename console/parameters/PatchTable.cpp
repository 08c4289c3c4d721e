/*
 * Describes the patch points as constant tables: the sources of inputs and inserts, and those of
 * outputs, slot ports, effects and graphic equalisers. Small row arrays give each parameter its
 * range and default, and kElements ties them to an element number, a name and a channel count.
 * patchElements() hands out a view of that static array, so the rows stay valid for as long as the
 * program runs.
 */
#include "console/parameters/Numbers.h"

namespace Console {

namespace {

int oneToOne(int channel)
{
    return channel + 1;
}

// Channels past the insertable inputs start on the effect sources: the first of them, channel
// kInsertableInputs, gets kFirstEffectSource itself.
int inputSource(int channel)
{
    return channel < kInsertableInputs ? oneToOne(channel)
                                       : kFirstEffectSource + channel - kInsertableInputs;
}

constexpr ValueForm kOutputSource = upTo(kLastOutputSource);

constexpr Parameter kInputPatch[] = {
    {.name = "kPatchIn", .form = upTo(kLastInputSource), .initialOf = inputSource},
};
constexpr Parameter kInsertPatch[] = {{.name = "kPatchIn", .form = upTo(kLastInsertSource)}};
constexpr Parameter kOmniFromInput[] = {{.name = "kPatchOut", .form = kOutputSource}};
// Unlike kOmniFromInput, these outputs start on consecutive sources: channel 0 at 1, channel 1 at
// 2.
constexpr Parameter kOmniFromBus[] = {
    {.name = "kPatchOut", .form = kOutputSource, .initialOf = oneToOne},
};
constexpr Parameter kSlotOut[] = {{.name = "kSlotOut", .form = kOutputSource, .count = kSlotPorts}};
constexpr Parameter kEffectIn[] = {
    {.name = "kEffectIn", .form = upTo(kLastEffectFeed), .count = 2}};
constexpr Parameter kGraphicEqIn[] = {{.name = "kGEQIn", .form = upTo(kLastGraphicEqFeed)}};
constexpr Parameter kTwoTrackOut[] = {{.name = "kD2trOut", .form = kOutputSource}};

// The last five elements repeat the five before them, kTwinDistance higher. Twins share their rows
// except for the omni outputs, whose defaults differ.
constexpr Element kElements[] = {
    {kInputPatchElement, "kPatchInInput", kInputs, kInputPatch},
    {kInputInsertElement, "kPatchInInsertInput", kInsertableInputs, kInsertPatch},
    {kBusInsertElement, "kPatchOutInsertInput", kBuses, kInsertPatch},
    {kMonitorInsertElement, "kPatchMonitorInsertInput", kMonitors, kInsertPatch},

    {kOmniOutElement, "kPatchInOMNIOutSrc", kOmniOuts, kOmniFromInput},
    {kSlotOutElement, "kPatchInSlotOutSrc", kSlots, kSlotOut},
    {kEffectInElement, "kPatchInEffectSrc", kEffectUnits, kEffectIn},
    {kGraphicEqInElement, "kPatchInGEQSrc", kGraphicEqs, kGraphicEqIn},
    {kTwoTrackOutElement, "kPatchInD2trSrc", kTwoTrackOuts, kTwoTrackOut},

    {kOmniOutElement + kTwinDistance, "kPatchOutOMNIOutSrc", kOmniOuts, kOmniFromBus},
    {kSlotOutElement + kTwinDistance, "kPatchOutSlotOutSrc", kSlots, kSlotOut},
    {kEffectInElement + kTwinDistance, "kPatchOutEffectSrc", kEffectUnits, kEffectIn},
    {kGraphicEqInElement + kTwinDistance, "kPatchOutGEQSrc", kGraphicEqs, kGraphicEqIn},
    {kTwoTrackOutElement + kTwinDistance, "kPatchOutD2trSrc", kTwoTrackOuts, kTwoTrackOut},
};

} // namespace

std::span<const Element> patchElements()
{
    return kElements;
}

} // namespace Console
