#include "artwork/paint/Ball.h"

#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QPainter>

namespace Art {

QImage ball(const QColor &tint, int side, const QColor &ground)
{
    return picture({side, side}, ground, [&](QPainter &painter) {
        const QRectF cell(0, 0, side, side);
        disc(painter, cell.center(), side / 2.0 - 1.4, topLit(cell, tint));
    });
}

} // namespace Art
