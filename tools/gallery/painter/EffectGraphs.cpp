/*
 * Paints the backgrounds of the equalizer and reverb graphs, the latter once per zoom step. The
 * reverb graph is a box seen at an angle: project() turns time, frequency depth and level into a
 * pixel, and both the faces and the grid lines go through it. The layout constants come from the
 * headers of the graph widgets, so the grid follows the coordinates used there.
 */
#include "tools/gallery/painter/PictureSet.h"
#include "widgets/graphs/effects/ReverbLayout.h"
#include "widgets/graphs/effects/VEQTables.h"

#include <QPainter>

#include <cmath>

namespace {

using namespace Reverb;

constexpr QSize kEqualizerSize{520, 182};
constexpr QSize kReverbSize{510, 380};
constexpr int kTimeDivisions = 5;
constexpr int kLevelDivisions = 3;

QImage equalizerBackground()
{
    // The plot area gets seven lines that split it into eight bands.
    return Art::picture(kEqualizerSize, Theme::kOutline, [](QPainter &painter) {
        const QRect plot = VEQ::kPlot;
        Art::legend(painter, {plot.left(), 5, plot.width(), 11}, "6-BAND EQ", Art::kHeading.left());
        // The frequency axis changes with the sample rate, so only the levels get lines.
        for (int i = 1; i < 8; ++i) {
            painter.fillRect(plot.left(), plot.top() + 1 + i * (plot.height() - 2) / 8,
                             plot.width(), 1, Theme::kWell);
        }
    });
}

// Writes numbers below 1000 with the plain unit and others as thousands: 400 gives "400 ms" and
// 1200 gives "1.2 s". With an empty unit and "k" it serves frequencies as well.
QString inThousands(int number, const char *unit, const char *thousands)
{
    return number < 1000 ? QString::number(number) + unit
                         : QString::number(number / 1000.0) + thousands;
}

// Draws the wall at time 0, the wall at the far end of the frequency axis, and the floor. The
// sides nearest the viewer stay open.
void drawBox(QPainter &painter)
{
    constexpr int kRight = kTimePoints;
    constexpr int kBack = kFrequencyPoints;
    constexpr int kTop = kLevelPixels;
    const auto face = [&](const QPolygon &corners, const QColor &fill) {
        painter.setPen(Theme::kDivider);
        painter.setBrush(fill);
        painter.drawPolygon(corners);
    };
    face({project(0, 0), project(0, kBack), project(0, kBack, kTop), project(0, 0, kTop)},
         Theme::kWell);
    face({project(0, kBack), project(kRight, kBack), project(kRight, kBack, kTop),
          project(0, kBack, kTop)},
         Theme::kDesk);
    face({project(0, 0), project(kRight, 0), project(kRight, kBack), project(0, kBack)},
         Theme::kWell);
}

/// A grid line over two faces of the box, and its label.
void drawRule(QPainter &painter, const QPolygon &path, const QRect &label, const QString &text,
              const Art::Type &type)
{
    painter.setPen(Theme::kPanel);
    painter.drawPolyline(path);
    Art::legend(painter, label, text, type);
}

QImage reverbBackground(int span)
{
    return Art::picture(kReverbSize, Theme::kOutline, [span](QPainter &painter) {
        // The grid points are whole pixels, so without smoothing the lines stay sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        Art::legend(painter, {394, 10, 104, 11}, "REVERB", Art::kHeading.right());
        // The faces are filled, so they must be drawn before the rules that lie on them.
        drawBox(painter);

        for (int i = 0; i <= kTimeDivisions; ++i) {
            const int time = i * kTimePoints / kTimeDivisions;
            drawRule(painter,
                     {project(time, 0), project(time, kFrequencyPoints),
                      project(time, kFrequencyPoints, kLevelPixels)},
                     {project(time, 0) + QPoint(-20, 6), QSize(40, 9)},
                     inThousands(i * span / kTimeDivisions, " ms", " s"), Art::kNote);
        }
        // Starts at 1 because level 0 is the edge of the floor. The line follows the side wall,
        // then the back wall.
        for (int i = 1; i <= kLevelDivisions; ++i) {
            const int height = i * kLevelPixels / kLevelDivisions;
            drawRule(painter,
                     {project(0, 0, height), project(0, kFrequencyPoints, height),
                      project(kTimePoints, kFrequencyPoints, height)},
                     {project(0, 0, height) + QPoint(-36, -2), QSize(32, 9)},
                     QString("%1 dB").arg(kFloorDb - i * kFloorDb / kLevelDivisions),
                     Art::kNote.right());
        }
        for (const int hz : kGridFrequencies) {
            // The axis is logarithmic and covers three decades: the lowest frequency gives depth
            // 0, ten times that a third of the way, a thousand times the far end. The cast to
            // double keeps the ratio from being cut to a whole number.
            const int depth = int(kFrequencyPoints * std::log10(hz / double(kLowestHz)) / 3);
            const QPoint top = project(0, depth, kLevelPixels);
            // This line comes down the side wall and then crosses the floor, with its label above
            // the top end.
            drawRule(painter, {top, project(0, depth), project(kTimePoints, depth)},
                     {top + QPoint(-27, -12), QSize(24, 9)}, inThousands(hz, "", "k"),
                     Art::kNote.right());
        }
    });
}

// Writes reverb_zoom0.png up to and including the widest zoom, so kZoomSpans needs kWidestZoom + 1
// entries.
const Gallery::PictureSet set([](Art::Pictures &pictures) {
    pictures.add("effect_eq.png", equalizerBackground());
    for (int zoom = 0; zoom <= kWidestZoom; ++zoom)
        pictures.add(QString("reverb_zoom%1.png").arg(zoom), reverbBackground(kZoomSpans[zoom]));
});

} // namespace
