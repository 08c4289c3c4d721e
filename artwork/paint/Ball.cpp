#include "artwork/paint/Ball.h"

#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"
#include "artwork/theme/Theme.h"

#include <QPainter>

namespace Art {

QImage ball(const QColor &tint, int side, const QColor &ground)
{
    return picture({side, side}, ground, [&](QPainter &painter) {
        const QRectF cell(0, 0, side, side);
        // The rim keeps a light tint visible on light cells.
        disc(painter, cell.center(), side / 2.0 - 0.9, Theme::mix(tint, Theme::kOutline, 0.7));
        disc(painter, cell.center(), side / 2.0 - 2, topLit(cell, tint));
    });
}

} // namespace Art
