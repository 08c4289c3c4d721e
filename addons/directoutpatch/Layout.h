/*
 * Describes the direct out patch window as constants, read by its form and by its painter.
 */
#pragma once

#include "addons/common/patch/PatchLayout.h"

namespace Patch::DirectOut {

// Serves as the offset of both column blocks and as the first row text, so all three have to move
// together.
inline constexpr int kFirstDirectOut = 37;

inline constexpr ColumnBlock kDestinations[] = {
    {.ports = kSlotOut, .offset = kFirstDirectOut},
    {.ports = kTwoTrackOut, .offset = kFirstDirectOut},
};

inline constexpr GridInfo kGrids[] = {{
    .name = "patchGrid",
    .header = {"corvex_ptch_bak_directout_upperframe.png", {1013, kHeaderHeight}},
    .columns = kDestinations,
    .rowTexts = {.table = kOutputSourceTexts, .first = kFirstDirectOut},
    .columnTexts = kDirectOutColumnTexts,
}};

inline constexpr WindowInfo kWindow{
    .name = "D_Patch",
    .caption = QT_TRANSLATE_NOOP("D_Patch", "Direct Out Patch"),
    .rows = kInsertableInputRows,
    .grids = kGrids,
    .libraryPage = kInputPatchLibrary,
};

} // namespace Patch::DirectOut
