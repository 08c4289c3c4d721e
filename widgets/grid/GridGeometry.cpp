/*
 * Maps between cells and pixels through the two axes. A line is shared out in two ways: a click on
 * it goes to the cell after it, while in an area of pixels it counts for the cell before it.
 */
#include "widgets/grid/GridGeometry.h"

std::optional<QPoint> GridGeometry::cellAt(QPoint pixel) const
{
    if (!QRect(QPoint(), size()).contains(pixel))
        return std::nullopt;
    return QPoint(columns.indexAt(pixel.x()), rows.indexAt(pixel.y()));
}

QRect GridGeometry::cellsIn(const QRect &pixels) const
{
    if (pixels.isEmpty())
        return {};
    // With cells of 20 and lines of 1, pixel 20 gives index 1, but cell 1 starts at 21, so the
    // line falls to cell 0. A pixel before the grid gives -1, which the intersection cuts off.
    const auto owner = [](const GridAxis &axis, int pixel) {
        const int index = axis.indexAt(pixel);
        return pixel < axis.start(index) ? index - 1 : index;
    };
    return allCells()
           & QRect(QPoint(owner(columns, pixels.left()), owner(rows, pixels.top())),
                   QPoint(owner(columns, pixels.right()), owner(rows, pixels.bottom())));
}

QRect GridGeometry::inside(QPoint cell) const
{
    // QRect counts its second corner as inside, hence the 1 less.
    return {QPoint(columns.start(cell.x()), rows.start(cell.y())),
            QPoint(columns.end(cell.x()) - 1, rows.end(cell.y()) - 1)};
}

QRect GridGeometry::pixelsOf(const QRect &cells) const
{
    return {QPoint(columns.start(cells.left()), rows.start(cells.top())),
            QPoint(columns.start(cells.right() + 1) - 1, rows.start(cells.bottom() + 1) - 1)};
}
