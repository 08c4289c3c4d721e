/*
 * Draws indicators in three shapes: a tag if there is a text, otherwise a disc or a bar, depending
 * on the rectangle. Each is an outer box with a smaller one on top, whose difference is the
 * outline.
 */
#include "artwork/paint/Lamp.h"

#include "artwork/paint/Legend.h"
#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QPainter>

#include <algorithm>

namespace Art {

void lamp(QPainter &painter, const QRect &rect, const Lamp &lamp)
{
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // An unlit lamp keeps a trace of its tint; a lit tag uses the same colour behind its text.
    const QColor dark = Theme::mix(Theme::kWell, lamp.tint, 0.16);
    if (!lamp.text.isEmpty()) {
        roundedBox(painter, rect, Theme::kControlRadius + 1, lamp.lit ? lamp.tint : Theme::kDesk);
        roundedBox(painter, inner, Theme::kControlRadius, lamp.lit ? dark : Theme::kWell);
        legend(painter, inner, lamp.text,
               kCaption.in(lamp.lit ? Theme::mix(lamp.tint, Qt::white, 0.35) : Theme::kDisabled));
        return;
    }
    // Half the width turns a square into a disc: a side of 20 gives a radius of 10, and 9 for the
    // inner box.
    const double radius =
        rect.width() == rect.height() ? rect.width() / 2.0 : Theme::kControlRadius;
    // The glow reaches to the ends of the longer side, so a bar fades along its length.
    QRadialGradient glow(QRectF(rect).center(), std::max(rect.width(), rect.height()) / 2.0);
    glow.setColorAt(0, Theme::mix(lamp.tint, Qt::white, 0.4));
    glow.setColorAt(0.7, lamp.tint);
    roundedBox(painter, rect, radius, Theme::kOutline);
    roundedBox(painter, inner, radius - 1, lamp.lit ? QBrush(glow) : dark);
}

QImage lampStrip(QSize size, const QList<Lamp> &states, const QBrush &ground)
{
    // The frames follow the order of `states`.
    return strip(size, static_cast<int>(states.size()), ground, [&](QPainter &painter, int index) {
        lamp(painter, QRect({}, size), states[index]);
    });
}

} // namespace Art
