#pragma once

#include "utilities/Export.h"

#include <QImage>
#include <QPixmap>

class QPainter;
class QWidget;

namespace NS_Utilities {

/// The picture of that name from the ImageSource, else from "./images/"; null when neither has
/// it. Any thread.
CORVEX2_UTILITIES_EXPORT QPixmap loadPixmap(const QString &name);

/// The picture in opaque greys, none darker than 50. Any thread.
CORVEX2_UTILITIES_EXPORT QImage applyGreyTransformation(const QPixmap &pixmap);

/// Makes `out` a washed-out copy of the widget's present look. GUI thread only.
CORVEX2_UTILITIES_EXPORT void createDisabledImage(QWidget *widget, QPixmap *out);

/// Draws one cell of a picture that is cut into `grid` equal columns and rows, at `at` or at the
/// origin. A row outside the grid draws nothing.
CORVEX2_UTILITIES_EXPORT void drawPartialPixmap(QPainter &painter, const QPoint &cell,
                                                const QPixmap &strip, const QSize &grid,
                                                const QPoint *at = nullptr);

} // namespace NS_Utilities
