/*
 * Paints the strips for the VEQ's numbered band points and for the reverb's knobs, and adds them
 * to the given collection. clearStrip() allocates a transparent image and calls a drawing function
 * for each frame, which paints as if its frame were the only one. knobStrip() works out one set of
 * rectangles from a knob's layout and uses it for all frames, which differ only in colour.
 */
#include "artwork/Artwork.h"
#include "widgets/graphs/effects/ReverbLayout.h"
#include "widgets/graphs/effects/VEQTables.h"

#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

/// Like Art::strip(), but without a ground: these pictures move over others.
QImage clearStrip(QSize frame, int count, const std::function<void(QPainter &, int)> &draw)
{
    QImage strip(frame.width(), frame.height() * count, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < count; ++index) {
        draw(painter, index);
        // The shifts add up: frame 2 of a strip with 13-pixel frames starts at y = 26. A drawing
        // function must therefore leave the painter's transform as it found it, and nothing clips
        // what it paints outside its frame.
        painter.translate(0, frame.height());
    }
    return strip;
}

constexpr QSize kBandPointSize{13, 13};

/// A ring around the band's number, which is filled while the band is selected.
void drawBandPoint(QPainter &painter, int frame)
{
    // The first VEQ::kBands frames show the bands unselected and the next ones show them selected:
    // frame 0 and frame VEQ::kBands both give band 1.
    const int band = frame % VEQ::kBands + 1;
    const bool selected = frame >= VEQ::kBands;
    const QColor colour = VEQ::curveColour(band, true);
    const QRect cell({}, kBandPointSize);
    const double radius = kBandPointSize.width() / 2.0;
    // The centre of the QRectF is (6.5, 6.5); QRect::center() would give (6, 6) and shift the
    // disc.
    Art::disc(painter, QRectF(cell).center(), radius, colour);
    if (!selected)
        Art::disc(painter, QRectF(cell).center(), radius - 1.25, Theme::kOutline);
    Art::legend(painter, cell, QString::number(band),
                Art::kCaption.in(selected ? Theme::kLegendOnTint : Theme::kTitle));
}

enum class Pointing { Up, Down, UpLeft };

struct KnobFace
{
    Reverb::Parameter parameter;
    const char *title;
    Pointing pointing;
};

// paintPictures() looks up each knob of Reverb::kKnobs here by its parameter and uses the result
// directly, so a knob added there needs a face here. The order is free.
constexpr KnobFace kKnobFaces[] = {
    {Reverb::kTime, "REVERB TIME", Pointing::Up},
    {Reverb::kInitialDelay, "INITIAL DELAY", Pointing::Up},
    {Reverb::kHighRatio, "HI RATIO", Pointing::Down},
    {Reverb::kLowRatio, "LOW RATIO", Pointing::Down},
    {Reverb::kDiffusion, "DIFFUSION", Pointing::Down},
    {Reverb::kRoomSize, "ROOM SIZE", Pointing::Up},
    {Reverb::kDelay, "DECAY", Pointing::Up},
    {Reverb::kLowRatioFrequency, "LOW FREQ", Pointing::UpLeft},
    {Reverb::kHighPass, "HPF", Pointing::Down},
    {Reverb::kLowPass, "LPF", Pointing::Down},
};

constexpr int kPointerWidth = 7;
constexpr int kLowPassWidth = 45;

void drawPointer(QPainter &painter, const QRectF &box, Pointing pointing, const QColor &colour)
{
    QPolygonF triangle{box.topLeft(), box.topRight(), box.bottomLeft()};
    if (pointing == Pointing::Up)
        triangle = {{box.center().x(), box.top()}, box.bottomRight(), box.bottomLeft()};
    else if (pointing == Pointing::Down)
        triangle = {box.topLeft(), box.topRight(), {box.center().x(), box.bottom()}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
}

/// A pointer, and a tag that holds the title and leaves room for the value.
QImage knobStrip(const Reverb::KnobLayout &knob, const KnobFace &face)
{
    const QRect value(knob.text, QSize(knob.textWidth, Reverb::kKnobTextHeight));
    const bool isLowPass = knob.parameter == Reverb::kLowPass;
    // The filters' knobs have their title over the value, and point from their lower edge.
    const bool hangs = isLowPass || knob.parameter == Reverb::kHighPass;
    // right() and bottom() name the last pixel inside. A value that ends in column 89 gives a
    // width of 93, with 3 columns to spare. A value that ends in row 20 makes a hanging knob 29
    // high: the pointer takes rows 21 to 27, and one row stays free.
    const QSize frame(isLowPass ? kLowPassWidth : value.right() + 4,
                      value.bottom() + (hangs ? 9 : 4));

    const QRect tag(QPoint(hangs ? 0 : kPointerWidth + 1, 0),
                    QPoint(frame.width() - 1, value.bottom()));
    // The low-pass column counts from the right edge: 3 would become 45 - 1 - 3 = 41.
    const int pointerColumn =
        isLowPass ? frame.width() - 1 - Reverb::kLowPassPointerColumn : Reverb::kPointerColumn;
    const QRect pointer(pointerColumn - kPointerWidth / 2, hangs ? tag.bottom() + 1 : 1,
                        kPointerWidth, kPointerWidth);
    // When the value starts at the top, the title stands to its left and ends one column short of
    // it: a tag from column 8 and a value from 60 give the title columns 11 to 58.
    const QRect title(tag.left() + 3, value.top() > 0 ? 1 : 0,
                      value.top() > 0 ? tag.width() - 6 : value.left() - tag.left() - 4,
                      Reverb::kKnobTextHeight);

    // Both arrays are indexed by the frame, so knob.frames must not exceed 3.
    constexpr QColor kInks[] = {Theme::kLegend, Reverb::kMarkerColour, Reverb::kDisabledKnobColour};
    constexpr QColor kGrounds[] = {Theme::kPanel, Theme::kControl, Theme::kWell};
    return clearStrip(frame, knob.frames, [&](QPainter &painter, int index) {
        Art::roundedBox(painter, tag, Theme::kControlRadius, kGrounds[index]);
        drawPointer(painter, pointer, face.pointing, kInks[index]);
        const Art::Type type = Art::kCaption.in(index == 0 ? Theme::kLegendDim : kInks[index]);
        Art::legend(painter, title, face.title, hangs ? type : type.left());
    });
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    pictures.add(VEQ::kPointerImage,
                 clearStrip(kBandPointSize, VEQ::kPointerFrames, drawBandPoint));

    for (const Reverb::KnobLayout &knob : Reverb::kKnobs) {
        const KnobFace &face = *std::ranges::find(kKnobFaces, knob.parameter, &KnobFace::parameter);
        pictures.add(QString(Reverb::kKnobImagePrefix) + knob.image, knobStrip(knob, face));
    }
}
