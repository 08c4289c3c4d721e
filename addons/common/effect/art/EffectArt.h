#pragma once

#include "addons/common/effect/EffectLayout.h"
#include "artwork/Artwork.h"

/// What the faces of the add-on effects have in common. Rectangles are in window coordinates.
namespace EffectArt {

/// A square of `side` that stands `gap` above the middle of the dial's display.
QRectF knobRect(const EffectLayout::Dial &dial, int side, int gap);
/// One category of the dial's strip, with the knob at `rect`.
QImage dialStrip(const EffectLayout::Dial &dial, const QRectF &rect, Art::Knob knob);
/// The dial's caption in the line that starts at `captionTop`, its display's recess and its unit.
void dialSurround(QPainter &painter, const EffectLayout::Dial &dial, int captionTop,
                  const QColor &displayGround = Qt::black);

Art::NeedleMeter vuMeter(const QString &caption);
Art::NeedleMeter reductionMeter(const QString &caption);

/// The segments of a ladder that shows a level in that many frames.
QList<QColor> levelSegments(int frames);
/// The numbers of a ladder, in the line that starts at `top`.
void levelScale(QPainter &painter, const QRect &ladder, int top);
void reductionScale(QPainter &painter, const QRect &ladder, int top);

} // namespace EffectArt
