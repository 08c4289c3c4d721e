/*
 * Makes opaque pictures and joins them into strips. picture() prepares an image and a painter for
 * a callback; strip() calls it once for each frame and stacks the results. stacked() and
 * sideBySide() are the two directions of joined(), which itself paints through picture().
 */
#include "artwork/paint/Strip.h"

#include <QDebug>
#include <QPainter>

namespace Art {
namespace {

QImage joined(const QList<QImage> &parts, Qt::Orientation orientation)
{
    const bool down = orientation == Qt::Vertical;
    // value() yields a null image for an empty list, where first() would not be allowed.
    const QSize first = parts.value(0).size();
    int length = 0;
    for (const QImage &part : parts) {
        length += down ? part.height() : part.width();
        // The first part sets the size across the strip. A part that differs is reported but still
        // drawn, and cut off where it is larger.
        if (down ? part.width() != first.width() : part.height() != first.height())
            qWarning() << "Cannot join pictures of" << first << "and" << part.size();
    }
    const QSize size = down ? QSize(first.width(), length) : QSize(length, first.height());
    return picture(size, Qt::black, [&](QPainter &painter) {
        for (const QImage &part : parts) {
            painter.drawImage(0, 0, part);
            // The shifts add up: frames 40 high land at 0, 40 and 80.
            painter.translate(down ? QPoint(0, part.height()) : QPoint(part.width(), 0));
        }
    });
}

} // namespace

QImage picture(QSize size, const QBrush &ground, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_RGB32);
    // A ground that is partly transparent needs defined pixels beneath it, and a new QImage has
    // none.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(image.rect(), ground);
    painter.setRenderHint(QPainter::Antialiasing);
    if (draw)
        draw(painter);
    // Painting has to end before the image is handed on.
    painter.end();
    return image;
}

QImage strip(QSize frame, int count, const QBrush &ground,
             const std::function<void(QPainter &, int)> &draw)
{
    QList<QImage> frames;
    for (int index = 0; index < count; ++index)
        frames.append(picture(frame, ground, [&](QPainter &painter) { draw(painter, index); }));
    return stacked(frames);
}

QImage stacked(const QList<QImage> &frames)
{
    return joined(frames, Qt::Vertical);
}

QImage sideBySide(const QList<QImage> &categories)
{
    return joined(categories, Qt::Horizontal);
}

} // namespace Art
