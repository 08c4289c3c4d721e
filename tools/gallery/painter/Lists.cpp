/*
 * Paints the keys and marks for lists of stored slots. Keys are opaque strips of four looks; the
 * marks are small transparent pictures, so that they can lie on a row of any colour. They come in
 * a normal and a selected ink, the latter being the colour for legends on a tint.
 */
#include "tools/gallery/painter/PictureSet.h"

#include <QPainter>

namespace {

constexpr QSize kKeySize{62, 20};
constexpr QSize kMarkSize{11, 12};

// Draws the letter R for a preset, or else a padlock.
QImage mark(bool preset, const QColor &ink)
{
    QImage image(kMarkSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (preset) {
        Art::legend(painter, image.rect(), "R", Art::kHeading.in(ink));
    } else {
        Art::arc(painter, {5.5, 4}, 2.8, -120, 120, ink, 1.4);
        // The body is drawn after the arc, so it covers the part of the shackle that reaches below
        // row 5.
        Art::roundedBox(painter, {1, 5, 9, 7}, 1, ink);
    }
    return image;
}

void paintLists(Art::Pictures &pictures)
{
    using enum Art::Look;
    // The key text is also part of the file name, as in slot_STORE.png; changing a legend
    // therefore renames its picture.
    for (const QString key : {"STORE", "RECALL", "CLEAR", "UNDO", "PROTECT"}) {
        pictures.add(
            QString("slot_%1.png").arg(key),
            Art::buttonStrip(kKeySize, {.text = key,
                                        .tint = key == "PROTECT" ? Theme::kSafe : Theme::kAccent,
                                        .looks = {On, Off, Pressed, Disabled}}));
    }
    pictures.add("slot_preset.png", mark(true, Theme::kLegendDim));
    pictures.add("slot_preset_selected.png", mark(true, Theme::kLegendOnTint));
    pictures.add("slot_lock.png", mark(false, Theme::kSafe));
    pictures.add("slot_lock_selected.png", mark(false, Theme::kLegendOnTint));
}

const Gallery::PictureSet lists(paintLists);

} // namespace
