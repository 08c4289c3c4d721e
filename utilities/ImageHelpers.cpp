/*
 * Finds pictures by name, recolours them and draws single cells of a larger picture. Both
 * recolourings go through mapPixels(), which applies a per-pixel function to a copy, so the source
 * stays as it was.
 */
#include "utilities/ImageHelpers.h"

#include "utilities/ImageSource.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace NS_Utilities {
namespace {

constexpr int kDarkestGrey = 50;
constexpr float kSaturationLoss = 0.85F;
constexpr float kBrightnessGain = 0.65F;

QImage mapPixels(const QPixmap &pixmap, QRgb (*map)(QRgb))
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::transform(line, line + image.width(), line, map);
    }
    // This relabels the format without converting, which fits because greyed() and washedOut()
    // return pixels with alpha 255.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QRgb greyed(QRgb pixel)
{
    // The weights add up to 100: red 200, green 100 and blue 50 give 15050 / 100 = 150.
    const int grey =
        std::max((56 * qRed(pixel) + 33 * qGreen(pixel) + 11 * qBlue(pixel)) / 100, kDarkestGrey);
    return qRgb(grey, grey, grey);
}

QRgb washedOut(QRgb pixel)
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
    QColor(pixel).getHsv(&hue, &saturation, &value);
    // Saturation 100 drops to 15 and value 205 rises to 237. A grey pixel has hue -1, which
    // fromHsv() accepts.
    saturation -= int(kSaturationLoss * float(saturation));
    value += int(kBrightnessGain * float(255 - value));
    return QColor::fromHsv(hue, saturation, value).rgb();
}

} // namespace

QPixmap loadPixmap(const QString &name)
{
    const QPixmap embedded = ImageSource::pixmap(name);
    if (!embedded.isNull() || name.isEmpty())
        return embedded;
    return QPixmap(QStringLiteral("./images/") + name);
}

QImage applyGreyTransformation(const QPixmap &pixmap)
{
    return mapPixels(pixmap, greyed);
}

void createDisabledImage(QWidget *widget, QPixmap *out)
{
    if (widget && out)
        *out = QPixmap::fromImage(mapPixels(widget->grab(), washedOut));
}

void drawPartialPixmap(QPainter &painter, const QPoint &cell, const QPixmap &strip,
                       const QSize &grid, const QPoint *at)
{
    // The row test also turns away a grid without rows, so neither division below can be by zero.
    if (cell.y() < 0 || cell.y() >= grid.height() || grid.width() <= 0)
        return;
    // The division rounds down: 100 pixels over 3 columns give cells 33 wide, and the last pixel
    // is left out.
    const QSize size(strip.width() / grid.width(), strip.height() / grid.height());
    // QPainter takes an empty source rectangle for the whole picture.
    if (size.isEmpty())
        return;
    const QPoint source(cell.x() * size.width(), cell.y() * size.height());
    painter.drawPixmap(at ? *at : QPoint(), strip, QRect(source, size));
}

} // namespace NS_Utilities
