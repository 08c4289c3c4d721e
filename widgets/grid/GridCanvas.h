#pragma once

#include "artwork/theme/Theme.h"
#include "widgets/grid/GridGeometry.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QRegion>

#include <optional>

class QPainter;

/// The look of a CGrid: draws any part of it, and tells which pixels a ball or the cursor takes.
/// GUI thread only.
class GridCanvas
{
public:
    explicit GridCanvas(const GridGeometry &geometry) : m_geometry(geometry) {}

    /// Draws all that lies under the balls, within `area` only.
    void drawBackdrop(QPainter &painter, const QRect &area, std::optional<QPoint> cursor) const;

    QRect ballRect(QPoint cell) const;
    /// The cells whose balls can reach into `area`.
    QRect cellsWithBallsIn(const QRect &area) const;
    /// The part within `area` of the two bands that cross at the cell.
    QRegion cursorBands(QPoint cell, const QRect &area) const;

    QPixmap ball;
    QColor cursorColor = Theme::kGridCursor;
    QColor lineColor = Theme::kPanel;
    int cursorThickness = 3;
    /// In pixels.
    QList<QRect> disabledAreas;
    QList<QRect> maskedAreas;

private:
    void drawLines(QPainter &painter, const QRect &area) const;

    const GridGeometry &m_geometry;
};
