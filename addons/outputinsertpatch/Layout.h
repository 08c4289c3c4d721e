/*
 * Constant description of the output insert patch window, used by its form and its painter. Two
 * grids, one for insert outs and one for insert ins, stand over the same 39 rows.
 */
#pragma once

#include "addons/common/patch/PatchLayout.h"

namespace Patch::OutputInsert {

inline constexpr ColumnBlock kDestinations[] = {
    {.ports = kOmniOut, .offset = 149},     {.ports = kSlotOut, .offset = 149},
    {.ports = kEffectIn, .offset = 81},     {.ports = kGraphicEqIn, .offset = 57},
    {.ports = kTwoTrackOut, .offset = 149},
};

// Shared by both grids, so that a row carries the same text in each.
inline constexpr RowTexts kInserts{.table = kInsertTexts, .first = 57};

// The second grid's address has two parts, parted by a semicolon: the bus inserts and then the
// monitor's.
inline constexpr GridInfo kGrids[] = {
    insertOutGrid("corvex2_oiptch_l_upperframe.png", kDestinations, kInserts),
    insertInGrid("corvex2_oiptch_r_upperframe.png",
                 "FEkPatchOutInsertInput/kPatchIn;03FEkPatchMonitorInsertInput/kPatchIn", kInserts),
};

inline constexpr WindowInfo kWindow{
    .name = "OI_Patch",
    .caption = QT_TRANSLATE_NOOP("OI_Patch", "Output Insert Patch"),
    .rows = {.side = Side::Output,
             .count = 39,
             .corner = kDirectCorner,
             .background = {"corvex_ptch_bak_row_headers.png", {131, 604}},
             .overhang = 1},
    .grids = kGrids,
    .libraryPage = kOutputPatchLibrary,
};

} // namespace Patch::OutputInsert
