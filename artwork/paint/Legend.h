#pragma once

#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"

#include <QRect>
#include <QString>

class QPainter;

namespace Art {

/// How a legend is set. Start from one of the constants below: `Art::kCaption.left()`.
struct Type
{
    Theme::Face face = Theme::Face::Medium;
    int pixels = 9;
    QColor colour = Theme::kLegend;
    double tracking = 0; ///< Extra room between letters, in pixels.
    Qt::AlignmentFlag alignment = Qt::AlignHCenter;

    constexpr Type left() const { return {face, pixels, colour, tracking, Qt::AlignLeft}; }
    constexpr Type right() const { return {face, pixels, colour, tracking, Qt::AlignRight}; }
    constexpr Type in(QColor other) const { return {face, pixels, other, tracking, alignment}; }
    constexpr Type sized(int other) const { return {face, other, colour, tracking, alignment}; }
};

/// The name of a window or an instrument. Capitals 10 pixels high.
inline constexpr Type kHeadline{Theme::Face::Bold, 14, Theme::kTitle, 1};
/// The title of a section. Capitals 8 pixels high.
inline constexpr Type kHeading{Theme::Face::Bold, 10, Theme::kTitle, 0.7};
/// The caption of a control, row or column. Capitals 7 pixels high.
inline constexpr Type kCaption{Theme::Face::Medium, 9, Theme::kLegend, 0.2};
/// Buttons, and numbers over narrow columns: two digits fit 11 by 7 pixels.
inline constexpr Type kNarrow{Theme::Face::Condensed, 9, Theme::kLegend, 0.3};
/// Scales, units and secondary captions. Capitals 7 pixels high.
inline constexpr Type kNote{Theme::Face::Condensed, 9, Theme::kLegendDim, 0.2};

/// Draws `text` in `rect`, with its capitals centred vertically; "\n" starts a new line. Where
/// room is short it is set tighter, then in the condensed face. A legend that still does not fit,
/// or that leaves the picture, is a warning, which fails the build.
void legend(QPainter &painter, const QRect &rect, const QString &text, const Type &type = kCaption);

/// The width that legend() needs to set `text` without tightening it.
int legendWidth(const QString &text, const Type &type = kCaption);

} // namespace Art
