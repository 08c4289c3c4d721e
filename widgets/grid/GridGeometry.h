#pragma once

#include "widgets/grid/GridAxis.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

/// Converts between the cells of a CGrid and its pixels. A cell is a QPoint (column, row), and
/// a block of cells a QRect in the same units. A plain value: any thread, one at a time.
struct GridGeometry
{
    GridAxis columns;
    GridAxis rows;

    QRect allCells() const { return {0, 0, columns.count(), rows.count()}; }
    QSize size() const { return {columns.extent(), rows.extent()}; }

    /// The cell that takes a click on the pixel; none outside the grid.
    std::optional<QPoint> cellAt(QPoint pixel) const;
    /// The cells that, with the lines after them, cover an area of pixels.
    QRect cellsIn(const QRect &pixels) const;

    /// The pixels of a cell without its lines.
    QRect inside(QPoint cell) const;
    /// The pixels of a block of cells with the lines after them.
    QRect pixelsOf(const QRect &cells) const;
};
