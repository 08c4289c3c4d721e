/*
 * Gives addresses to the meter readings and the time code. Every row is made by `stream`, so none
 * is kept in a session or exchanged as a value, and meterElements hands the blocks to ParameterMap
 * like those of any other area.
 */
#include "console/parameters/Element.h"

namespace Console {

namespace {

// A maximum of 0 leaves no value to set; the row exists for its address.
constexpr Parameter stream(const char *name, int count = 1)
{
    return {.name = name, .form = upTo(0), .role = Role::Stream, .count = count};
}

constexpr Parameter kInputMeters[] = {
    stream("kMeterInPreAtt"),    stream("kMeterInPreGate"), stream("kMeterInPreFader"),
    stream("kMeterInPostFader"), stream("kMeterInPostOn"),  stream("kMeterInCompGR"),
    stream("kMeterInGateGR"),
};
// Shared by the mixes, matrices and stereos, so a new row here shifts the same index in all three.
constexpr Parameter kBusMeters[] = {
    stream("kMeterOutPreEQ"),  stream("kMeterOutPreFader"),  stream("kMeterOutPostFader"),
    stream("kMeterOutPostOn"), stream("kMeterOutPostDelay"), stream("kMeterOutCompGR"),
};
constexpr Parameter kMonitorMeters[] = {stream("kMeterMonPreDelay"), stream("kMeterMonPostDelay")};
constexpr Parameter kCueMeters[] = {stream("kMeterCuePreDelay"), stream("kMeterCuePostDelay")};
constexpr Parameter kClipMeters[] = {
    stream("kMeterInput1_24"), stream("kMeterInput25_48"),    stream("kMeterStIn_FxRtn"),
    stream("kMeterMix"),       stream("kMeterMatrix_Stereo"),
};
// Indexes follow the order with counts included: the three GR meters take 4 to 6 and the six VU
// meters 7 to 12.
constexpr Parameter kEffectMeters[] = {
    stream("kMeterFxInL"),  stream("kMeterFxInR"), stream("kMeterFxOutL"),
    stream("kMeterFxOutR"), stream("kMeterGR", 3), stream("kMeterVU", 6),
};
constexpr Parameter kTimeCode[] = {stream("kCounter")};

constexpr Element kElements[] = {
    {200, "kMeterInputRaw", kInputs, kInputMeters},
    {201, "kMeterMixRaw", kMixes, kBusMeters},
    {202, "kMeterMatrixRaw", kMatrices, kBusMeters},
    {203, "kMeterStereoRaw", kStereos, kBusMeters},
    {204, "kMeterMonitorRaw", kMonitors, kMonitorMeters},
    {205, "kMeterCueRaw", kCues, kCueMeters},
    {206, "kMeterSigmaClip", 24, kClipMeters},
    {207, "kMeterEffectRaw", kEffectUnits, kEffectMeters},
    {208, "kSetupLocTimeMMC", 1, kTimeCode},
};

} // namespace

std::span<const Element> meterElements()
{
    return kElements;
}

} // namespace Console
