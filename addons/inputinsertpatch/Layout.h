/*
 * Describes the input insert patch window in constant tables: kWindow joins the rows, the library
 * page and two grids, one for where inserts go out and one for where they come in.
 */
#pragma once

#include "addons/common/patch/PatchLayout.h"

namespace Patch::InputInsert {

inline constexpr ColumnBlock kDestinations[] = {
    {.ports = kOmniOut, .offset = 93},     {.ports = kSlotOut, .offset = 93},
    {.ports = kEffectIn, .offset = 25},    {.ports = kGraphicEqIn, .offset = 1},
    {.ports = kTwoTrackOut, .offset = 93},
};

// Both grids take these texts, so a row names the same insert on either side.
inline constexpr RowTexts kInserts{.table = kInsertTexts, .first = 1};

inline constexpr GridInfo kGrids[] = {
    insertOutGrid("corvex2_iiptch_l_upperframe.png", kDestinations, kInserts),
    insertInGrid("corvex2_iiptch_r_upperframe.png", "FEkPatchInInsertInput/kPatchIn", kInserts),
};

inline constexpr WindowInfo kWindow{
    .name = "II_Patch",
    .caption = QT_TRANSLATE_NOOP("II_Patch", "Input Insert Patch"),
    .rows = kInsertableInputRows,
    .grids = kGrids,
    .qvk = {.name = "dispQvk", .strip = "mosk_iiptch_qvk.png"},
    .libraryPage = kInputPatchLibrary,
};

} // namespace Patch::InputInsert
