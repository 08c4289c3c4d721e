/*
 * Paints the pictures for mute and DCA assignment: balls, lamp columns, key strips and two menu
 * faces. The constant at the end registers paintAssignment() during static initialisation, and
 * paintPictures() calls it later with the collection to fill.
 */
#include "tools/gallery/painter/PictureSet.h"

#include <QPainter>

namespace {

constexpr QSize kKeySize{52, 15};
constexpr QSize kLampSize{60, 15};
constexpr QSize kMenuSize{120, 60};

// Draws the same four lamps, two mute and two DCA, all lit or all dark, so the two resulting
// pictures have the same layout and can replace each other.
QImage lampColumn(bool lit)
{
    QList<Art::Lamp> lamps;
    for (const char *text : {"MUTE 7", "MUTE 8"})
        lamps.append({.tint = Theme::kMute, .lit = lit, .text = text});
    for (const char *text : {"DCA 1", "DCA 2"})
        lamps.append({.tint = Theme::kDca, .lit = lit, .text = text});
    return Art::lampStrip(kLampSize, lamps);
}

QImage menuFace(const QString &text, const QColor &ground)
{
    // The legend gets a rectangle from the origin over the full menu size, so the text is placed
    // relative to the whole face.
    return Art::picture(kMenuSize, ground, [&](QPainter &painter) {
        Art::legend(painter, {{}, kMenuSize}, text);
    });
}

void paintAssignment(Art::Pictures &pictures)
{
    pictures.add("assign_mute_ball.png", Art::ball(Theme::kMute));
    pictures.add("assign_dca_ball.png", Art::ball(Theme::kDca));
    pictures.add("assign_lamps_lit.png", lampColumn(true));
    pictures.add("assign_lamps_dark.png", lampColumn(false));
    using enum Art::Look;
    // The order of this list is the order of the faces in both key strips; code that picks a face
    // by index depends on it.
    const QList<Art::Look> looks = {On, Off, Pressed, Disabled};
    pictures.add("assign_select.png", Art::buttonStrip(kKeySize, {.text = "SEL", .looks = looks}));
    pictures.add(
        "assign_phantom.png",
        Art::buttonStrip(kKeySize, {.text = "+48V", .tint = Theme::kWarning, .looks = looks}));
    pictures.add("menu_closed.png", menuFace("CLOSED", Theme::kWell));
    pictures.add("menu_open.png", menuFace("OPEN", Theme::kControl));
}

const Gallery::PictureSet assignment(paintAssignment);

} // namespace
