/*
 * Paints what lies under the balls of a grid in layers: cell colour, shaded blocks, cursor bands
 * and, last, the lines, so that neither shade nor cursor covers a line. The geometry is held by
 * reference and must outlive the canvas.
 */
#include "widgets/grid/GridCanvas.h"

#include <QPainter>

void GridCanvas::drawBackdrop(QPainter &painter, const QRect &area,
                              std::optional<QPoint> cursor) const
{
    painter.fillRect(area, Theme::kGridCell);
    for (const QList<QRect> *shaded : {&disabledAreas, &maskedAreas}) {
        for (const QRect &block : *shaded)
            painter.fillRect(block & area, Theme::kGridShade);
    }
    if (cursor) {
        for (const QRect &band : cursorBands(*cursor, area))
            painter.fillRect(band, cursorColor);
    }
    drawLines(painter, area);
}

void GridCanvas::drawLines(QPainter &painter, const QRect &area) const
{
    // A pixel on a line counts for the next cell, so the walk starts one cell earlier. With cells
    // of 20 and lines of 1, pixel 20 gives cell 1, and the line after cell 0 is still drawn.
    const auto forEachLine = [](const GridAxis &axis, int from, int to, const auto &draw) {
        for (int i = qMax(axis.indexAt(from) - 1, 0); i < axis.count() && axis.end(i) <= to; ++i)
            draw(axis.end(i), axis.start(i + 1) - axis.end(i));
    };
    forEachLine(m_geometry.columns, area.left(), area.right(), [&](int x, int width) {
        painter.fillRect(x, area.top(), width, area.height(), lineColor);
    });
    forEachLine(m_geometry.rows, area.top(), area.bottom(), [&](int y, int height) {
        painter.fillRect(area.left(), y, area.width(), height, lineColor);
    });
}

QRect GridCanvas::ballRect(QPoint cell) const
{
    const QRect inside = m_geometry.inside(cell);
    return {inside.left() + inside.width() / 2 - ball.width() / 2,
            inside.top() + inside.height() / 2 - ball.height() / 2, ball.width(), ball.height()};
}

QRect GridCanvas::cellsWithBallsIn(const QRect &area) const
{
    // The widening below would turn an empty area into a real one.
    if (area.isEmpty())
        return {};
    // A ball's pixels lie at most half a ball from the middle of its cell, so the wider area holds
    // that middle.
    const int dx = ball.width() / 2;
    const int dy = ball.height() / 2;
    return m_geometry.cellsIn(area.adjusted(-dx, -dy, dx, dy));
}

QRegion GridCanvas::cursorBands(QPoint cell, const QRect &area) const
{
    // The axes would take a cell outside the grid as the nearest one and mark that instead.
    if (!m_geometry.allCells().contains(cell))
        return {};
    const QRect inside = m_geometry.inside(cell);
    const int x = inside.left() + (inside.width() - cursorThickness) / 2;
    const int y = inside.top() + (inside.height() - cursorThickness) / 2;
    // As one region, the crossing is filled only once, which matters for a translucent colour.
    return QRegion(x, area.top(), cursorThickness, area.height())
        .united(QRect(area.left(), y, area.width(), cursorThickness))
        .intersected(area);
}
