/*
 * Paints the fade time page's artwork from the same Layout tables that place its widgets, so the
 * drawn wells lie exactly under the fields. The whole background comes first, because the group
 * pictures are cut out of it and the ground of the set and clear buttons is sampled from it.
 */
#include "addons/scene/Layout.h"
#include "artwork/Artwork.h"

#include <QPainter>

using namespace Layout;

namespace {

constexpr QRect kGlobalCard{7, 8, 667, 35};
constexpr QRect kInputCard{7, 48, 325, 454};
// Ends at y 414, which leaves 11 pixels above the foot at 425. The input card runs on to 502, the
// foot's own lower edge.
constexpr QRect kOutputCard{349, 48, 325, 366};
/// Joins the DCA groups to the inputs, with which they are set and cleared.
constexpr QRect kInputCardFoot{7, 425, 667, 77};
// The band covers y 48 to 69 and so holds the set and clear buttons, which stand at 53 and are 11
// high.
constexpr int kBandHeight = 21;

void paintGroup(QPainter &painter, const Group &group)
{
    const QPoint origin = group.geometry.topLeft();
    // INPUT gives 83 + 1 - 13 = 71 and MIX 84 + 0 - 13 = 71, so the top margin puts both headings
    // on one line, just below the band.
    const int headingY = origin.y() + group.topMargin - 13;
    Art::heading(painter, {origin.x() + 1, headingY, group.geometry.width() - 6, 10}, group.title);

    for (int id = 0; id < group.count; ++id) {
        const QPoint cell = origin + group.cell(id);
        Art::well(painter, kTimeField.translated(cell), kFieldBackground);
        Art::well(painter, kOffsetField.translated(cell), kFieldBackground);
        // One legend per row, in its first column: ids 0, 8, 16 and so on.
        if (id % kColumns != 0)
            continue;
        // QRect's corners are inclusive, so this runs from (1, 27) to (35, 35), 9 pixels high, in
        // the gap between the two wells.
        const QRect between(kTimeField.bottomLeft() + QPoint(0, 2),
                            kOffsetField.topRight() - QPoint(0, 2));
        Art::legend(painter, between.translated(cell), "OFFSET", Art::kNote);
    }
}

void paintBackground(QPainter &painter)
{
    Art::section(painter, kGlobalCard);
    for (const GlobalSwitch &item : kGlobalSwitches) {
        const QPoint end = item.position - QPoint(4, 0);
        Art::legend(painter, {end.x() - 45, end.y(), 45, item.face.size.height()}, item.caption,
                    Art::kCaption.right());
    }
    Art::legend(painter, kGlobalCard.adjusted(kOutputCard.x() + 20, 0, -8, 0),
                "UNDER EACH SWITCH: FADE TIME AND START OFFSET, IN SECONDS", Art::kNote.right());

    // Painted before the input card, which overlaps its left part and has to lie on top for the
    // two to look joined.
    Art::section(painter, kInputCardFoot);
    Art::section(painter, kInputCard, "INPUTS AND DCA", {}, kBandHeight);
    Art::section(painter, kOutputCard, "OUTPUTS", {}, kBandHeight);
    for (const Group &group : kGroups)
        paintGroup(painter, group);
}

void addSwitchStrip(Art::Pictures &pictures, const QString &label)
{
    // The file name takes the label in lower case, while the drawn text keeps its capital.
    pictures.add(switchStrip(label),
                 Art::buttonStrip(kFadeSwitch.size(), {.text = label, .type = Art::kCaption}));
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    // The page shows the window's colour around the panel.
    const QImage background = Art::picture(kPanelSize, Theme::kWindow, paintBackground);
    pictures.add(kBackground, background);

    for (const Group &group : kGroups) {
        pictures.add(group.picture(), background.copy(group.geometry));
        // The numbers of the inputs serve the other groups too.
        for (int id = 0; (group.lettered || &group == &kInputs) && id < group.count; ++id)
            addSwitchStrip(pictures, group.label(id));
    }

    for (const Face &face : {kEnable, kAllInputs, kSameAsFading})
        pictures.add(face.strip, Art::buttonStrip(face.size, {.text = face.text}));
    // One sample serves all four buttons, as both sides share the same two strips and both bands
    // are painted alike.
    const QColor band = background.pixelColor(kSideButtons[0].position);
    for (const Face &face : {kSetAll, kClearAll})
        pictures.add(face.strip, Art::buttonStrip(face.size, {.text = face.text, .ground = band}));
}
