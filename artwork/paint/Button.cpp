/*
 * Draws push buttons and lines up their looks as the frames of a strip. The look picks the face
 * and the ink, and the legend goes on top in that ink, whatever colour the button's type had.
 */
#include "artwork/paint/Button.h"

#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QPainter>

namespace Art {
namespace {

QColor faceOf(Look look, const QColor &tint)
{
    switch (look) {
    case Look::On:
        return tint;
    case Look::Off:
        return Theme::kControl;
    case Look::Pressed:
        return Theme::mix(Theme::kWell, tint, 0.4);
    case Look::Disabled:
        // The disabled face ignores the tint and comes from the return below.
        break;
    }
    return Theme::mix(Theme::kSection, Theme::kPanel, 0.6);
}

} // namespace

QColor inkOf(Look look)
{
    if (look == Look::Disabled)
        return Theme::kDisabled;
    return look == Look::On ? Theme::kLegendOnTint : Theme::kTitle;
}

void button(QPainter &painter, const QRect &rect, Look look, const Button &button)
{
    const QColor face = faceOf(look, button.tint);
    // A pressed or disabled button gets a flat face, without the lit top.
    const bool raised = look == Look::On || look == Look::Off;
    roundedBox(painter, rect, Theme::kControlRadius, raised ? topLit(rect, face) : face);

    Type type = button.type.in(inkOf(look));
    // Dark letters on a bright face look thinner than light ones on a dark face.
    if (look == Look::On && type.face == Theme::Face::Condensed)
        type.face = Theme::Face::CondensedBold;
    // Keeps the letters a pixel away from the left and right edges.
    legend(painter, rect.adjusted(1, 0, -1, 0), button.text, type);
}

QImage buttonStrip(QSize size, const Button &button)
{
    // The frames follow the order of `looks`, which the control that shows the strip relies on.
    return strip(size, static_cast<int>(button.looks.size()), button.ground,
                 [&](QPainter &painter, int index) {
                     Art::button(painter, QRect({}, size), button.looks[index], button);
                 });
}

} // namespace Art
