/*
 * Paints the grids and movable parts of the dynamics, equalizer and surround graphs. Each grid
 * turns decibels or decades of frequency into pixels with its own fixed formula, and shared
 * helpers draw the lines and labels from the result. Plot sizes come from GraphsLayout.h, and the
 * formulas scale with them, so a plot can be resized without new numbers here. These formulas must
 * match the ones by which the curves are drawn, or the grid would label the wrong values.
 */
#include "tools/gallery/pages/GraphsLayout.h"
#include "tools/gallery/painter/PictureSet.h"

#include <QPainter>

#include <cmath>

using namespace Gallery;

namespace {

constexpr QSize kHandleSize{7, 11};
constexpr QSize kPuckSize{13, 13};
constexpr int kLineHeight = 9;

struct FrequencyMark
{
    double hertz;
    const char *text;
};

constexpr FrequencyMark kFrequencyMarks[] = {
    {50, "50"},   {100, "100"}, {200, "200"}, {500, "500"},
    {1000, "1k"}, {2000, "2k"}, {5000, "5k"}, {10000, "10k"},
};

// Main lines, such as the one at 0 dB, mix the two colours at 0.8 where ordinary lines use 0.3.
QColor gridColour(bool main = false)
{
    return Theme::mix(Theme::kWell, Theme::kDivider, main ? 0.8 : 0.3);
}

// Adds a plus to positive numbers; negative ones bring their own sign and 0 stays bare.
QString signedText(int decibels)
{
    return (decibels > 0 ? "+" : "") + QString::number(decibels);
}

// Draws a line over the full width and puts its label above it, leaving one clear pixel row
// between them.
void drawLevelLine(QPainter &painter, QSize size, int y, int decibels)
{
    painter.fillRect(0, y, size.width(), 1, gridColour(decibels == 0));
    Art::legend(painter, {3, y - kLineHeight - 1, 20, kLineHeight}, signedText(decibels),
                Art::kNote.left());
}

/// \a column turns decades above 1 kHz into pixels.
void drawFrequencyLines(QPainter &painter, QSize size, const std::function<double(double)> &column)
{
    for (const FrequencyMark &mark : kFrequencyMarks) {
        // 1 kHz is decade 0, 100 Hz is -1 and 10 kHz is 1, so a column function needs just an
        // offset and a scale per decade.
        const int x = qRound(column(std::log10(mark.hertz / 1000)));
        painter.fillRect(x, 0, 1, size.height(), gridColour());
        Art::legend(painter, {x + 3, size.height() - kLineHeight - 1, 20, kLineHeight}, mark.text,
                    Art::kNote.left());
    }
}

// Draws input level across and output level upwards on the same scale, so both lines of a level
// meet on the diagonal. Both directions are worked out from the width, which calls for a square
// plot.
QImage transferPlot(QSize size)
{
    return Art::picture(size, Theme::kWell, [size](QPainter &painter) {
        const int last = size.width() - 1;
        for (int level = -54; level <= 0; level += 18) {
            // The scale runs from -72 at the left edge to +18 at the right, 90 dB in all. The
            // lines at -54, -36, -18 and 0 therefore fall at 20, 40, 60 and 80 percent.
            const int distance = (level + 72) * last / 90;
            painter.fillRect(distance, 0, 1, size.height(), gridColour(level == 0));
            drawLevelLine(painter, size, last - distance, level);
        }
    });
}

QImage eqPlot()
{
    return Art::picture(kEqPlot, Theme::kWell, [](QPainter &painter) {
        drawFrequencyLines(painter, kEqPlot, [](double decades) {
            // On a scale of 254 units, 1 kHz is at 144 and a decade is 80 wide: 100 Hz is at 64
            // and 10 kHz at 224. The offset of 1 and the width less 2 leave out a border pixel on
            // both sides.
            return 1 + (144 + 80 * decades) * (kEqPlot.width() - 2) / 254;
        });
        for (int level = -18; level <= 18; level += 6) {
            // The full height stands for 50 dB around the middle. In a plot 101 high, +6 dB is 6 *
            // 100 / 50 = 12 pixels above row 50.
            const int y = kEqPlot.height() / 2 - level * (kEqPlot.height() - 1) / 50;
            drawLevelLine(painter, kEqPlot, y, level);
        }
    });
}

// The plot covers 40 dB downwards from the given top level. A top of 20 labels its three lines
// +10, 0 and -10; a top of 0 labels them -10, -20 and -30.
QImage graphicEqPlot(int topLevel)
{
    return Art::picture(kGraphicEqPlot, Theme::kWell, [topLevel](QPainter &painter) {
        drawFrequencyLines(painter, kGraphicEqPlot, [](double decades) {
            // The same kind of scale as in eqPlot(), with 1 kHz at 152 of 271 units and 90 units
            // per decade.
            return 1 + (152 + 90 * decades) * kGraphicEqPlot.width() / 271;
        });
        for (int below = 10; below < 40; below += 10) {
            drawLevelLine(painter, kGraphicEqPlot, below * (kGraphicEqPlot.height() - 1) / 40,
                          topLevel - below);
        }
    });
}

void drawHandle(QPainter &painter, int cell)
{
    // The last cell of the strip is the high-pass handle, marked "H"; the cells before it are
    // numbered from 1.
    const bool isHighPass = cell == kEqHandles - 1;
    const QRect frame({}, kHandleSize);
    Art::roundedBox(painter, frame, Theme::kControlRadius,
                    isHighPass ? Theme::kWarning : Theme::kAccent);
    Art::legend(painter, frame, isHighPass ? "H" : QString::number(cell + 1),
                Art::kNarrow.in(Theme::kLegendOnTint));
}

// Cell 0 is the enabled pad and cell 1 the disabled one, which has fainter centre lines and
// labels.
void drawPad(QPainter &painter, int cell)
{
    const bool enabled = cell == 0;
    const int side = kSurroundPad.width();
    const int middle = side / 2 - 1;
    // The inner radius is half the outer. With a side of 100 the centre is at 49.5 and the radii
    // are 36 and 18; the cross below runs from 14 to 84, just inside the outer circle.
    for (const int radius : {side / 2 - 14, side / 4 - 7})
        Art::arc(painter, {middle + 0.5, middle + 0.5}, radius, 0, 360, gridColour(), 1);
    painter.fillRect(middle, 14, 1, side - 29, gridColour(enabled));
    painter.fillRect(14, middle, side - 29, 1, gridColour(enabled));

    const Art::Type type = Art::kNote.in(enabled ? Theme::kLegendDim : Theme::kDisabled);
    const QRect front(4, 3, side - 9, kLineHeight);
    // Moves the label row down so that it ends 3 pixels above the bottom edge, matching the 3
    // pixels above the front row.
    const QRect rear = front.translated(0, side - kLineHeight - 6);
    Art::legend(painter, front, "L", type.left());
    Art::legend(painter, front, "C", type);
    Art::legend(painter, front, "R", type.right());
    Art::legend(painter, rear, "LS", type.left());
    Art::legend(painter, rear, "RS", type.right());
}

void paintGraphs(Art::Pictures &pictures)
{
    pictures.add("graphs_gate.png", transferPlot(kGatePlot));
    pictures.add("graphs_compressor.png", transferPlot(kCompressorPlot));
    pictures.add("graphs_eq.png", eqPlot());
    pictures.add("graphs_eq_handles.png",
                 Art::strip(kHandleSize, kEqHandles, Theme::kWell, drawHandle));
    pictures.add("graphs_geq.png", graphicEqPlot(20));
    pictures.add("graphs_geq_cuts.png", graphicEqPlot(0));
    pictures.add("graphs_pad.png", Art::strip(kSurroundPad, 2, Theme::kWell, drawPad));
    pictures.add("graphs_puck.png", Art::picture(kPuckSize, Qt::black, [](QPainter &painter) {
                     // QRectF gives the true centre, 6.5 in a picture 13 wide, where QRect would
                     // round to 6. A radius of 5.5 then leaves one pixel free on every side.
                     Art::disc(painter, QRectF({}, kPuckSize).center(), 5.5, Theme::kAccent);
                 }));
}

const PictureSet graphs(paintGraphs);

} // namespace
