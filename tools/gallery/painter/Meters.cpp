/*
 * Paints the pictures for the meters: three for each row of kBars, a needle strip, a ladder strip
 * and two animations. Names, sizes and frame counts of the bars and strips are taken from
 * MetersLayout.h, so the pictures follow the table there. In the strips, the cell index is the
 * reading that the frame shows.
 */
#include "tools/gallery/pages/MetersLayout.h"
#include "tools/gallery/painter/PictureSet.h"

using namespace Gallery::Meters;

namespace {

// Returns the frames of a row of dots that moves to the right in steps of 2 pixels.
QList<QImage> marchingDots(const QColor &tint)
{
    constexpr QSize kSize{530, 37};
    constexpr int kPitch = 24;
    QList<QImage> frames;
    // Shifts 0 to 22 give 12 frames. The next step, 24, would look just like the first frame, so
    // the animation repeats without a jump; the pitch must stay a multiple of the step for that.
    for (int shift = 0; shift < kPitch; shift += 2) {
        frames.append(Art::picture(kSize, Theme::kWell, [&](QPainter &painter) {
            // Starting one pitch to the left and ending one pitch past the right lets dots slide
            // in and out at the edges instead of popping up.
            for (int x = shift - kPitch; x < kSize.width() + kPitch; x += kPitch)
                Art::disc(painter, QPointF(x, kSize.height() / 2.0), 4, tint);
        }));
    }
    return frames;
}

void paintMeters(Art::Pictures &pictures)
{
    for (const Bar &bar : kBars) {
        pictures.add(bar.picture("lit"), Art::litBar(*bar.scale));
        pictures.add(bar.picture("unlit"), Art::unlitBar(*bar.scale));
        pictures.add(bar.picture("backdrop"),
                     Art::picture(bar.backdropSize(), Theme::kSection, [&](QPainter &painter) {
                         // The scale is drawn in the rectangle that meterPosition() starts from,
                         // which keeps its marks level with a meter placed there.
                         Art::barScale(painter, bar.scaleRect(), *bar.scale,
                                       {bar.marks.begin(), bar.marks.end()});
                     }));
    }

    // Marks are given as fractions of the travel, in eighths; every second one has a label and the
    // others are bare ticks. The red part starts at the mark labelled 75.
    const Art::NeedleMeter needle{.marks = {{0, "0"},
                                            {0.125},
                                            {0.25, "25"},
                                            {0.375},
                                            {0.5, "50"},
                                            {0.625},
                                            {0.75, "75"},
                                            {0.875},
                                            {1, "100"}},
                                  .caption = "LEVEL",
                                  .redFrom = 0.75};
    pictures.add("meter_needle.png", Art::needleMeterStrip({118, 59}, kNeedleFrames, needle));

    constexpr QSize kLadderSize{120, 9};
    pictures.add(
        "meter_ladder.png",
        Art::strip(kLadderSize, kLadderFrames, Theme::kSection, [&](QPainter &painter, int lit) {
            // There are 18 frames but 17 colours: frame 0 has no step lit and frame 17 has all of
            // them lit.
            Art::ladder(painter, QRect({}, kLadderSize), Art::levelColours(kLadderFrames - 1, 4, 2),
                        lit);
        }));

    pictures.addMovie("first.mng", marchingDots(Theme::kAccent), 25);
    pictures.addMovie("second.mng", marchingDots(Theme::kDca), 25);
}

const Gallery::PictureSet meters(paintMeters);

} // namespace
