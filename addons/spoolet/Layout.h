/*
 * Holds the positions, pictures and parameter numbers from which the effect's window is built.
 * What depends on the deck type comes as a strip with one look per type, or, for the VU meters, as
 * one file per type. Deck types count from 0 in all of them, so the order of kDeckTypeList binds
 * every picture.
 */
#pragma once

#include "addons/common/effect/EffectLayout.h"

#include <QString>

#include <span>

namespace SpooletLayout {

using EffectLayout::Dial;
using EffectLayout::kDialFrames;
using EffectLayout::Meter;
using EffectLayout::Strip;

inline constexpr QSize kWindowSize{530, 270};
inline constexpr char kBackground[] = "corvex_splt_SPBack.png";

/// Whatever changes with the deck type has a look for each of these, in this order.
inline constexpr char kDeckTypeList[] = "Swiss 70;Swiss 78;Swiss 85;America 70";
// Must equal the number of entries in kDeckTypeList, since it tells how many looks each strip is
// divided into.
inline constexpr int kDeckTypes = 4;

constexpr Strip dialStrip(const char *picture)
{
    return {picture, kDialFrames, kDeckTypes};
}

// clang-format off
inline constexpr Dial kLeftDials[] = {
    {.name = "leftTopDial", .caption = "HIGH", .geometry = {117, 54, 47, 43},
     .strip = dialStrip("corvex_splt_SPVoS_LHigh.png"), .parameter = 3, .tableId = -109,
     .displayName = "lHighDisplay", .display = {123, 99, 36, 11}, .unit = "dB", .centred = true},
    {.name = "farLeftDial", .caption = "LEVEL", .geometry = {46, 82, 59, 48},
     .strip = dialStrip("corvex_splt_SPVoB_L.png"), .parameter = 2, .tableId = -105,
     .displayName = "lHighDisplay_2_2", .display = {56, 135, 42, 11}, .unit = "dB",
     .centred = true},
    {.name = "bottomLeftDial", .caption = "BIAS", .geometry = {117, 129, 47, 43},
     .strip = dialStrip("corvex_splt_SPVoS_LBias.png"), .parameter = 4, .tableId = -113,
     .displayName = "lHighDisplay_2", .display = {123, 171, 36, 11}, .showsUnit = true,
     .centred = true},
};

// Parameters 6 to 8 follow the deck's type parameter 5, just as the left deck's 2 to 4 follow 1.
inline constexpr Dial kRightDials[] = {
    {.name = "rightTopDial", .caption = "HIGH", .geometry = {368, 54, 47, 43},
     .strip = dialStrip("corvex_splt_SPVoS_RHigh.png"), .parameter = 7, .tableId = -110,
     .displayName = "lHighDisplay_2_2_2_2_2", .display = {374, 99, 36, 11}, .unit = "dB",
     .centred = true},
    {.name = "farRightDial", .caption = "LEVEL", .geometry = {427, 83, 59, 48},
     .strip = dialStrip("corvex_splt_SPVoB_R.png"), .parameter = 6, .tableId = -106,
     .displayName = "lHighDisplay_2_2_2_2_2_2", .display = {436, 135, 42, 11}, .unit = "dB",
     .centred = true},
    {.name = "lowDial", .caption = "LOW", .geometry = {368, 126, 47, 43},
     .strip = dialStrip("corvex_splt_SPVoS_RLow.png"), .parameter = 8, .tableId = -114,
     .displayName = "lHighDisplay_2_2_2_2", .display = {375, 171, 36, 11}, .unit = "dB",
     .centred = true},
};

// Stands on the same spot as the lower VU meter, so only one of the two can be shown at a time. It
// names no parameter here; Spoolet gives the dial its address.
inline constexpr Dial kVuAdjustDial{
    .name = "vuAdjustDial", .caption = "VU ADJUST", .geometry = {243, 126, 47, 43},
    .strip = dialStrip("corvex_splt_SPVoS_VUad.png"), .tableId = -10,
    .displayName = "lHighDisplay_2_2_2", .display = {249, 171, 36, 11}, .showsUnit = true,
    .centred = true};
// clang-format on

/// The face of one deck. The active deck's reaches under the meters in the middle.
struct Face
{
    const char *picture;
    QRect geometry;
};

struct Deck
{
    const char *side;
    const char *caption;
    int typeParameter;
    QRect menu;
    Face playback;
    Face record;
    // Only a view of a dial table above, which lives as long as the program.
    std::span<const Dial> dials;
};

// Shared by both menus, with one sub-image per deck type.
inline constexpr char kMenuStrip[] = "corvex_splt_SPPDMenuSwiss70.png";

// Indexed by side. The two faces of one state meet without a gap: in playback the left one ends at
// 25 + 318 = 343, where the right one begins, and in record the seam moves to 25 + 165 = 190.
// Change one width and the neighbour's x has to follow.
inline constexpr Deck kDecks[] = {
    {.side = "left",
     .caption = "DECK A",
     .typeParameter = 1,
     .menu = {110, 6, 68, 12},
     .playback = {"corvex_splt_SPswiss70_nr_left.png", {25, 23, 318, 177}},
     .record = {"corvex_splt_SPcomb_r_left.png", {25, 23, 165, 177}},
     .dials = kLeftDials},
    {.side = "right",
     .caption = "DECK B",
     .typeParameter = 5,
     .menu = {350, 6, 68, 12},
     .playback = {"corvex_splt_SPswiss70_nr_right.png", {343, 23, 164, 177}},
     .record = {"corvex_splt_SPcomb_r_right.png", {190, 23, 317, 177}},
     .dials = kRightDials},
};

// The strips named here are those of deck type 0, the same names that vuMeterStrip() gives for it.
inline constexpr Meter kVuMeters[] = {
    {"VuMeter1", {205, 55, 118, 47}, {"corvex_splt_SPVuMeter1_1.png", 60}, 1121},
    {"VuMeter2", {205, 134, 118, 59}, {"corvex_splt_SPVuMeter2_1.png", 60}, 1121},
};

/// A VU meter has a strip of its own for each deck type.
inline QString vuMeterStrip(int meter, int deckType)
{
    // Files are numbered from 1, so meter 1 with deck type 2 gives "corvex_splt_SPVuMeter2_3.png".
    return QStringLiteral("corvex_splt_SPVuMeter%1_%2.png").arg(meter + 1).arg(deckType + 1);
}

// Unlike the VU meters, these keep the looks of all deck types in one strip, so a change of type
// only selects another part of it.
inline constexpr Meter kLevelMeters[] = {
    {"LevelMeter1", {205, 47, 119, 7}, {"corvex_splt_SPLevelMeter1_1.png", 18, kDeckTypes}, 1120},
    {"LevelMeter2", {202, 102, 127, 32}, {"corvex_splt_SPLevelMeter2_1.png", 18, kDeckTypes}, 1120},
};

/// A button of two frames.
struct Key
{
    const char *name;
    QRect geometry;
    const char *picture;
    /// Whether the first frame is the one for off.
    bool swapped = false;
    // More than 1 for a key whose look follows the deck type, which is then chosen with
    // setCurrentImage().
    int categories = 1;
};

inline constexpr Key kRecordKey{
    "recordToggleControl", {250, 7, 28, 15}, "corvex_splt_SPrecordOff.png", true};
inline constexpr Key kSpeedKey{
    "speedToggleControl", {284, 254, 58, 15}, "corvex_splt_SPspeedOff.png", true};
inline constexpr Key kTapeKey{
    "oldNewToggleControl", {427, 254, 70, 15}, "corvex_splt_SPoldNewOff.png", true};
inline constexpr Key kMakeUpKey{
    "MakeUpToggle", {49, 169, 52, 11}, "corvex_splt_SPMUSwiss70Off.png", false, kDeckTypes};
inline constexpr Key kVuAdjustKey{
    "vuAdjustToggle", {34, 254, 11, 11}, "corvex_splt_SPvuAdjustOff.png"};

// As wide as the window, between the deck faces, which end at y 200, and the row of keys at 254.
inline constexpr QRect kTape{0, 209, 530, 37};
inline constexpr char kOldTapeMovie[] = "tapeAnimOld.mng";
inline constexpr char kNewTapeMovie[] = "tapeAnimNew.mng";

} // namespace SpooletLayout
