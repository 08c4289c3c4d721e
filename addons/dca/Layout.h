/*
 * Holds the measurements, object names, picture names and colours of the DCA group window as
 * compile-time constants. The form builds its widgets from them and the painter draws the artwork
 * from the same values, so a change here moves both together. kWindow describes the input and the
 * output section, and nameField() places the name editors in the row head of either.
 */
#pragma once

#include "addons/common/assign/AssignLayout.h"

#include <QColor>

/// Where everything in the DCA group window stands, for its form and for its painter.
namespace Layout {

// Only the outputs set firstGroup and groups, here 7 and 2, so their rows stand for groups 7 and
// 8; the inputs keep the defaults. The outputs' address joins three parameters with semicolons.
inline constexpr Assign::Window kWindow{
    .name = "DCA_Group_Assign",
    .ball = "corvex_dcamga_mutg_bal_yellow.png",
    .split = "dcag_split",
    .gapAboveSplit = 34,
    .gapBelowSplit = 23,
    .inputs = {.channels = Assign::Channels::Inputs,
               .address = "FEkInputDCA/kDCAAssign",
               .height = 170,
               .contentSize = {928, 154},
               .title = {"dcag_in_display", "corvex_dcamga_dcag_in_logo.png"},
               .titleWidth = 149,
               .row = "layout6",
               .rowHead = {"dcag_in_group", "corvex_dcamga_dcag_in_ver_left_bak.png"},
               .content = "dcag_in_grid",
               .header = {"dcag_in_label", "corvex_dcamga_dcag_in_hor_bak.png"},
               .grid = "dcag_in_cGrid",
               .edge = {"textLabel4", "corvex_dcamga_dca_in_right_line.png"},
               .foot = {"textLabel3", "corvex_dcamga_dca_in_btm_bak.png"},
               .footHeight = 3,
               .clearBlock = "frame11",
               .clearGroup = {"dcag_in_buttonGroup", "corvex_dcamga_dca_in_right_bak.png"},
               .clearButtons = "dcag_in_clear"},
    .outputs = {.channels = Assign::Channels::Outputs,
                .address = "FEkMixDCA/kDCAAssign;08FEkMatrixDCA/kDCAAssign;"
                           "04FEkStereoDCA/kDCAAssign",
                .firstGroup = 7,
                .groups = 2,
                .height = 80,
                .contentSize = {494, 64},
                .title = {"dcag_out_display", "corvex_dcamga_dcag_out_logo.png"},
                .titleWidth = 162,
                .row = "layout12",
                .rowHead = {"dcag_out_group", "corvex_dcamga_dcag_out_ver_left.png"},
                .content = "dcag_out_grid",
                .header = {"dcag_out_label", "corvex_dcamga_dcag_out_hor_bak.png"},
                .grid = "dcag_out_cGrid",
                .edge = {"textLabel1_2", "corvex_dcamga_dca_out_right_line.png"},
                .foot = {"textLabel1", "corvex_dcamga_dca_out_btm_bak.png"},
                .footHeight = 3,
                .clearBlock = "frame12",
                .clearGroup = {"dcag_out_buttonGroup", "corvex_dcamga_dca_out_right_bak.png"},
                .clearButtons = "dcag_out_clear",
                .filler = "frame39"},
};

// Also fills the well that the painter draws for the field, so the two merge.
inline constexpr QColor kNameGround{48, 48, 112};
inline constexpr QColor kNameText{254, 254, 0};

/// In a section's row head.
constexpr QRect nameField(int row)
{
    // Left, top, width and height. The top follows rowTop(), so a row that starts at 40 has its
    // field from 42, 9 pixels high.
    return {39, Assign::rowTop(row) + 2, 37, 9};
}

} // namespace Layout
