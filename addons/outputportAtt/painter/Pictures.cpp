/*
 * Draws the pictures that lie behind the output attenuation controls and hands each to
 * Art::Pictures under a name from Layout. paintPictures() is the entry: it makes one background
 * per panel, and paintBlock() fills a panel with heading bands, row names and wells. Block
 * positions come from Layout, so a change there moves the drawing without an edit here. Later
 * strokes cover earlier ones, so bands and sections come before their text and wells.
 */
#include "addons/outputportAtt/Layout.h"
#include "artwork/Artwork.h"

#include <QPainter>

using namespace Layout;

namespace {

/// The form sets the heading of the mix outputs itself, and the others match it.
constexpr Art::Type kBlockHeading{Theme::Face::Medium, 9, kHeadingColor, 0, Qt::AlignLeft};
constexpr Art::Type kColumnHeading = Art::kNote.in(kHeadingColor);
constexpr int kInset = 4;

void band(QPainter &painter, int top, int height)
{
    Art::roundedBox(painter, QRect(kInset, top, kLowPanel.width() - 2 * kInset, height),
                    Theme::kControlRadius, Theme::kWell);
}

void paintHeadings(QPainter &painter, const Block &block)
{
    const int y = block.headingY();
    band(painter, y - 1, kRowHeight + 2);
    // Blocks are told apart by address, so callers must pass the Layout object itself. A copy of
    // kSlot would get the ordinary heading, and a copy of kMixOut would get a heading that it must
    // not have here.
    if (&block == &kSlot) {
        Art::legend(painter, kPatchColumn.at(y), block.heading, kColumnHeading);
    } else if (&block != &kMixOut) {
        Art::legend(painter, kHeadingColumn.at(y).adjusted(0, 0, 14, 0), block.heading,
                    kBlockHeading);
    }
    if (block.hasName)
        Art::legend(painter, kNameColumn.at(y), "NAME", kColumnHeading);
    Art::legend(painter, kPhaseColumn.at(y), "PHASE", kColumnHeading);
    Art::legend(painter, kLevelColumn.at(y), "ATT dB", kColumnHeading);
}

void paintBlock(QPainter &painter, const Block &block)
{
    paintHeadings(painter, block);
    // The row names stand left of the leftmost column that the block has; the phase column is the
    // fallback, as no flag governs it.
    const Column first = block.hasPatch ? kPatchColumn : block.hasName ? kNameColumn : kPhaseColumn;
    for (int row = 0; row < block.rows; ++row) {
        const int y = block.y(row);
        // The name box starts 20 pixels before that column and is 15 wide: for a column at x = 60
        // it runs from 40 to 55 and leaves a gap of 5.
        Art::legend(painter, Column{first.x - 20, 15}.at(y), block.rowName(row),
                    Art::kCaption.right());
        if (block.hasPatch)
            Art::well(painter, kPatchColumn.at(y), Theme::kField);
        if (block.hasName)
            Art::well(painter, kNameColumn.at(y), Theme::kField);
        Art::well(painter, kLevelColumn.at(y), kLevelBackground);
    }
}

/// Tells what the colours of the names mean, in the room above the two-track outputs.
void paintKey(QPainter &painter)
{
    struct Entry
    {
        const char *text;
        QColor colour;
    };
    constexpr Entry kEntries[] = {
        {.text = "INPUT CHANNEL", .colour = kInputNameColor},
        {.text = "MIX, MATRIX OR STEREO BUS", .colour = kBusNameColor},
    };

    // The key borrows the heading line of kMixOut, though it is painted on the panel of kTwoTrack.
    // Each entry first steps down one kRowPitch, so the two entries stand one and two rows below
    // the heading.
    int y = kMixOut.headingY();
    band(painter, y - 1, kRowHeight + 2);
    Art::legend(painter, Column{kHeadingColumn.x, 120}.at(y), "SOURCE NAMES", kBlockHeading);
    for (const Entry &entry : kEntries) {
        y += kRowPitch;
        Art::roundedBox(painter, QRect(kHeadingColumn.x, y + 4, 7, 7), 1, entry.colour);
        Art::legend(painter, Column{kPatchColumn.x, 180}.at(y + 2), entry.text, Art::kNote.left());
    }
}

void paintSlot(QPainter &painter)
{
    band(painter, kSlotName.y() - 5, kSlotName.height() + 9);
    Art::well(painter, kCardName, Theme::kField);
    paintBlock(painter, kSlot);
}

void addPanel(Art::Pictures &pictures, const Panel &panel,
              const std::function<void(QPainter &)> &draw)
{
    // The inner function holds panel and draw by reference, so it must run before this call ends.
    // The section goes down first because draw paints on top of it.
    pictures.add(panel.picture, Art::picture(panel.size, Theme::kWell, [&](QPainter &painter) {
                     Art::section(painter, QRect({}, panel.size));
                     draw(painter);
                 }));
}

void paintModeFrame(QPainter &painter)
{
    const QRect first = kModeButtons[0].geometry;
    Art::section(painter, {10, 12, kLowPanel.width(), 37});
    Art::legend(painter, {17, first.y(), first.x() - 21, first.height()}, "DISPLAY MODE",
                Art::kCaption.left());
    for (const ModeButton &button : kModeButtons)
        Art::well(painter, button.geometry);
}

QImage phaseStrip()
{
    const Art::Button style{.tint = Theme::kWarning};
    const QRect face({}, kPhaseColumn.at(0).size());
    return Art::strip(
        face.size(), int(style.looks.size()), style.ground, [&](QPainter &painter, int frame) {
            Art::button(painter, face, style.looks[frame], style);
            const QColor ink = Art::inkOf(style.looks[frame]);
            const QPointF centre = QRectF(face).center();
            Art::arc(painter, centre, 3, 0, 360, ink, 1.1);
            // The angles 40 and 220 are opposite, so the stroke passes through the centre and
            // reaches 2 pixels beyond the circle at both ends.
            Art::line(painter, Art::polar(centre, 5, 40), Art::polar(centre, 5, 220), ink, 1.1);
        });
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    pictures.add(kModeBackground, Art::picture(kModeFrame.size(), Theme::kWell, paintModeFrame));
    for (const ModeButton &button : kModeButtons) {
        pictures.add(button.strip, Art::buttonStrip(button.geometry.size(),
                                                    {.text = button.text, .ground = Theme::kDesk}));
    }
    pictures.add(kPhaseStrip, phaseStrip());

    addPanel(pictures, kTwoTrackPanel, [](QPainter &painter) {
        paintKey(painter);
        paintBlock(painter, kTwoTrack);
    });
    addPanel(pictures, kMixOutPanel, [](QPainter &painter) { paintBlock(painter, kMixOut); });
    addPanel(pictures, kBusPanel, [](QPainter &painter) {
        for (const Block *block : {&kMatrix, &kStereoA, &kStereoB, &kMonitor, &kCue})
            paintBlock(painter, *block);
    });
    // Only the slot pages need a fourth column. A card there would look as if its rows were lost.
    pictures.add(kEmptyPanel.picture, Art::picture(kEmptyPanel.size, Theme::kWell));
    addPanel(pictures, kSlotPanel, paintSlot);
}
