/*
 * Draws rotary knobs and their strips. Geometry derives the ring and the cap from the rectangle,
 * drawBody() paints the parts that do not move, and knob() adds the lit ring and the pointer.
 * knobStrip() spreads the positions over the frames and may add a disabled one, which is the body
 * alone.
 */
#include "artwork/paint/Knob.h"

#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QPainter>

#include <algorithm>

namespace Art {
namespace {

struct Geometry
{
    explicit Geometry(const QRectF &rect) : centre(rect.center())
    {
        // A side of 40 gives an outer radius of 19.5, a ring 3 wide and a cap radius of about
        // 13.7.
        const double outer = std::min(rect.width(), rect.height()) / 2 - 0.5;
        ringWidth = std::clamp(outer / 6, 1.6, 3.0);
        // The radius is that of the middle of the stroke, so the ring's outer edge ends at
        // `outer`.
        ringRadius = outer - ringWidth / 2;
        capRadius = outer - ringWidth - std::clamp(outer / 7, 1.2, 3.0);
    }

    QPointF centre;
    double ringWidth;
    double ringRadius;
    double capRadius;
};

void drawBody(QPainter &painter, const Geometry &at, const QColor &cap)
{
    arc(painter, at.centre, at.ringRadius, knobAngle(0), knobAngle(1), Theme::kDesk, at.ringWidth);
    const double radius = at.capRadius;
    const QRectF face(at.centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // The shadow lies a little lower and has to be drawn before the cap that covers most of it.
    disc(painter, at.centre + QPointF(0, 0.8), radius + 0.6, QColor(0, 0, 0, 110));
    QLinearGradient rim(face.topLeft(), face.bottomLeft());
    rim.setColorAt(0, Theme::mix(cap, Qt::white, 0.28));
    rim.setColorAt(1, Theme::mix(cap, Qt::black, 0.25));
    disc(painter, at.centre, radius, rim);
    // One pixel smaller than the disc below, which leaves the rim visible as an edge.
    disc(painter, at.centre, radius - 1, topLit(face, cap));
}

} // namespace

void knob(QPainter &painter, const QRectF &rect, double position, const Knob &knob)
{
    const Geometry at(rect);
    const double angle = knobAngle(position);
    drawBody(painter, at, knob.cap);

    // The ring overshoots a little, so that a knob at its origin still shows a lit mark.
    constexpr double kOvershoot = 3;
    const double origin = knobAngle(knob.origin);
    // The value may lie on either side of the origin. With an origin of 0.5, position 0.25 is at
    // -67.5 degrees, and the ring is lit from -70.5 to 3.
    arc(painter, at.centre, at.ringRadius, std::min(origin, angle) - kOvershoot,
        std::max(origin, angle) + kOvershoot, knob.tint, at.ringWidth);

    // The pointer is dark on a light cap and light on a dark one.
    const bool lightCap = qGray(knob.cap.rgb()) > 140;
    const double width = std::clamp(at.capRadius / 5, 1.5, 2.4);
    line(painter, polar(at.centre, at.capRadius * 0.3, angle),
         polar(at.centre, at.capRadius - width * 0.8, angle),
         lightCap ? Theme::kLegendOnTint : Theme::kTitle, width);
}

void disabledKnob(QPainter &painter, const QRectF &rect)
{
    drawBody(painter, Geometry(rect), Theme::mix(Theme::kSection, Theme::kPanel, 0.6));
}

QImage knobStrip(QSize size, int valueFrames, const Knob &knob)
{
    const QRect frame({}, size);
    return strip(size, valueFrames + (knob.disabledFrame ? 1 : 0), knob.ground,
                 [&](QPainter &painter, int index) {
                     // This index occurs only when a disabled frame was asked for.
                     if (index == valueFrames)
                         return disabledKnob(painter, frame);
                     // The first frame is at 0 and the last at 1: frame 30 of 61 gives 0.5. A
                     // single frame gives 0 instead of a division by 0.
                     const double share = double(index) / std::max(valueFrames - 1, 1);
                     Art::knob(painter, frame, knob.inverted ? 1 - share : share, knob);
                 });
}

} // namespace Art
