#pragma once

#include "artwork/theme/Theme.h"

#include <QBrush>
#include <QImage>
#include <QRectF>

class QPainter;

namespace Art {

struct Knob
{
    QColor tint = Theme::kAccent; ///< The ring that shows the value.
    QBrush ground = Theme::kSection;
    QColor cap = Theme::kControl;
    double origin = 0;          ///< Where the ring starts: 0.5 for a pan or a gain.
    bool disabledFrame = false; ///< One more frame, after the others.
    bool inverted = false;      ///< The frames run from the maximum to the minimum.
};

/// The angle of the pointer, clockwise from twelve o'clock, at a position from 0 to 1.
constexpr double knobAngle(double position)
{
    return -135 + 270 * position;
}

/// The largest knob that fits `rect`, in its middle.
void knob(QPainter &painter, const QRectF &rect, double position, const Knob &knob = {});
void disabledKnob(QPainter &painter, const QRectF &rect);

/// `size` is that of one frame; `valueFrames` does not count the disabled frame.
QImage knobStrip(QSize size, int valueFrames, const Knob &knob = {});

} // namespace Art
