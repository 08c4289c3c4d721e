#pragma once

#include "widgets/grid/CCellProp.h"

#include <QString>

#include <vector>

/// The columns or the rows of a CGrid: where each begins, and which one holds a pixel.
/// Positions are kept as running sums, so no question costs more than a binary search.
/// A plain value: any thread, one at a time.
class GridAxis
{
public:
    /// One measure of CCellProp and the values that a size list may give it.
    struct Measure
    {
        int CCellProp::*member;
        int minimum;
        int maximum;
    };
    static constexpr Measure kCellSize{.member = &CCellProp::cellSize, .minimum = 2, .maximum = 50};
    static constexpr Measure kLineSize{.member = &CCellProp::gridSize, .minimum = 1, .maximum = 14};

    int count() const { return int(m_cells.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    void setCount(int count);

    /// Default cells, followed by lines of these two widths in turn.
    void setDefaultStyle(int evenLine, int oddLine);
    /// Takes a list such as "20,,13"; a missing or unusable item gives the default.
    void setSizes(const Measure &measure, const QString &list);
    void setSize(const Measure &measure, int index, int size);

    /// The first pixel of a cell. An index outside the axis is taken as its nearest end.
    int start(int index) const;
    /// The first pixel after the inside of a cell, where its line begins.
    int end(int index) const;
    /// The line after the last cell is not counted.
    int extent() const { return end(count() - 1); }
    /// The first cell that ends after the pixel, or count(): a line belongs to the next cell.
    int indexAt(int pixel) const;

private:
    void updateStarts();

    std::vector<CCellProp> m_cells;
    std::vector<int> m_starts{0}; // One entry more than there are cells.
};
