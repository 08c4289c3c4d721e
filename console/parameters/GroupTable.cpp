/*
 * Describes which mute groups and DCAs each channel belongs to, its mute safe switch and the mute
 * group masters, as rows for ParameterMap.
 */
#include "console/parameters/Element.h"

namespace Console {

namespace {

// One bit for each of the eight mute groups or DCAs, so 5 means bits 0 and 2. More groups would
// need a larger maximum.
constexpr ValueForm kGroupMask = upTo(255);

constexpr Parameter kMuteAssign[] = {{.name = "kMuteAssign", .form = kGroupMask}};
constexpr Parameter kDcaAssign[] = {{.name = "kDCAAssign", .form = kGroupMask}};
constexpr Parameter kMuteSafe[] = {{.name = "kMuteSafeOn"}};
constexpr Parameter kMuteMaster[] = {{.name = "kMuteMaster"}};

// Elements can share rows because a full name begins with the element's own, as in
// "kMixGroup/kMuteAssign".
constexpr Element kElements[] = {
    {30, "kInputMute", kInputs, kMuteAssign},
    {31, "kMixGroup", kMixes, kMuteAssign},
    {32, "kMatrixGroup", kMatrices, kMuteAssign},
    {33, "kStereoGroup", kStereos, kMuteAssign},
    {34, "kInputDCA", kInputs, kDcaAssign},
    {35, "kMixDCA", kMixes, kDcaAssign},
    {36, "kMatrixDCA", kMatrices, kDcaAssign},
    {37, "kStereoDCA", kStereos, kDcaAssign},
    {38, "kMuteSafeInput", kInputs, kMuteSafe},
    {39, "kMuteSafeMix", kMixes, kMuteSafe},
    {40, "kMuteSafeMatrix", kMatrices, kMuteSafe},
    {41, "kMuteSafeStereo", kStereos, kMuteSafe},
    {42, "kSceneMuteMaster", kMuteGroups, kMuteMaster},
};

} // namespace

std::span<const Element> groupElements()
{
    return kElements;
}

} // namespace Console
