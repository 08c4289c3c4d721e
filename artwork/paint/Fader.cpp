/*
 * Draws the slot and scale of a fader, and the strip with its cap. Both work in vertical
 * coordinates and swap the axes for a horizontal fader, so there is one set of sums for the two
 * directions.
 */
#include "artwork/paint/Fader.h"

#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QPainter>

namespace Art {
namespace {

/// Mirrors the painter about the diagonal, so that a horizontal fader is drawn as a vertical one.
void transpose(QPainter &painter)
{
    // Swaps x and y. The last argument combines this with the present transform, which keeps the
    // shift to the corner of the track.
    painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
}

} // namespace

void faderTrack(QPainter &painter, const QRect &rect, int capLength, int divisions)
{
    painter.save();
    painter.translate(rect.topLeft());
    QSize size = rect.size();
    if (size.width() > size.height()) {
        transpose(painter);
        size.transpose();
    }
    // The slot is as odd or even as the track, so it sits exactly in the middle: a width of 21
    // gives a slot of 3 with 9 pixels on either side.
    const int slotWidth = 4 - size.width() % 2;
    const int slotLeft = (size.width() - slotWidth) / 2;
    // The cap's middle cannot reach the ends. A length of 130 with a cap of 30 puts the marks from
    // 15 to 115.
    const int start = capLength / 2;
    const int travel = size.height() - capLength;
    roundedBox(painter, QRect(slotLeft, start - 2, slotWidth, travel + 5), slotWidth / 2.0,
               Theme::kOutline);
    // There is one mark more than divisions. With 0 divisions none is drawn, and nothing is
    // divided by 0.
    for (int mark = 0; divisions > 0 && mark <= divisions; ++mark) {
        const int y = start + travel * mark / divisions;
        for (const int x : {1, slotLeft + slotWidth + 2})
            painter.fillRect(x, y, slotLeft - 3, 1, Theme::kDivider);
    }
    painter.restore();
}

QImage faderCapStrip(QSize size, Qt::Orientation travel, const QColor &tint)
{
    return strip(size, 2, Theme::kSection, [&](QPainter &painter, int index) {
        const bool enabled = index == 0;
        QRect cap({}, size);
        if (travel == Qt::Horizontal) {
            transpose(painter);
            cap = cap.transposed();
        }
        const QColor face =
            enabled ? Theme::mix(Theme::kControl, Theme::kLegend, 0.16) : Theme::kPanel;
        roundedBox(painter, cap, Theme::kControlRadius + 1, Theme::kOutline);
        roundedBox(painter, cap.adjusted(1, 1, -1, -1), Theme::kControlRadius, topLit(cap, face));
        const int middle = cap.height() / 2;
        for (int offset = 4; offset < middle - 2; offset += 3) {
            // The two grip lines lie equally far from the ends: in a cap of 30, the first pair is
            // at rows 11 and 18.
            for (const int y : {middle - offset, cap.height() - 1 - middle + offset})
                painter.fillRect(3, y, cap.width() - 6, 1, face.darker(135));
        }
        // Two rows in an even cap and one in an odd cap keep the pointer line centred: rows 14 and
        // 15 of 30, or row 15 of 31.
        const int thickness = 2 - cap.height() % 2;
        painter.fillRect(1, middle + 1 - thickness, cap.width() - 2, thickness,
                         enabled ? tint : Theme::kDisabled);
    });
}

} // namespace Art
