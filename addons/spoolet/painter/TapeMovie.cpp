/*
 * Draws the frames of the running tape as a loop. Each frame gets a phase from 0 up to, but not
 * including, 1, and tape marks, rollers and reels derive their positions from it alone. Each of
 * them moves by exactly one period of its own pattern per loop, which is why the last frame leads
 * back into the first. The heads are drawn over the tape, the wheels after them.
 */
#include "addons/spoolet/painter/TapeMovie.h"

#include "addons/spoolet/Layout.h"
#include "artwork/Artwork.h"

#include <QPainter>

using SpooletLayout::kTape;

namespace {

constexpr int kFrames = 20;
constexpr int kSpokes = 3;
constexpr double kMiddle = kTape.width() / 2.0;
constexpr double kAxis = kTape.height() / 2.0;
constexpr double kReelRadius = 17;
/// How far the reels and the rollers stand from the middle.
constexpr double kReelReach = 218;
constexpr double kRollerReach = 110;
constexpr double kRollerRadius = 6;
constexpr double kTapeY = 28.5;
// The marks travel this far in one loop, so with 20 frames they advance 2 pixels per frame.
constexpr double kMarkPitch = 40;

void drawReel(QPainter &painter, QPointF centre, double turn, const QColor &tape,
              const QColor &flange)
{
    Art::disc(painter, centre, kReelRadius, Theme::mix(flange, Theme::kDesk, 0.35));
    Art::disc(painter, centre, kReelRadius - 1, flange);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const double angle = turn + spoke * 360.0 / kSpokes;
        // The wider outline goes first and the tape colour over it, which leaves a rim of one
        // pixel along the opening.
        Art::arc(painter, centre, 10.5, angle - 16, angle + 16, Theme::kOutline, 7.5);
        Art::arc(painter, centre, 10.5, angle - 16, angle + 16, tape.darker(170), 5.5);
    }
    Art::disc(painter, centre, 4, Theme::kSection);
    Art::disc(painter, centre, 1.5, Theme::kLegend);
}

void drawRoller(QPainter &painter, QPointF centre, double turn)
{
    Art::disc(painter, centre, kRollerRadius, Theme::kDisabled);
    Art::disc(painter, centre, kRollerRadius - 1.5, Theme::kSection);
    Art::disc(painter, Art::polar(centre, 2.4, turn), 1.2, Theme::kLegend);
}

void drawHeads(QPainter &painter)
{
    Art::roundedBox(painter, {kMiddle - 58, 4, 116, 15}, Theme::kSectionRadius, Theme::kSection);
    for (int head = -1; head <= 1; ++head) {
        // The heads stand 34 pixels apart. With the tape at 28.5, a body reaches from 10 to 26.5
        // and ends half a pixel above the tape, which is 3 thick.
        const QRectF body(kMiddle + head * 34 - 9, 10, 18, kTapeY - 12);
        Art::roundedBox(painter, body, 4, Art::topLit(body, Theme::kDisabled));
        painter.fillRect(QRectF(body.center().x() - 1, body.bottom() - 7, 2, 7), Theme::kDesk);
    }
}

} // namespace

QList<QImage> tapeMovie(const QColor &tape, const QColor &reel)
{
    const auto draw = [&](QPainter &painter, double phase) {
        const double from = kMiddle - kReelReach;
        const double to = kMiddle + kReelReach;
        Art::line(painter, {from, kTapeY}, {to, kTapeY}, tape, 3);
        for (double x = from + phase * kMarkPitch; x < to; x += kMarkPitch)
            Art::line(painter, {x - 4, kTapeY}, {x + 4, kTapeY}, tape.lighter(150), 2);
        drawHeads(painter);

        // The tape runs under the wheels to the right, so they turn anticlockwise.
        for (const int side : {-1, 1}) {
            // The centre lies at 28.5 - 1.5 - 6 = 21, so the roller's rim touches the upper edge
            // of the tape at 27. Its single dot needs a whole turn per loop, 18 degrees a frame.
            drawRoller(painter, {kMiddle + side * kRollerReach, kTapeY - 1.5 - kRollerRadius},
                       -phase * 360);
            // Three equal openings look the same after 120 degrees, so a third of a turn closes
            // the loop, at 6 degrees a frame. The offset of 20 degrees to either side keeps the
            // two reels from looking alike.
            drawReel(painter, {kMiddle + side * kReelReach, kAxis},
                     side * 20 - phase * 360 / kSpokes, tape, reel);
        }
    };

    QList<QImage> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.append(Art::picture(kTape.size(), Theme::kDesk, [&](QPainter &painter) {
            // Dividing by kFrames rather than kFrames - 1 ends the loop at 0.95. A frame at phase
            // 1 would repeat the first and make the movie hesitate.
            draw(painter, double(frame) / kFrames);
        }));
    }
    return frames;
}
