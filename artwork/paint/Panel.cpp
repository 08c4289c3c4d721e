/*
 * Paints the fixed parts of a page: its background, titled cards and groups, recesses, hairlines
 * and list arrows. panel() makes the picture and hands its painter to the callback, from which the
 * other functions can be called. section() and heading() share drawTitle(), whose result tells
 * heading() where its rule may start.
 */
#include "artwork/paint/Panel.h"

#include "artwork/paint/Legend.h"
#include "artwork/paint/Shapes.h"
#include "artwork/paint/Strip.h"

#include <QPainter>

#include <algorithm>

namespace Art {
namespace {

constexpr int kPadding = 7;

/// Returns where the title ends.
int drawTitle(QPainter &painter, QRect rect, const QString &title, const QColor &tint)
{
    if (tint.isValid()) {
        // The mark is 3 wide and at most 8 high, centred: in a band of 18 it takes rows 5 to 12.
        // Moving the text by kPadding leaves a gap of 4 after it.
        const int height = std::min(8, rect.height());
        roundedBox(painter,
                   QRect(rect.left(), rect.top() + (rect.height() - height) / 2, 3, height), 1,
                   tint);
        rect.setLeft(rect.left() + kPadding);
    }
    legend(painter, rect, title, kHeading.left());
    // Uses the width before any tightening, so a title that legend() had to squeeze ends no later
    // than this.
    return rect.left() + legendWidth(title, kHeading);
}

} // namespace

QImage panel(QSize size, const std::function<void(QPainter &)> &draw)
{
    return picture(size, Theme::kPanel, draw);
}

void section(QPainter &painter, const QRect &rect, const QString &title, const QColor &tint,
             int bandHeight)
{
    roundedBox(painter, rect, Theme::kSectionRadius, Theme::kSection);
    if (title.isEmpty())
        return;
    const QRect band(rect.topLeft(), QSize(rect.width(), bandHeight));
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    // Paints the whole card again, clipped to the band, so that the top corners keep the card's
    // curve while the band's lower edge is straight.
    roundedBox(painter, rect, Theme::kSectionRadius,
               Theme::mix(Theme::kSection, Theme::kWell, 0.6));
    painter.restore();
    drawTitle(painter, band.adjusted(kPadding, 0, -2, 0), title, tint);
}

void heading(QPainter &painter, const QRect &rect, const QString &title, const QColor &tint)
{
    const int ruleLeft = drawTitle(painter, rect, title, tint) + kPadding;
    // A title that fills the width leaves no room for a rule.
    if (ruleLeft < rect.right())
        divider(painter,
                {QPoint(ruleLeft, rect.center().y()), QPoint(rect.right(), rect.center().y())});
}

void well(QPainter &painter, const QRect &field, const QColor &fill)
{
    // The larger box goes first; the fill then covers its middle and leaves a rim of one pixel.
    roundedBox(painter, field.adjusted(-1, -1, 1, 1), Theme::kControlRadius, Theme::kDesk);
    painter.fillRect(field, fill);
}

void divider(QPainter &painter, const QRect &line)
{
    painter.fillRect(line, Theme::kDivider);
}

void dropArrow(QPainter &painter, const QRect &field, const QColor &colour)
{
    const QPoint corner(field.right() - 6, field.center().y() - 1);
    // Rows of 5, 3 and 1 pixels, each starting one pixel further right, leave two columns free at
    // the right end.
    for (int row = 0; row < 3; ++row)
        painter.fillRect(corner.x() + row, corner.y() + row, 5 - 2 * row, 1, colour);
}

} // namespace Art
