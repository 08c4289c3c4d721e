/*
 * Constant description of the input patch window, read by both the form and the painter, so that
 * what is drawn and what is clicked agree. The blocks, grid and buttons are gathered into kWindow,
 * which is what both of them take.
 */
#pragma once

#include "addons/common/patch/PatchLayout.h"

namespace Patch::Input {

// The order matters to presetSource(), which steps over kSlotIn to get from the converters to the
// effects.
inline constexpr ColumnBlock kSources[] = {
    {kAdIn}, {kAdStereoIn}, {kSlotIn}, {kEffectOut}, {kTwoTrackIn},
};

inline constexpr GridInfo kGrids[] = {{
    .name = "patchGrid",
    .address = "FEkPatchInInput/kPatchIn",
    .header = {"corvex_ptch_bak_inputpach_upperframe.png", {2115, kHeaderHeight}},
    .columns = kSources,
    .rowTexts = {.table = kChannelTexts, .first = 0},
}};

// A constant of its own, because I_Patch finds the button by this name to connect it.
inline constexpr SetupButton kPreset{
    .name = "presetButton", .caption = "PRESET", .strip = "corvex_ptch_nsw_preset.png", .left = 75};
inline constexpr SetupButton kClearAll{.name = "clearAllButton",
                                       .caption = "CLEAR ALL",
                                       .strip = "corvex_ptch_nsw_clearall.png",
                                       .left = 131};
// A button must be listed here to be part of kWindow.
inline constexpr SetupButton kButtons[] = {kPreset, kClearAll};

// The 64 rows are also the number of channels that the factory preset writes.
inline constexpr WindowInfo kWindow{
    .name = "I_Patch",
    .caption = QT_TRANSLATE_NOOP("I_Patch", "Input Patch"),
    .rows = {.side = Side::Input,
             .count = 64,
             .corner = {"corvex_ptch_bak_input_corner.png", {130, kHeaderHeight}},
             .background = {"corvex_ptch_bak_input_row_headings.png", {130, 990}},
             .overhang = 1},
    .grids = kGrids,
    .setup = {.background = {"corvex_ptch_bak_autosetup.png", {271, 31}},
              .title = "AUTO SETUP",
              .buttons = kButtons},
    .qvk = {.name = "dispQvkOn", .strip = "mosk_iptch_qvk.png"},
    .libraryPage = kInputPatchLibrary,
};

} // namespace Patch::Input
