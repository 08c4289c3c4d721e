/*
 * Describes the scene fades as constant tables: the same three rows serve every kind of channel,
 * and a single-channel element holds the enabling parameters.
 */
#include "console/parameters/Element.h"

namespace Console {

namespace {

// Stored in tenths, so the maximum of 600 shows "60.0 s".
constexpr ValueForm kTenthsOfSeconds = {.maximum = 600, .step = 0.1, .decimals = 1, .unit = " s"};

constexpr Parameter kFade[] = {
    {.name = "kFadeLevelOn"},
    {.name = "kFadeTime", .form = kTenthsOfSeconds},
    {.name = "kFadeStartOffset", .form = kTenthsOfSeconds},
};
// Shares the name kFadeLevelOn with kFade; the element's name in front keeps the two apart in
// lookups.
constexpr Parameter kFadeEnable[] = {
    {.name = "kFadeLevelOn"},
    {.name = "kFadePanOn"},
    {.name = "kFadePanMode"},
};

constexpr Element kElements[] = {
    {110, "kInputFadeTime", kInputs, kFade},    {111, "kMixFadeTime", kMixes, kFade},
    {112, "kMatrixFadeTime", kMatrices, kFade}, {113, "kStereoFadeTime", kStereos, kFade},
    {114, "kDCAFadeTime", kDcas, kFade},        {115, "kSceneFadeTimeEnable", 1, kFadeEnable},
};

} // namespace

std::span<const Element> sceneElements()
{
    return kElements;
}

} // namespace Console
