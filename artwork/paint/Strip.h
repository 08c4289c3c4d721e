#pragma once

#include <QBrush>
#include <QImage>
#include <QList>

#include <functional>

class QPainter;

namespace Art {

/// An opaque picture. `ground` is what lies under the widget that will show it: a colour, or the
/// piece of the window's background at that place, `background.copy(geometry)`. The painter
/// smooths edges, so whole-pixel lines are best drawn with fillRect().
QImage picture(QSize size, const QBrush &ground, const std::function<void(QPainter &)> &draw = {});

/// `count` such pictures, from the top down. Each is drawn at the origin and clipped to `frame`.
QImage strip(QSize frame, int count, const QBrush &ground,
             const std::function<void(QPainter &, int index)> &draw);

/// Pictures of one width, from the top down.
QImage stacked(const QList<QImage> &frames);

/// Pictures of one height, from left to right: the categories of a strip.
QImage sideBySide(const QList<QImage> &categories);

} // namespace Art
