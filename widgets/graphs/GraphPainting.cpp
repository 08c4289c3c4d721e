/*
 * Paints a widget's background and prepares overlays for it. An overlay is first drawn on a black
 * layer, then mixed with the picture beneath, so that the result can simply be painted on top of
 * that picture.
 */
#include "widgets/graphs/GraphPainting.h"

#include <QPainter>
#include <QWidget>

QPixmap backgroundTexture(const QWidget &graph)
{
    return graph.palette().brush(graph.backgroundRole()).texture();
}

void drawBackground(QPainter &painter, const QWidget &graph, const QPixmap &picture)
{
    if (picture.isNull())
        painter.fillRect(graph.rect(), graph.palette().color(graph.backgroundRole()));
    else
        painter.drawPixmap(0, 0, picture);
}

QImage blackLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::black);
    return layer;
}

QImage blendedOver(const QImage &picture, QImage layer, double opacity)
{
    if (picture.size() != layer.size())
        return {};
    // Both images need 32-bit pixels, since the loop reads their lines as QRgb.
    const QImage ground = picture.convertToFormat(QImage::Format_RGB32);
    layer.convertTo(QImage::Format_ARGB32_Premultiplied);

    constexpr QRgb kBlack = qRgb(0, 0, 0);
    const auto mix = [opacity](int under, int over) {
        return int((1 - opacity) * under + opacity * over);
    };
    const int width = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        const auto *under = reinterpret_cast<const QRgb *>(ground.constScanLine(y));
        auto *over = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Untouched pixels are still opaque black and become fully transparent, as does
            // anything drawn in pure black. The others come out opaque, already mixed: at opacity
            // 0.5, 100 under 201 gives 150.
            over[x] = over[x] == kBlack ? 0
                                        : qRgb(mix(qRed(under[x]), qRed(over[x])),
                                               mix(qGreen(under[x]), qGreen(over[x])),
                                               mix(qBlue(under[x]), qBlue(over[x])));
        }
    }
    return layer;
}
