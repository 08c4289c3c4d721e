#pragma once

#include "artwork/theme/Theme.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace Art {

/// The slot along the longer side of `rect`, with `divisions` equal marks beside it. `capLength`
/// keeps the marks within the travel of the cap's middle.
void faderTrack(QPainter &painter, const QRect &rect, int capLength, int divisions = 10);

/// The two frames of a fader's cap, normal and disabled. `size` is that of one frame.
QImage faderCapStrip(QSize size, Qt::Orientation travel = Qt::Vertical,
                     const QColor &tint = Theme::kTitle);

} // namespace Art
