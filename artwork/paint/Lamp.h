#pragma once

#include "artwork/theme/Theme.h"

#include <QBrush>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;

namespace Art {

/// One state of something that only shows and cannot be pressed.
struct Lamp
{
    QColor tint = Theme::kAccent;
    bool lit = true;
    QString text;
};

/// Round in a square `rect`, a bar in any other; with a text, an outlined tag.
void lamp(QPainter &painter, const QRect &rect, const Lamp &lamp);

/// One frame of `size` for each state.
QImage lampStrip(QSize size, const QList<Lamp> &states, const QBrush &ground = Theme::kSection);

} // namespace Art
