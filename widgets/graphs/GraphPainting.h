#pragma once

// What the graphs draw alike. GUI thread only.

#include "widgets/Export.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

class QPainter;
class QWidget;

inline constexpr QColor kCurveColor{139, 183, 212};
inline constexpr QColor kCurveAreaColor{50, 74, 113};

/// The texture of the brush that \a graph has for its background; null for a plain colour.
QPixmap backgroundTexture(const QWidget &graph);

/// Draws \a picture, or else fills \a graph with its background colour.
void drawBackground(QPainter &painter, const QWidget &graph, const QPixmap &picture);

/// An opaque black image on which to draw what blendedOver() is to blend.
CORVEX2_WIDGETS_EXPORT QImage blackLayer(const QSize &size);

/// What to draw over \a picture so that \a layer shows with \a opacity wherever it is not black.
/// Null when their sizes differ.
CORVEX2_WIDGETS_EXPORT QImage blendedOver(const QImage &picture, QImage layer, double opacity);
