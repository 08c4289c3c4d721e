/*
 * Paints level bars, their number scales, segment ladders and needle instruments. A MeterScale
 * turns decibels into a length in pixels; barColour() compares row lengths with it and markRow()
 * places marks by it, so colours and ticks agree. litBar() and unlitBar() run the same bar() code
 * and so match row for row. needleMeterStrip() calls needleMeter() once for each frame through
 * strip().
 */
#include "artwork/paint/Meter.h"

#include "artwork/paint/Legend.h"
#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QDebug>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Art {
namespace {

constexpr double kNominalDb = -18;
constexpr int kDigitHeight = 7;

QColor unlit(const QColor &colour)
{
    return Theme::mix(Theme::kDesk, colour, 0.09);
}

/// The colour of the row that lights when the bar is `length` pixels long.
QColor barColour(const MeterScale &scale, int length)
{
    if (scale.kind() == MeterScale::Reduction)
        return Theme::kReduction;
    // A bar that is still empty at -1 dB has no room for a low or high zone, so all its rows take
    // kLevelOver. On other scales, if offsetAt(-18) were 50 and offsetAt(0) 90, lengths 1 to 50
    // would be low, 51 to 90 high and 91 upwards over.
    const bool clipLampOnly = scale.offsetAt(-1) == 0;
    if (clipLampOnly || length > scale.offsetAt(0))
        return Theme::kLevelOver;
    return length > scale.offsetAt(kNominalDb) ? Theme::kLevelHigh : Theme::kLevelLow;
}

QImage bar(const MeterScale &scale, int width, bool lit)
{
    const int height = scale.height();
    return picture({width, height}, Theme::kOutline, [&](QPainter &painter) {
        for (int y = 0; y < height; ++y) {
            // Row y lights once the bar is height - y long: the bottom row at 1, the top row at
            // `height`. The dimming comes after the shading, so the dark picture keeps the same
            // three-row rhythm.
            const QColor colour = barColour(scale, height - y);
            // Shaded rather than cut into segments, so that a peak of one row is never lost.
            const QColor shaded = (height - y) % 3 == 1 ? colour.darker(122) : colour;
            // The outermost columns are left out and keep the kOutline ground as a frame.
            painter.fillRect(1, y, width - 2, 1, lit ? shaded : unlit(shaded));
        }
    });
}

} // namespace

QImage litBar(const MeterScale &scale, int width)
{
    return bar(scale, width, true);
}

QImage unlitBar(const MeterScale &scale, int width)
{
    return bar(scale, width, false);
}

int markRow(const QRect &column, const MeterScale &scale, double dB)
{
    const bool hangs = scale.kind() == MeterScale::Reduction;
    // Multiplies before dividing, as this is integer arithmetic: offset 30 on a scale 60 high
    // becomes 50 in a column 100 high.
    const int offset = scale.offsetAt(dB) * column.height() / scale.height();
    // With rows 0 to 99 and offset 40, a level bar fills rows 60 to 99 and its mark is on 60; a
    // reduction mark is on 59, just above those 40 rows. The clamp is needed at the ends: a level
    // with offset 0 would otherwise land on row 100.
    return std::clamp(column.bottom() - offset + (hangs ? 0 : 1), column.top(), column.bottom());
}

void barScale(QPainter &painter, const QRect &column, const MeterScale &scale,
              const QList<double> &decibels, Qt::Edges ticks)
{
    constexpr int kTick = 3;
    const bool left = ticks & Qt::LeftEdge;
    const bool right = ticks & Qt::RightEdge;
    // Numbers are centred with ticks on both sides or on neither; otherwise they stand against the
    // ticks.
    const Type type = left == right ? kNote : left ? kNote.left() : kNote.right();
    QList<QRect> taken;
    for (const double dB : decibels) {
        const int y = markRow(column, scale, dB);
        if (left)
            painter.fillRect(column.left(), y, kTick, 1, Theme::kDisabled);
        if (right)
            painter.fillRect(column.right() + 1 - kTick, y, kTick, 1, Theme::kDisabled);

        // Seven rows with the tick in the middle, y - 3 to y + 3. Each side with ticks gives up 5
        // pixels: the tick and a gap of 2.
        const QRect field = QRect(column.left(), y - kDigitHeight / 2, column.width(), kDigitHeight)
                                .adjusted(left ? kTick + 2 : 0, 0, right ? -kTick - 2 : 0, 0);
        if (std::ranges::any_of(taken, [&](const QRect &other) { return other.intersects(field); }))
            qWarning() << "The scale mark" << dB << "touches its neighbour";
        // Grown by a row above and below, so that neighbours keep a blank row between them: marks
        // 8 rows apart pass, 7 apart warn. A mark that warns is drawn all the same.
        taken.append(field.adjusted(0, -1, 0, 1));
        legend(painter, field, QString::number(dB), type);
    }
}

void ladder(QPainter &painter, const QRect &rect, const QList<QColor> &segments, int lit,
            Qt::Edge from)
{
    painter.fillRect(rect, Theme::kOutline);
    const int count = static_cast<int>(segments.size());
    const bool horizontal = from == Qt::LeftEdge || from == Qt::RightEdge;
    const bool backwards = from == Qt::RightEdge || from == Qt::BottomEdge;
    const int room = (horizontal ? rect.width() : rect.height()) - 1;
    // Each pitch is a segment and a gap of one pixel. An empty list must not divide by zero; it
    // leaves just the outline.
    const int pitch = room / std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        // Splits the spare pixels between both ends. Ten segments in a width of 64 have room 63,
        // pitch 6 and 3 pixels over, so the first starts at 2. Backwards, segment 0 takes the last
        // place.
        const int start = 1 + (room - pitch * count) / 2 + pitch * (backwards ? count - 1 - i : i);
        const QRect segment = horizontal ? QRect(start, 1, pitch - 1, rect.height() - 2)
                                         : QRect(1, start, rect.width() - 2, pitch - 1);
        painter.fillRect(segment.translated(rect.topLeft()),
                         i < lit ? segments[i] : Theme::mix(Theme::kDesk, segments[i], 0.16));
    }
}

QList<QColor> levelColours(int count, int amber, int red)
{
    // `amber` and `red` together must not exceed `count`, as a list cannot have a negative size.
    // With 12, 3 and 1 there are 8 low, 3 high and 1 over.
    return QList<QColor>(count - amber - red, Theme::kLevelLow)
           + QList<QColor>(amber, Theme::kLevelHigh) + QList<QColor>(red, Theme::kLevelOver);
}

void needleMeter(QPainter &painter, const QRect &rect, double position, const NeedleMeter &meter)
{
    const QRectF face = QRectF(rect).adjusted(1, 1, -1, -1);
    roundedBox(painter, rect, Theme::kSectionRadius, Theme::kOutline);
    roundedBox(painter, face, Theme::kSectionRadius - 1, topLit(face, meter.face));

    // The arc spans the face and drops by a quarter of its height; the pivot may lie below it.
    constexpr double kNumberBand = 16;
    // The face must be wider than 32 pixels, because `drop` and `radius` need a half chord above
    // zero.
    const double halfChord = face.width() / 2 - 16;
    // The second limit keeps the arc shallow: the radius is at least 1.45 times halfChord, so
    // asin() stays in its range and the swing is below 44 degrees.
    const double drop = std::min(face.height() / 4, halfChord / 2.5);
    // The circle through both ends and the top of the arc: halfChord 40 and drop 10 give (1600 +
    // 100) / 20 = 85.
    const double radius = (halfChord * halfChord + drop * drop) / (2 * drop);
    const double swing = qRadiansToDegrees(std::asin(halfChord / radius));
    const QPointF pivot(face.center().x(), face.top() + kNumberBand + radius);
    // Position 0 is at -swing, 0.5 upright and 1 at +swing.
    const auto angleOf = [swing](double at) { return swing * (2 * at - 1); };

    const bool lightFace = qGray(meter.face.rgb()) > 140;
    const QColor ink = lightFace ? Theme::kLegendOnTint : Theme::kLegend;
    const QColor red = lightFace ? Theme::kLevelOver.darker(150) : Theme::kMute;
    arc(painter, pivot, radius, -swing, angleOf(meter.redFrom), ink, 1);
    // One pixel further in but 3 wide, so its outer edge is level with that of the thin arc.
    if (meter.redFrom < 1)
        arc(painter, pivot, radius - 1, angleOf(meter.redFrom), swing, red, 3);
    for (const NeedleMeter::Mark &mark : meter.marks) {
        const double angle = angleOf(mark.position);
        const QColor colour = mark.position > meter.redFrom ? red : ink;
        line(painter, polar(pivot, radius, angle),
             polar(pivot, radius + (mark.text.isEmpty() ? 2 : 3.5), angle), colour);
        const QPoint middle = polar(pivot, radius + 10, angle).toPoint();
        legend(painter, QRect(middle - QPoint(12, 4), QSize(24, kDigitHeight)), mark.text,
               kNarrow.in(colour));
    }
    legend(painter, QRect(rect.left(), rect.bottom() - 13, rect.width(), 10), meter.caption,
           kCaption.in(Theme::mix(meter.face, ink, 0.75)));

    painter.save();
    // The pivot may lie outside the instrument, so the needle is cut off at the face. Intersecting
    // keeps a clip that the caller has set.
    painter.setClipRect(face, Qt::IntersectClip);
    line(painter, pivot, polar(pivot, radius + 3, angleOf(position)), meter.needle, 1.5);
    painter.restore();
}

QImage needleMeterStrip(QSize size, int frames, const NeedleMeter &meter)
{
    return strip(size, frames, meter.ground, [&](QPainter &painter, int index) {
        // Five frames give 0, 0.25, 0.5, 0.75 and 1. A single frame has share 0 instead of a
        // division by zero.
        const double share = double(index) / std::max(frames - 1, 1);
        needleMeter(painter, QRect({}, size), meter.restsRight ? 1 - share : share, meter);
    });
}

} // namespace Art
