#pragma once

#include "artwork/theme/Theme.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace Art {

/// The background picture of a page.
QImage panel(QSize size, const std::function<void(QPainter &)> &draw);

inline constexpr int kTitleBandHeight = 18;

/// A darker card that groups controls. A title goes into a band along its top, after a mark in
/// `tint` if that is valid.
void section(QPainter &painter, const QRect &rect, const QString &title = {},
             const QColor &tint = {}, int bandHeight = kTitleBandHeight);

/// A title for a group that has no room for a card: mark, text, and a rule to the right edge.
void heading(QPainter &painter, const QRect &rect, const QString &title, const QColor &tint = {});

/// The recess around a widget that shows a value. It is one pixel larger than `field` all round.
void well(QPainter &painter, const QRect &field, const QColor &fill = Theme::kWell);

/// A hairline: `line` is one pixel wide or one pixel high.
void divider(QPainter &painter, const QRect &line);

/// The 5 by 3 triangle at the right end of `field` that says that it opens a list.
void dropArrow(QPainter &painter, const QRect &field, const QColor &colour = Theme::kLegendDim);

} // namespace Art
