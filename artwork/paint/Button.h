#pragma once

#include "artwork/paint/Legend.h"
#include "artwork/theme/Theme.h"

#include <QBrush>
#include <QImage>
#include <QList>

namespace Art {

enum class Look { On, Off, Pressed, Disabled };

struct Button
{
    QString text;
    QColor tint = Theme::kAccent; ///< The face while it is on: choose it by what "on" means.
    QBrush ground = Theme::kSection;
    /// The frames of the strip. This is the order that COnOffButton expects, unless its images
    /// are swapped; a fourth frame is its disabled look.
    QList<Look> looks = {Look::On, Look::Off, Look::Pressed};
    Type type = kNarrow; ///< Its colour follows the look.
};

void button(QPainter &painter, const QRect &rect, Look look, const Button &button);

/// `size` is that of one frame.
QImage buttonStrip(QSize size, const Button &button);

/// The colour of the legend in a look, for a symbol drawn on a button without text.
QColor inkOf(Look look);

} // namespace Art
