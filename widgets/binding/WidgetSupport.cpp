/*
 * Shared helpers for wheel input, keyboard focus, field text and image strips. fieldBaseline() and
 * drawFieldText() both take the row from baselineIn(), so a caller that asks for the baseline gets
 * the one on which the text is drawn. Strip cells and their grey versions go through QPixmapCache,
 * and the grey version is derived from the cached cell.
 */
#include "widgets/binding/WidgetSupport.h"

#include "interfaces/IEditorExtensions.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/ShapedLine.h"

#include <QPainter>
#include <QPixmapCache>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Calls make() only on a miss. The pixmap is returned from the local variable, so the result does
// not depend on whether the cache accepted it.
template<class Make>
QPixmap cached(const QString &key, Make make)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = make();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// Example: a field with top 0 and height 12, capitals 8 high, descent 3. The centred baseline is
// (12 + 8) / 2 = 10, which leaves 2 rows below. Text with depth 3 lacks one row and moves up to 9;
// text with depth 0 stays at 10. The move never exceeds roomAbove, so it does not push the
// capitals out at the top.
int baselineIn(const QRect &field, const ShapedLine &line)
{
    const int centred = field.top() + (field.height() + line.capHeight) / 2;
    const int roomBelow = field.bottom() + 1 - centred;
    if (roomBelow >= line.descent)
        return centred;

    const int roomAbove = centred - line.capHeight - field.top();
    return centred - std::max(0, std::min(line.depth - roomBelow, roomAbove));
}

} // namespace

int wheelNotches(const QWheelEvent &event)
{
    // The division truncates towards zero: with 120 units to a notch, -180 gives -1 and 100 gives
    // 0.
    return event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
}

void focusEditorWindow(QWidget *widget)
{
    // The loop ends on null when no ancestor implements the interface; the focus then stays where
    // it is.
    while (widget && !dynamic_cast<IEditorExtensions *>(widget))
        widget = widget->parentWidget();
    if (widget)
        widget->setFocus();
}

void drawFocusRect(QPainter &painter, const QRect &rect, const QColor &color)
{
    QPen pen(color);
    // The default square cap would lengthen each dash by half a pen width at both ends and close
    // the one-pixel gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({1, 1});

    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one column and one row more than the rectangle's size, hence the
    // -1.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

int fieldBaseline(const QFont &font, const QRect &field, const QString &text)
{
    return baselineIn(field, ShapedLine::of(font, text));
}

void drawFieldText(QPainter &painter, const QRect &field, Qt::Alignment alignment,
                   const QColor &color, const QString &text)
{
    painter.setPen(color);
    // Only a single, vertically centred line takes the shaped path below; everything else is laid
    // out by Qt. Either way the painter keeps the new pen.
    if (!alignment.testFlag(Qt::AlignVCenter) || text.contains(u'\n')) {
        painter.drawText(field, int(alignment), text);
        return;
    }

    const ShapedLine line = ShapedLine::of(painter.font(), text);
    // Negative when the text is wider than the field: right-aligned text then sticks out on the
    // left, centred text on both sides.
    const int room = field.width() - line.advance;
    int left = field.left();
    if (alignment.testFlag(Qt::AlignRight))
        left += room;
    else if (alignment.testFlag(Qt::AlignHCenter))
        left += room / 2;
    line.draw(painter, {left, baselineIn(field, line)});
}

void drawCentredText(QPainter &painter, const QRect &field, const QString &text)
{
    drawFieldText(painter, field, Qt::AlignCenter, painter.pen().color(), text);
}

QSize stripCellSize(const QPixmap &strip, const QSize &grid)
{
    // Also keeps a zero column or row count out of the divisions. Their remainder belongs to no
    // cell: 100 pixels in 3 columns give cells 33 wide.
    if (grid.isEmpty())
        return {0, 0};
    return {strip.width() / grid.width(), strip.height() / grid.height()};
}

QPixmap stripCell(const QPixmap &strip, const QSize &grid, const QPoint &cell)
{
    const QSize size = stripCellSize(strip, grid);
    if (size.isEmpty() || !QRect({}, grid).contains(cell))
        return {};

    const QRect source(QPoint(cell.x() * size.width(), cell.y() * size.height()), size);
    // The strip's cacheKey() changes with its contents, so an altered strip does not find old
    // cells.
    const QString key = QString::asprintf("corvex2-cell-%lld-%d,%d-%dx%d", strip.cacheKey(),
                                          source.x(), source.y(), size.width(), size.height());
    return cached(key, [&] { return strip.copy(source); });
}

QPixmap greyStripCell(const QPixmap &strip, const QSize &grid, const QPoint &cell)
{
    const QPixmap frame = stripCell(strip, grid, cell);
    if (frame.isNull())
        return {};
    // Pixmaps from the same cache entry share a cacheKey(), so each widget that gets the cached
    // cell also finds its grey version.
    return cached(QString::asprintf("corvex2-grey-%lld", frame.cacheKey()),
                  [&] { return QPixmap::fromImage(NS_Utilities::applyGreyTransformation(frame)); });
}
