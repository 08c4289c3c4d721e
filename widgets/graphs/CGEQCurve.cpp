/*
 * Draws a graphic equaliser's response as one-pixel columns. Each paint reads the mode, rebuilds
 * m_curve from the bands' gains within limits that suit that mode, and only then draws, because
 * lcd_GEQGraphDraw() takes the curve from m_curve. The bars go on a black layer that is blended
 * over the background.
 */
#include "widgets/graphs/CGEQCurve.h"

#include "widgets/graphs/EqShapes.h"
#include "widgets/graphs/GraphPainting.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kModeIndex = 3;
constexpr int kLastModeWithBoosts = 2;

/// From the bottom of the widget to its top.
constexpr short kSpan = 40 * Eq::kUnitsPerDecibel;
constexpr double kBarOpacity = 0.6;

} // namespace

CGEQCurve::CGEQCurve(QWidget *parent, const char *) : CGraph(parent)
{
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
}

CGEQCurve::~CGEQCurve()
{
    cutConnections();
}

void CGEQCurve::lcd_GEQGrfGainDataAdd(short maximum, short minimum)
{
    Eq::GraphicGains gains{};
    for (int band = 0; band < Eq::kGraphicBands; ++band)
        gains[band] = qint16(valueAt(index + band));
    // Keeps the upper limit from falling below the lower one.
    m_curve = Eq::graphicResponse(gains, minimum, std::max(minimum, maximum));
}

void CGEQCurve::lcd_GEQGraphDraw(ushort mode, QPainter &painter)
{
    drawBackground(painter, *this, backgroundPicture());
    if (size().isEmpty())
        return;
    QImage ground = backgroundPicture().toImage();
    // A brush without a texture yields a null image, so a plain ground in the background colour
    // takes its place.
    if (ground.isNull()) {
        ground = QImage(size(), QImage::Format_RGB32);
        ground.fill(palette().color(backgroundRole()));
    }
    painter.drawImage(0, 0, blendedOver(ground, bars(mode > kLastModeWithBoosts), kBarOpacity));
}

std::vector<TSingleBaseAddress> CGEQCurve::observedAddresses() const
{
    // Starts one parameter before the first band, but never below index 0.
    return addressRange(std::max(index - 1, 0), index + Eq::kGraphicBands);
}

void CGEQCurve::perform(const quint8 *rawData, int operation)
{
    // The parameter after the last band goes along, and the records count from the first band.
    if (operation == kOpDefault || operation == kOpPaste || operation == kOpCopy) {
        applyOperation(*memAPI, addressRange(index, index + Eq::kGraphicBands), rawData, operation,
                       index);
    }
    if (operation != kOpCopy)
        update();
}

void CGEQCurve::paintEvent(QPaintEvent *)
{
    const auto mode = ushort(valueAt(kModeIndex));
    // Both cases span 40 decibels: 0 down to -40 with cuts only, otherwise 20 either way.
    if (mode > kLastModeWithBoosts)
        lcd_GEQGrfGainDataAdd(0, -kSpan);
    else
        lcd_GEQGrfGainDataAdd(kSpan / 2, -kSpan / 2);
    QPainter painter(this);
    lcd_GEQGraphDraw(mode, painter);
}

QImage CGEQCurve::bars(bool cutsOnly) const
{
    QImage layer = blackLayer(size());
    QPainter painter(&layer);
    const QColor colour = palette().color(foregroundRole());
    const int middle = height() / 2;
    // With boosts, both halves get the same number of rows. At a height of 201, a boost of 20
    // decibels has length 20 * 200 / 40 = 100 and fills rows 0 to 99; an equal cut starts at row
    // 101, leaving the middle row free.
    const qint64 usedHeight = cutsOnly ? height() : 2 * middle;
    for (int x = 1; x < width() - 1; ++x) {
        // Spreads the curve's points over the width; x - 1 stays below the width, so the index
        // stays within the curve.
        const int value = m_curve[qint64(x - 1) * Eq::kGraphicPoints / width()];
        const int length = int(std::abs(value) * usedHeight / kSpan);
        const int top = value > 0 ? middle - length : cutsOnly ? 0 : middle + 1;
        if (length > 0)
            painter.fillRect(x, top, 1, length, colour);
    }
    painter.end();
    return layer;
}
