#pragma once

#include <QColor>
#include <QImage>

namespace Art {

/// The mark of a set cell in a grid. The grid masks out the colour of the corners, `ground`; the
/// ball's smooth edge fades into it, so it should be close to the colour of the cells.
QImage ball(const QColor &tint, int side = 13, const QColor &ground = Qt::white);

} // namespace Art
