/*
 * Plots an equaliser's response and lets its bands be dragged. Each paint reads the bands afresh
 * into a data set, from which both the curve and the handles are made, so a notification only has
 * to schedule a repaint. A press picks the nearest handle and stores its index in m_draggedBand;
 * moves turn the pointer's position into frequency and gain and write them through the equaliser,
 * until the release clears the index. Four functions convert between pixels and parameter units,
 * and the drawing and dragging code must agree on them.
 */
#include "widgets/graphs/CEqCurve.h"

#include "memapi/IMemAPI.h"
#include "utilities/ImageHelpers.h"
#include "widgets/graphs/EqElement.h"
#include "widgets/graphs/EqShapes.h"
#include "widgets/graphs/GraphPainting.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostPoints = 571;
constexpr int kLeastWidthForHandles = 100;
constexpr QSize kPlainHandleSize{5, 5};
constexpr int kHandlePointerX = 3;

// What the console takes.
constexpr int kLowestFrequency = 8;
constexpr int kHighestFrequency = 248;
constexpr int kMostGain = 1800;

/// Keeps positions within what a painter can draw, far outside any widget.
constexpr double kFarAway = 16000;

/// An axis without length puts everything at its origin.
double ratio(double numerator, double denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

/// Unlike std::clamp, it accepts limits in the wrong order.
double limited(double value, double lowest, double highest)
{
    return std::max(lowest, std::min(value, highest));
}

int pixels(double distance)
{
    // The limit comes before the conversion, because converting a double that does not fit an int
    // is undefined.
    return int(std::clamp(distance, -kFarAway, kFarAway));
}

void fillArea(QPainter &painter, const QPolygon &outline)
{
    painter.setPen(kCurveAreaColor);
    painter.setBrush(kCurveAreaColor);
    painter.drawPolygon(outline);
}

} // namespace

CEqCurve::CEqCurve(QWidget *parent, const char *) : CGraph(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

CEqCurve::~CEqCurve()
{
    cutConnections();
}

int CEqCurve::XPosToFreqMem(int x) const
{
    // Columns count from 1, as in pointCalculation(). With a width of 256 and the default limits,
    // the scale is 255 / 255 = 1, so x = 101 gives frequency 100. The graph's own limits apply
    // first and the console's last, so the result stays within 8 to 248 whatever the setters were
    // given.
    const double scale = ratio(m_maxFrequency - m_minFrequency + 1, pointCount());
    const double frequency = m_minFrequency + std::trunc(scale * (x - 1.0));
    return std::clamp(int(limited(frequency, m_minFrequency, m_maxFrequency)), kLowestFrequency,
                      kHighestFrequency);
}

int CEqCurve::YPosToGainMem(int y) const
{
    // Zero gain lies on the middle row and y grows downwards. With a height of 201 and limits of
    // ±2500, one pixel is worth 5000 / 200 = 25, so y = 60 gives (100 - 60) * 25 = 1000.
    const int middle = height() / 2;
    const double gain = ratio(double(m_maxGain) - m_minGain, height() - 1) * (double(middle) - y);
    return std::clamp(int(limited(gain, m_minGain, m_maxGain)), -kMostGain, kMostGain);
}

int CEqCurve::FreqMemToXPos(int frequency) const
{
    const double scale = ratio(pointCount(), m_maxFrequency - m_minFrequency + 1);
    return pixels(limited(scale * (double(frequency) - m_minFrequency), 0, scale * m_maxFrequency));
}

int CEqCurve::GainMemToYPos(int gain) const
{
    // The reverse of YPosToGainMem(): at a height of 201 and limits of ±2500 the scale is 0.04, so
    // a gain of 1000 lies 40 pixels above the middle, at y = 60.
    const double scale = ratio(height() - 1, double(m_maxGain) - m_minGain);
    return height() / 2 - pixels(limited(scale * gain, scale * m_minGain, scale * m_maxGain));
}

QBitmap CEqCurve::createMaskColor(const QPixmap &picture, const QColor &colour)
{
    return picture.createMaskFromColor(colour, Qt::MaskInColor);
}

QBitmap CEqCurve::createMask(const QPixmap &picture, int x, int y)
{
    const bool inside = picture.rect().contains(x, y);
    return createMaskColor(picture, inside ? picture.toImage().pixelColor(x, y) : Qt::black);
}

std::vector<TSingleBaseAddress> CEqCurve::observedAddresses() const
{
    return equaliser().observedAddresses();
}

void CEqCurve::perform(const quint8 *rawData, int operation)
{
    if (operation == kOpDefault || operation == kOpPaste || operation == kOpCopy) {
        // A reset asks for the bands without the high-pass filter, while copy and paste ask for
        // them with it.
        const bool withHighPass = operation != kOpDefault;
        applyOperation(*memAPI, equaliser().bandAddresses(withHighPass), rawData, operation);
    }
    // A copy changes no parameter, so there is nothing to redraw.
    if (operation != kOpCopy)
        update();
}

void CEqCurve::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawGraph(painter);
}

void CEqCurve::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->modifiers().testFlag(Qt::ControlModifier)
        || !hasPlot()) {
        return;
    }
    m_draggedBand = kNoBand;
    // The reach in pixels grows with the widget: 3 at a width of 40, 5 at 100, and 10 from 200
    // upwards.
    int nearest = std::clamp(width() / 20, 3, 10);
    const QPolygon handles = handlePoints(dataset());
    for (int band = 0; band < handles.size(); ++band) {
        const QPoint offset = handles[band] - event->pos();
        // The larger of the two offsets counts, which makes the reach a square. The comparison is
        // strict, so of two handles equally near, the lower index wins.
        const int distance = std::max(std::abs(offset.x()), std::abs(offset.y()));
        if (distance < nearest) {
            nearest = distance;
            m_draggedBand = band;
        }
    }
    if (m_draggedBand != kNoBand)
        equaliser().showPageOf(m_draggedBand);
}

void CEqCurve::mouseMoveEvent(QMouseEvent *event)
{
    if (m_draggedBand != kNoBand && hasPlot() && isBound()) {
        // Converts to the console's units: frequency 100 becomes 50, and a gain of 1000 hundredths
        // of a decibel becomes 100 tenths.
        equaliser().moveBand(m_draggedBand, XPosToFreqMem(event->pos().x()) / 2,
                             YPosToGainMem(event->pos().y()) / 10);
    }
}

void CEqCurve::mouseReleaseEvent(QMouseEvent *)
{
    m_draggedBand = kNoBand;
}

EqElement CEqCurve::equaliser() const
{
    return {*memAPI, address()};
}

T_EQ_DATASET CEqCurve::dataset() const
{
    // equaliser() dereferences memAPI, so an unbound graph gets a default data set instead.
    return isBound() ? equaliser().dataset() : T_EQ_DATASET();
}

bool CEqCurve::hasPlot() const
{
    return pointCount() >= 1 && pointCount() <= kMostPoints;
}

QPolygon CEqCurve::pointCalculation(const T_EQ_DATASET &dataset) const
{
    // Each limit is cut to whole decibels, so ±2500 gives 50. Limits that come out equal leave no
    // scale to divide by, and the empty curve tells drawGraph() to skip both area and line.
    const int decibels = m_maxGain / 100 - m_minGain / 100;
    if (decibels == 0)
        return {};
    const double scale = (height() - 1.0) / (double(decibels) * Eq::kUnitsPerDecibel);

    // A response that has failed half way is shown as far as it came.
    std::vector<qint32> values(pointCount());
    Eq::computeResponse({values, m_minFrequency, m_maxFrequency}, dataset);

    QPolygon curve;
    // The size before the append gives the column, so x runs from 1 to width() - 1.
    for (const qint32 value : values)
        curve << QPoint(int(curve.size()) + 1, height() / 2 - pixels(value * scale));
    return curve;
}

QPolygon CEqCurve::handlePoints(const T_EQ_DATASET &dataset) const
{
    QPolygon points;
    for (const Eq::Band &band : dataset.bandsInUse()) {
        // A pass filter has no gain to show, so its handle sits on the zero line.
        if (band.type != Eq::NoBand)
            points << QPoint(FreqMemToXPos(band.frequency),
                             GainMemToYPos(band.isPass() ? 0 : band.gain));
    }
    return points;
}

void CEqCurve::drawGraph(QPainter &painter) const
{
    drawBackground(painter, *this, backgroundPicture());
    if (!hasPlot())
        return;
    const T_EQ_DATASET bands = dataset();
    if (const QPolygon curve = pointCalculation(bands); !curve.isEmpty()) {
        drawArea(painter, curve);
        painter.setPen(kCurveColor);
        painter.drawPolyline(curve);
    }
    if (width() >= kLeastWidthForHandles)
        drawHandles(painter, handlePoints(bands));
}

void CEqCurve::drawArea(QPainter &painter, const QPolygon &curve) const
{
    QPolygon outline = curve;
    // Two points on the middle row close the outline, so the area lies between the curve and zero
    // gain.
    outline << QPoint(curve.last().x(), height() / 2) << QPoint(curve.first().x(), height() / 2);
    if (m_blendFactor >= 1) {
        fillArea(painter, outline);
    } else if (!m_pixmap.isNull()) {
        // The area is painted on a black layer of the picture's size, which is then blended over
        // the picture.
        QImage layer = blackLayer(m_pixmap.size());
        QPainter layerPainter(&layer);
        fillArea(layerPainter, outline);
        // The painter must let go of the image before it is moved away.
        layerPainter.end();
        painter.drawImage(0, 0, blendedOver(m_pixmap.toImage(), std::move(layer), m_blendFactor));
    }
}

void CEqCurve::drawHandles(QPainter &painter, const QPolygon &points) const
{
    painter.setPen(kCurveColor);
    painter.setBrush(kCurveColor);
    // Drawn backwards, so that the lowest index ends up on top, the same one that a press prefers
    // when handles coincide.
    for (int band = int(points.size()) - 1; band >= 0; --band) {
        if (m_handleImage.isNull()) {
            // The pen adds a pixel.
            painter.drawEllipse(QRect(points[band], kPlainHandleSize - QSize(1, 1)));
        } else if (m_handleCount > 0) {
            const int cell = equaliser().isInputHighPass(band) ? m_handleCount - 1 : band;
            // Moves from the handle's point to the cell's top left corner. A strip 90 pixels high
            // with 6 cells has cells of 15, so the corner lies 3 to the left and 7 up.
            const QPoint corner =
                points[band] - QPoint(kHandlePointerX, m_handleImage.height() / m_handleCount / 2);
            NS_Utilities::drawPartialPixmap(painter, {0, cell}, m_handleImage, {1, m_handleCount},
                                            &corner);
        }
    }
}
