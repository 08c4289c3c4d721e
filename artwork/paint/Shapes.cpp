/*
 * Draws basic shapes as painter paths, and supplies the polar coordinates and the gradient that go
 * with them. The brush or pen is passed along with each path, so the painter's own are not
 * touched. arc() takes its starting point from polar(), which keeps both to the same measure of
 * angles.
 */
#include "artwork/paint/Shapes.h"

#include "artwork/theme/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace Art {

void roundedBox(QPainter &painter, const QRectF &rect, double radius, const QBrush &fill)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, fill);
}

void disc(QPainter &painter, QPointF centre, double radius, const QBrush &fill)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter.fillPath(path, fill);
}

void line(QPainter &painter, QPointF from, QPointF to, const QColor &colour, double width)
{
    QPainterPath path(from);
    path.lineTo(to);
    // Round caps reach half the width beyond both end points.
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
}

void arc(QPainter &painter, QPointF centre, double radius, double fromAngle, double toAngle,
         const QColor &colour, double width)
{
    // Starting on the arc itself keeps arcTo() from adding a line that leads to it.
    QPainterPath path(polar(centre, radius, fromAngle));
    // Qt counts anticlockwise from three o'clock, so angles are turned and negated: -30 to 30
    // becomes a start of 120 and a sweep of -60.
    path.arcTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
               90 - fromAngle, fromAngle - toAngle);
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
}

QPointF polar(QPointF centre, double radius, double angle)
{
    const double radians = qDegreesToRadians(angle);
    // y grows downwards, hence the minus: angle 0 is straight above the centre and 90 to its
    // right.
    return centre + radius * QPointF(std::sin(radians), -std::cos(radians));
}

QBrush topLit(const QRectF &rect, const QColor &colour)
{
    // Runs between the edges of `rect` in the painter's coordinates, so pass the box that will be
    // filled.
    QLinearGradient light(rect.topLeft(), rect.bottomLeft());
    light.setColorAt(0, Theme::mix(colour, Qt::white, 0.07));
    light.setColorAt(1, Theme::mix(colour, Qt::black, 0.07));
    return light;
}

} // namespace Art
