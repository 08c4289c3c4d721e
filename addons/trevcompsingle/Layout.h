/*
 * Holds the positions, names, picture files and parameter numbers of the stereo compressor's face
 * as constants. The window builds its controls from these tables and the painter draws the
 * pictures from the same ones, so a changed rectangle or frame count reaches both. Pictures have
 * to be painted anew after such a change. Table order matters for the meter modes, whose index
 * serves as the key's id.
 */
#pragma once

#include "addons/common/effect/EffectLayout.h"

namespace TrevCompLayout {

using EffectLayout::Dial;
using EffectLayout::kDialFrames;
using EffectLayout::Meter;

// The window is 3 pixels taller than the face; the strip below it shows the form's background
// colour.
inline constexpr QSize kWindowSize{530, 203};
inline constexpr QRect kFace{0, 0, 530, 200};
inline constexpr char kBackground[] = "corvex_tvcs_TrevCompback_stereo.png";

// clang-format off
inline constexpr Dial kDials[] = {
    {.name = "tvcmp_inputDial", .caption = "INPUT", .geometry = {38, 46, 49, 44},
     .strip = {"corvex_tvcs_TrevCompVo_Input.png", kDialFrames}, .parameter = 1, .tableId = -101,
     .displayName = "tvcmp_inputLabel", .display = {43, 92, 36, 9}, .unit = "dB", .centred = true},
    {.name = "tvcmp_attackDial", .caption = "ATTACK", .geometry = {216, 50, 40, 40},
     .strip = {"corvex_tvcs_TrevCompVo_Attack.png", kDialFrames}, .parameter = 3, .tableId = -104,
     .displayName = "tvcmp_attackLabel", .display = {217, 92, 36, 9}, .unit = "ms"},
    {.name = "tvcmp_releaseDial", .caption = "RELEASE", .geometry = {216, 124, 40, 40},
     .strip = {"corvex_tvcs_TrevCompVo_Release.png", kDialFrames}, .parameter = 4, .tableId = -105,
     .displayName = "tvcmp_releaseLabel", .display = {217, 166, 36, 9}, .unit = "ms"},
    {.name = "tvcmp_outputDial", .caption = "OUTPUT", .geometry = {38, 120, 49, 44},
     .strip = {"corvex_tvcs_TrevCompVo_Output.png", kDialFrames}, .parameter = 5, .tableId = -102,
     .displayName = "tvcmp_outputLabel", .display = {43, 166, 36, 9}, .unit = "dB",
     .centred = true},
};

// Stands apart from kDials because it has no value display and its five frames are the five
// ratios, which the painter letters around the knob.
inline constexpr Dial kRatioDial{
    .name = "tvcmp_ratioDial", .caption = "RATIO", .geometry = {126, 46, 47, 49},
    .strip = {"corvex_tvcs_TrevCompVo_Ratio.png", 5}, .parameter = 2};
// clang-format on

struct Switch
{
    const char *name;
    const char *caption;
    QRect geometry;
    const char *picture;
    // The effect's parameter number, from which the window makes the switch's address.
    int parameter;
};

inline constexpr Switch kSwitches[] = {
    {"tvcmp_autoToggle", "MAKE UP", {111, 124, 37, 58}, "corvex_tvcs_TrevCompSwitchAutoOff.png", 6},
    {"tvcmp_sideToggle", "SIDE HP", {160, 124, 37, 58}, "corvex_tvcs_TrevCompSwitchSideOff.png", 7},
};

// The three pairs of meters lie on each other. These are the left ones.
inline constexpr QRect kLeftMeter{329, 44, 127, 43};
// The right meter lies below the left one, not beside it: its top is at 44 + 74 = 118.
inline constexpr QPoint kToRightMeter{0, 74};
inline constexpr Meter kVuMeter{
    "tvcmp_VUMeter", kLeftMeter, {"corvex_tvcs_tvcmp_VU_on.png", 52}, 1101};
inline constexpr Meter kReductionMeter{
    "tvcmp_GRMeter", kLeftMeter, {"corvex_tvcs_tvcmp_VU_gr.png", 41}, 1100};
// A single frame and no stream number, as this meter never moves.
inline constexpr Meter kOffMeter{"tvcmp_OffMeter", kLeftMeter, {"corvex_tvcs_tvcmp_VU_off.png", 1}};

/// A key of the meter selector. Its pictures' names end in "Off.png", "Down.png" and "On.png".
struct MeterMode
{
    // The values index the window's array of meter pairs, so a new one needs a larger array and a
    // pair of meters there.
    enum Pair { Vu, Reduction, Off };

    const char *name;
    const char *caption;
    const char *pictures;
    // Two modes may show the same pair; the VU keys differ only in the streams they bind.
    Pair shows;
    /// The level stream of the left VU meter; the right one takes the next.
    int firstStream = 0;
};

// The height holds exactly four keys of 29 pixels, 116 in all. A fifth mode needs a taller panel.
inline constexpr QRect kModeKeys{478, 52, 29, 116};
inline constexpr QSize kModeKeySize{29, 29};
// The first entry is the mode the window starts in. For the VU modes, first stream 1 means streams
// 1 and 2 for left and right, and 3 means 3 and 4.
inline constexpr MeterMode kMeterModes[] = {
    {"tvcmp_GRRadio", "GR", "corvex_tvcs_TrevCompGR", MeterMode::Reduction},
    {"tvcmp_Push_10Radio", "-6", "corvex_tvcs_TrevCompPush-6", MeterMode::Vu, 1},
    {"tvcmp_Push_20Radio", "-16", "corvex_tvcs_TrevCompPush-16", MeterMode::Vu, 3},
    {"tvcmp_OffRadio", "OFF", "corvex_tvcs_TrevCompOFF", MeterMode::Off},
};

} // namespace TrevCompLayout
