#pragma once

#include "memapi/Address.h"

/// What one crossing of a CGrid stands for: a parameter, and the values of it that light the cell.
struct GridCell
{
    TSingleBaseAddress address;
    bool isBitMask = false;
    /// The cell's bit of a mask, or else the one value that selects the cell.
    int code = 0;
    /// The bits of a mask that survive a toggle.
    int keptBits = ~0;

    bool isOn(int value) const { return isBitMask ? (value & code) != 0 : value == code; }

    /// Whether a toggle finds its place taken: by the cell itself or, in a parameter that holds
    /// one choice, by any other.
    bool isTaken(int value) const { return isBitMask ? isOn(value & keptBits) : value != 0; }

    int toggled(int value) const
    {
        if (isBitMask)
            return (value & keptBits) ^ code;
        return isOn(value) ? 0 : code;
    }
};
