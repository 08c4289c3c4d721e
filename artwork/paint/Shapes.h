#pragma once

#include <QBrush>
#include <QPointF>
#include <QRectF>

class QPainter;

/// Shapes that leave the painter's pen and brush as they were.
namespace Art {

void roundedBox(QPainter &painter, const QRectF &rect, double radius, const QBrush &fill);
void disc(QPainter &painter, QPointF centre, double radius, const QBrush &fill);
void line(QPainter &painter, QPointF from, QPointF to, const QColor &colour, double width = 1);

/// Angles are in degrees, clockwise from twelve o'clock.
void arc(QPainter &painter, QPointF centre, double radius, double fromAngle, double toAngle,
         const QColor &colour, double width);
QPointF polar(QPointF centre, double radius, double angle);

/// `colour` lit faintly from above, over the height of `rect`.
QBrush topLit(const QRectF &rect, const QColor &colour);

} // namespace Art
