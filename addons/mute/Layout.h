/*
 * Constant geometry, widget names, picture names and parameter addresses of the mute group window.
 * kWindow describes an input and an output section of equal height, and the two functions place
 * the buttons that the form adds to each section. The painter takes its picture sizes from the
 * same functions, so a change here moves or resizes both the control and its picture.
 */
#pragma once

#include "addons/common/assign/AssignLayout.h"

/// Where everything in the mute group window stands, for its form and for its painter.
namespace Layout {

// In each section the content and the foot fill the height: 167 + 18 = 185. Change one of these
// and the others must follow. The output section's address lists three parameters, parted by
// semicolons, because mixes, matrices and stereo buses are separate elements.
inline constexpr Assign::Window kWindow{
    .name = "MUTE_Group_Assign",
    .ball = "corvex_dcamga_dcag_bal_red.png",
    .split = "mutg_split",
    .gapAboveSplit = 19,
    .gapBelowSplit = 24,
    .inputs = {.channels = Assign::Channels::Inputs,
               .address = "FEkInputMute/kMuteAssign",
               .height = 185,
               .contentSize = {928, 167},
               .title = {"mutg_in_display", "corvex_dcamga_mutg_in_logo.png"},
               .titleWidth = 158,
               .row = "layout18",
               .rowHead = {"mutg_in_group", "corvex_dcamga_mutg_in_left_bak.png"},
               .content = "mutg_in_grid",
               .header = {"mutg_in_label", "corvex_dcamga_mutg_in_hor_bak.png"},
               .grid = "mutg_in_cGrid",
               .edge = {"textLabel3_2", "corvex_dcamga_mutg_in_right_line.png"},
               .foot = {"mutg_in_buttonGroup", "corvex_dcamga_mutg_in_btm_bak.png"},
               .footHeight = 18,
               .clearBlock = "frame24",
               .clearGroup = {"mutg_in_clearGroup", "corvex_dcamga_mutg_in_right_bak.png"},
               .clearButtons = "mutg_in_clear"},
    .outputs = {.channels = Assign::Channels::Outputs,
                .address = "FEkMixGroup/kMuteAssign;08FEkMatrixGroup/kMuteAssign;"
                           "04FEkStereoGroup/kMuteAssign",
                .height = 185,
                .contentSize = {492, 167},
                .title = {"mutg_out_display", "corvex_dcamga_mutg_out_logo.png"},
                .titleWidth = 171,
                .row = "layout31",
                .rowHead = {"mutg_out_group", "corvex_dcamga_mutg_out_left_bak.png"},
                .content = "mutg_out_grid",
                .header = {"mutg_out_label", "corvex_dcamga_mutg_out_hor_bak.png"},
                .grid = "mutg_out_cGrid",
                .edge = {"textLabel4_2", "corvex_dcamga_mutg_out_right_line.png"},
                .foot = {"mutg_out_buttonGroup", "corvex_dcamga_mutg_out_btm_bak.png"},
                .footHeight = 18,
                .clearBlock = "frame25",
                .clearGroup = {"mutg_out_clearGroup", "corvex_dcamga_mutg_out_right_bak.png"},
                .clearButtons = "mutg_out_clear",
                .filler = "frame62"},
};

// The form looks the strip up by this name and the painter stores it under it.
inline constexpr char kMasterStrip[] = "corvex_dcamga_mutg_nsw_mute.png";
inline constexpr char kSafeStrip[] = "corvex_dcamga_mutg_nsw_on.png";

/// In a section's row head.
constexpr QRect masterButton(int row)
{
    // One pixel below the top of the row. The x range is 41 to 75, and the painter uses that right
    // edge to limit the caption of the safe buttons.
    return {41, Assign::rowTop(row) + 1, 35, 11};
}

/// In a section's foot.
constexpr QRect safeButton(int column)
{
    // Takes its left edge and size from the grid's cells, so each button stands under its
    // channel's column. The y of 3 counts from the top of the foot.
    return {Assign::columnLeft(column), 3, Assign::kCellSide, Assign::kCellSide};
}

} // namespace Layout
