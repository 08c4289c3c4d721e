/*
 * Constant description of the output patch window for its form and its painter: 43 rows of sources
 * against four blocks of destinations.
 */
#pragma once

#include "addons/common/patch/PatchLayout.h"

namespace Patch::Output {

/// The second offset holds for the rows after the buses.
inline constexpr ColumnBlock kDestinations[] = {
    {.ports = kOmniOut, .offset = 1, .altOffset = 152},
    {.ports = kSlotOut, .offset = 1, .altOffset = 152},
    {.ports = kEffectIn, .offset = 1, .altOffset = 77},
    {.ports = kTwoTrackOut, .offset = 1, .altOffset = 152},
};

/// Only the mixes feed the effects.
inline constexpr char kDisabledCells[] = "(88, 24, 16, 19)";
// Rows 41 and 42 are the last two of the 43. The fixed masks cover them in columns 0 to 87 and 104
// to 109; the gap, columns 88 to 103, lies in kDisabledCells, which runs from row 24 to 24 + 19 =
// 43.
inline constexpr int kFirstCueRow = 41;

inline constexpr GridInfo kGrids[] = {{
    .name = "patchGrid",
    .header = {"corvex2_optch_upperframe.png", {1593, kHeaderHeight}},
    .columns = kDestinations,
    .rowTexts = {.table = kChannelTexts, .first = 64},
    .columnTexts = kOutputColumnTexts,
    .fixedMasks = "(0, 41, 88, 2);(104, 41, 6, 2)",
    .effectRows = 24,
}};

// Changing the row count means adapting the masks and the disabled cells too.
inline constexpr WindowInfo kWindow{
    .name = "O_Patch",
    .caption = QT_TRANSLATE_NOOP("O_Patch", "Output Patch"),
    .rows = {.side = Side::Output,
             .count = 43,
             .corner = {"corvex_ptch_bak_output_corner.png", {131, kHeaderHeight}},
             .background = {"corvex_ptch_bak_output_row_headings.png", {131, 666}},
             .overhang = 1},
    .grids = kGrids,
    .libraryPage = kOutputPatchLibrary,
};

} // namespace Patch::Output
