#include "widgets/binding/WidgetSupport.h"

#include "artwork/theme/Fonts.h"
#include "interfaces/IEditorExtensions.h"
#include "utilities/ImageHelpers.h"

#include <QPainter>
#include <QPixmapCache>
#include <QWheelEvent>
#include <QWidget>

int wheelNotches(const QWheelEvent &event)
{
    return event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
}

void focusEditorWindow(QWidget *widget)
{
    while (widget && !dynamic_cast<IEditorExtensions *>(widget))
        widget = widget->parentWidget();
    if (widget)
        widget->setFocus();
}

void drawFocusRect(QPainter &painter, const QRect &rect, const QColor &color)
{
    QPen pen(color);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({1, 1});

    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void drawCentredText(QPainter &painter, const QRect &field, const QString &text)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(field.x() + (field.width() - width) / 2,
                     Theme::centredBaseline(painter.font(), field), text);
}

QSize stripCellSize(const QPixmap &strip, const QSize &grid)
{
    if (grid.isEmpty())
        return {0, 0};
    return {strip.width() / grid.width(), strip.height() / grid.height()};
}

QPixmap greyStripCell(const QPixmap &strip, const QSize &grid, const QPoint &cell)
{
    const QSize size = stripCellSize(strip, grid);
    if (size.isEmpty() || !QRect({}, grid).contains(cell))
        return {};

    const QRect source(QPoint(cell.x() * size.width(), cell.y() * size.height()), size);
    const QString key = QString::asprintf("corvex2-grey-%lld-%d,%d-%dx%d", strip.cacheKey(),
                                          source.x(), source.y(), size.width(), size.height());
    QPixmap grey;
    if (!QPixmapCache::find(key, &grey)) {
        grey = QPixmap::fromImage(NS_Utilities::applyGreyTransformation(strip.copy(source)));
        QPixmapCache::insert(key, grey);
    }
    return grey;
}
