#pragma once

#include "addons/common/effect/EffectLayout.h"

#include <QColor>

/// One channel of the Klamp470, which is also the whole face of the Klamp470s.
namespace CompressorLayout {

using EffectLayout::Dial;
using EffectLayout::kDialFrames;
using EffectLayout::Meter;
using EffectLayout::Strip;

inline constexpr QSize kChannelSize{530, 60};
inline constexpr QColor kDisplayGround{44, 43, 40};
inline constexpr char kChannelBackground[] = "cvx_vanto_VANTO90Back.png";
inline constexpr char kStereoBackground[] = "cvx_vanto_VANTO_background2.png";

// clang-format off
inline constexpr Dial kDials[] = {
    {.name = "vanto_thresholdDial", .caption = "THRESH", .geometry = {53, 15, 39, 32},
     .strip = {"cvx_vanto_VANTO90Vo_Threshold.png", kDialFrames}, .parameter = 1, .tableId = -101,
     .displayName = "vanto_thresholdLabel", .display = {58, 47, 30, 8}, .unit = "dB"},
    {.name = "vanto_attackDial", .caption = "ATTACK", .geometry = {176, 15, 39, 32},
     .strip = {"cvx_vanto_VANTO90Vo_Attack.png", kDialFrames}, .parameter = 3, .tableId = -103,
     .displayName = "vanto_attackLabel", .display = {183, 47, 25, 8}, .unit = "ms"},
    {.name = "vanto_releaseDial", .caption = "RELEASE", .geometry = {227, 15, 39, 32},
     .strip = {"cvx_vanto_VANTO90Vo_Release.png", kDialFrames}, .parameter = 4, .tableId = -104,
     .displayName = "vanto_releaseLabel", .display = {232, 47, 30, 8}, .unit = "ms"},
    {.name = "vanto_ratioDial", .caption = "RATIO", .geometry = {279, 15, 39, 32},
     .strip = {"cvx_vanto_VANTO90Vo_Ratio.png", kDialFrames}, .parameter = 5, .tableId = -105,
     .displayName = "vanto_ratioLabel", .display = {287, 47, 25, 8}, .showsUnit = true},
    {.name = "vanto_outputDial", .caption = "OUTPUT", .geometry = {327, 15, 39, 32},
     .strip = {"cvx_vanto_VANTO90Vo_OutPut.png", kDialFrames}, .parameter = 6, .tableId = -102,
     .displayName = "vanto_outputLabel", .display = {332, 47, 30, 8}, .unit = "dB",
     .centred = true},
};
// clang-format on

inline constexpr int kKneeParameter = 2;
inline constexpr int kLinkParameter = 13;

// What the second channel adds to the numbers of the first.
inline constexpr int kParameterStep = 6;
inline constexpr int kTableIdStep = -8;

inline constexpr QRect kKneeLamps{141, 18, 11, 21};
inline constexpr Strip kKneeStrip{"cvx_vanto_vanto_kneeyellow.png", 3};
inline constexpr QRect kKneeKey{144, 41, 27, 16};
inline constexpr QRect kLinkLamp{106, 24, 9, 9};
inline constexpr Strip kLinkStrip{"cvx_vanto_VANTO90LinkBlackLED.png", 2};
inline constexpr QRect kLinkKey{108, 41, 27, 16};
inline constexpr Strip kKeyStrip{"cvx_vanto_VANTO90SWKneeOn.png", 2};

inline constexpr int kLadderTable = 1110;
inline constexpr Meter kReductionMeter{
    "vantoGRMeter", {391, 16, 117, 7}, {"cvx_vanto_vantoMeter_GR.png", 20}, kLadderTable};
inline constexpr Meter kLevelMeter{
    "vantoLvlMeter", {391, 24, 117, 7}, {"cvx_vanto_vantoMeter_Lvl.png", 20}, kLadderTable};
/// From the left level meter of the stereo face down to the right one.
inline constexpr int kLevelMeterPitch = 8;

} // namespace CompressorLayout
