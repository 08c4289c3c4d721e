/*
 * Lays out the channel cells in rows of eight, one row for each bank, and turns the pitches into
 * the gaps that the grid takes: 67 - 64 = 3 across and 42 - 28 = 14 down.
 */
#pragma once

#include "addons/faderModeAssign/ChannelCell.h"
#include "addons/faderModeAssign/Layout.h"
#include "utilities/CGridLayout.h"

/// Builds the channel cells: a line of faders for each bank. GUI thread only.
class ComponentLayout : public NS_Utilities::CGridLayout
{
public:
    explicit ComponentLayout(QWidget *parent)
        : CGridLayout(parent, Layout::kFirstCell.topLeft(), 0, Layout::kBanks * Layout::kFaders,
                      Layout::kFaders, Layout::kCellPitch - Layout::kFirstCell.width(),
                      Layout::kBankPitch - Layout::kFirstCell.height(), true, {})
    {}

protected:
    QWidget *createWidget(QWidget *frame, QPoint *position, int number, int) override
    {
        // Number 13 gives cell 12, which is bank 1, fader 4.
        const int cell = number - 1;
        return new ChannelCell(frame, *position, cell / Layout::kFaders, cell % Layout::kFaders);
    }
};
