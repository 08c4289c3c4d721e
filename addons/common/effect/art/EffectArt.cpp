#include "addons/common/effect/art/EffectArt.h"

#include <QPainter>

namespace EffectArt {
namespace {

using EffectLayout::kLevelSpan;
using EffectLayout::kReductionSpan;

constexpr int kLineHeight = 7;
/// How far the right stop of a VU meter lies above its 0.
constexpr int kVuHeadroom = 6;

/// `position` runs from 0 at the left end of the ladder to 1 at the right.
void ladderNumber(QPainter &painter, const QRect &ladder, int top, double position, int number)
{
    constexpr int kEndSegmentMiddle = 4;
    const int x = ladder.left() + kEndSegmentMiddle
                  + qRound(position * (ladder.width() - 2 * kEndSegmentMiddle));
    Art::legend(painter, {x - 9, top, 18, kLineHeight}, QString::number(number), Art::kNote);
}

} // namespace

QRectF knobRect(const EffectLayout::Dial &dial, int side, int gap)
{
    const QRectF display = dial.display;
    return {display.center().x() - side / 2.0, display.top() - gap - side, double(side),
            double(side)};
}

QImage dialStrip(const EffectLayout::Dial &dial, const QRectF &rect, Art::Knob knob)
{
    knob.origin = dial.centred ? 0.5 : 0;
    const int frames = dial.strip.frames;
    return Art::strip(dial.geometry.size(), frames, knob.ground, [&](QPainter &painter, int frame) {
        Art::knob(painter, rect.translated(-dial.geometry.topLeft()), double(frame) / (frames - 1),
                  knob);
    });
}

void dialSurround(QPainter &painter, const EffectLayout::Dial &dial, int captionTop,
                  const QColor &displayGround)
{
    const QRect field = dial.displayName ? dial.display : dial.geometry;
    const int middle = field.left() + field.width() / 2;
    Art::legend(painter, {middle - 25, captionTop, 50, kLineHeight}, dial.caption);
    if (!dial.displayName)
        return;
    Art::well(painter, field, displayGround);
    Art::legend(painter, {field.right() + 3, field.top(), 14, field.height()}, dial.unit,
                Art::kNote.left());
}

Art::NeedleMeter vuMeter(const QString &caption)
{
    const auto positionOf = [](int vu) { return 1 + (vu - kVuHeadroom) / kLevelSpan; };
    Art::NeedleMeter meter{.caption = caption, .redFrom = positionOf(0)};
    for (int vu = -30; vu <= 0; vu += 5)
        meter.marks.append({positionOf(vu), vu % 10 == 0 ? QString::number(vu) : QString()});
    meter.marks.append({positionOf(kVuHeadroom), QStringLiteral("+%1").arg(kVuHeadroom)});
    return meter;
}

Art::NeedleMeter reductionMeter(const QString &caption)
{
    Art::NeedleMeter meter{.caption = caption, .restsRight = true};
    for (double dB = 0; dB <= kReductionSpan; dB += 2.5) {
        const bool numbered = int(dB) % 5 == 0;
        meter.marks.append({1 - dB / kReductionSpan, numbered ? QString::number(dB) : QString()});
    }
    return meter;
}

QList<QColor> levelSegments(int frames)
{
    return Art::levelColours(frames - 1, frames / 3, 1);
}

void levelScale(QPainter &painter, const QRect &ladder, int top)
{
    for (int dB = -30; dB <= 0; dB += 10)
        ladderNumber(painter, ladder, top, 1 + dB / kLevelSpan, dB);
}

void reductionScale(QPainter &painter, const QRect &ladder, int top)
{
    for (int dB = 0; dB <= kReductionSpan; dB += 5)
        ladderNumber(painter, ladder, top, 1 - dB / kReductionSpan, dB);
}

} // namespace EffectArt
