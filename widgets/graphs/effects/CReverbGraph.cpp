/*
 * Draws a reverb as three envelopes with a reverb-time curve and a filter curve, and routes mouse
 * drags to the knobs. Parameter values enter through SetParameter(), which stores them in the
 * shape, marks the curves stale and may change the zoom. The polygons are rebuilt from the shape
 * at the next paint, so a run of changes costs one rebuild. A press picks the active knob and
 * holds the zoom still until the release, which then fits it once. The edit marker reads the
 * finished polygons, so it has to be drawn after they are up to date.
 */
#include "widgets/graphs/effects/CReverbGraph.h"

#include "artwork/theme/Fonts.h"
#include "memapi/IMemAPI.h"
#include "memapi/Truncation.h"
#include "utilities/HPainter.h"
#include "widgets/graphs/GraphPainting.h"
#include "widgets/graphs/effects/ReverbKnob.h"
#include "widgets/graphs/effects/ReverbUnits.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Reverb;

namespace {

/// By revType and Parameter.
constexpr int kDefaults[][kParameterCount] = {
    {0, 26, 10, 200, 0, 43, 30, 8, 12, 51, 127, 0, 32, 64},
    {0, 17, 10, 15, 0, 47, 25, 8, 12, 51, 127, 0, 32, 64},
    {0, 2, 9, 0, 8, 50, 19, 7, 10, 26, 127, 1, 32, 64},
    {0, 7, 8, 0, 0, 52, 23, 8, 9, 47, 127, 1, 32, 64},
    {0, 25, 10, 0, 15, 47, 15, 4, 7, 0, 127, 2, 32, 64},
    {0, 25, 10, 0, 15, 47, 15, 4, 7, 0, 127, 2, 32, 64},
};

constexpr int kFullDiffusion = kRanges[kDiffusion].maximum;
constexpr QColor kLineColours[kRows] = {{0, 0, 255}, {0, 139, 255}, {0, 204, 255}};
constexpr QColor kResponseColour{255, 0, 255};

// The fills brighten with the diffusion until they hide the combs. The rows differ only in green.
constexpr int kFillRed[] = {7, 7, 7, 7, 7, 6, 6, 6, 6, 6, 6};
constexpr int kFillGreen[kRows][kFullDiffusion + 1] = {
    {29, 27, 25, 23, 21, 19, 18, 16, 14, 12, 10},
    {29, 36, 43, 50, 57, 64, 71, 78, 85, 92, 99},
    {29, 40, 51, 63, 74, 85, 96, 108, 119, 130, 141},
};
constexpr int kFillBlue[kRows][kFullDiffusion + 1] = {
    {43, 57, 70, 83, 96, 110, 123, 136, 149, 163, 176},
    {43, 57, 70, 83, 96, 110, 132, 136, 149, 163, 176},
    {43, 57, 70, 83, 96, 110, 123, 136, 149, 163, 176},
};

/// The share of the span that automatic zoom lets a reverb fill.
constexpr double kZoomFill = 0.95;

// Both arguments index the tables unchecked, so the diffusion must lie between 0 and
// kFullDiffusion.
QColor fillColour(int row, int diffusion)
{
    return {kFillRed[diffusion], kFillGreen[row][diffusion], kFillBlue[row][diffusion]};
}

// Turns a level in dB into pixels above the floor. Levels outside kFloorDb to 0 are clamped first,
// and rounding up gives anything above the floor at least one pixel. A level halfway between
// kFloorDb and 0 gets half of kLevelPixels.
int heightOf(float level)
{
    const double aboveFloor = std::clamp<double>(level, kFloorDb, 0) - kFloorDb;
    return int(std::ceil(kLevelPixels * aboveFloor / -kFloorDb));
}

// An index past either end yields the end point. The polygon must not be empty, since the clamp
// would then have an upper bound of -1.
QPoint nearestPoint(const QPolygon &points, int index)
{
    return points[std::clamp(index, 0, int(points.size()) - 1)];
}

void drawSquare(QPainter &painter, const QPoint &centre)
{
    painter.drawRect(centre.x() - 2, centre.y() - 2, 4, 4);
}

} // namespace

CReverbGraph::CReverbGraph(QWidget *parent, const char *name) : QWidget(parent)
{
    setObjectName(name);
    setFont(Theme::font(Theme::Face::Condensed, kKnobTextHeight));
    // Set directly, because setZoom() returns early when the zoom equals m_zoom and would never
    // pass the initial span on.
    m_shape.setSpan(kZoomSpans[m_zoom]);
    m_shape.setPoints(kTimePoints);
    for (const KnobLayout &layout : kKnobs)
        m_knobs.push_back(std::make_unique<ReverbKnob>(layout, *this));
    // Needs the knobs to exist already: a parameter without a knob goes straight to the shape
    // instead.
    setDefaults(m_reverbType);
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
}

CReverbGraph::~CReverbGraph()
{
    cutConnections();
}

void CReverbGraph::connectMemAPI()
{
    if (!isBound())
        return;
    // The order of m_knobs, taken from kKnobs, decides the addresses: the first knob gets
    // kEffectParam1, the second kEffectParam2. Reordering kKnobs would bind knobs to other
    // parameters.
    int number = 0;
    for (const auto &knob : m_knobs) {
        knob->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam%1").arg(++number));
        memAPI->MAPI_bindProxy(knob.get(), channel);
    }
    update();
}

// The knobs observe the parameters; the graph's own address only names the unit.
void CReverbGraph::process(const quint8 *, int, quint32) {}

TMemProxy *CReverbGraph::realMemoryProxy(QMouseEvent *event)
{
    return event ? knobAt(event->pos()) : nullptr;
}

ReverbKnob *CReverbGraph::knob(int parameter) const
{
    const auto found = std::ranges::find(m_knobs, parameter, &ReverbKnob::parameter);
    return found == m_knobs.end() ? nullptr : found->get();
}

// Searches backwards, the reverse of the order in drawKnobs(), so that where two knobs overlap the
// one painted on top gets the mouse.
ReverbKnob *CReverbGraph::knobAt(const QPoint &point) const
{
    const auto found = std::find_if(m_knobs.rbegin(), m_knobs.rend(),
                                    [&](const auto &knob) { return knob->rect().contains(point); });
    return found == m_knobs.rend() ? nullptr : found->get();
}

// Setting the same type again leaves the values shown as they are; only a change loads defaults.
void CReverbGraph::setReverbType(revType type)
{
    if (std::exchange(m_reverbType, type) != type)
        setDefaults(type);
}

void CReverbGraph::setDefaults(int type)
{
    // A type outside the table takes the nearest row, so -1 reads as Large_Hall and 9 as Plate_2.
    const auto &defaults = kDefaults[std::clamp<int>(type, Large_Hall, Plate_2)];
    for (int parameter = 0; parameter < kParameterCount; ++parameter) {
        if (ReverbKnob *own = knob(parameter))
            own->setCurrent(defaults[parameter]);
        else
            SetParameter(parameter, float(defaults[parameter]));
    }
}

void CReverbGraph::SetParameter(int parameter, float value)
{
    if (parameter < 0 || parameter >= kParameterCount)
        return;
    // The value goes in before AutoZoom() runs, because that measures the length of the reverb
    // from the shape. Fractions are dropped, so 26.9 is stored as 26.
    m_shape.setValue(parameter, truncatedToInt(value));
    invalidate();
    AutoZoom(parameter);
}

void CReverbGraph::setEditTag(long parameter)
{
    m_editTag = parameter;
    update();
}

void CReverbGraph::invalidate()
{
    m_dirty = true;
    update();
}

// An unchanged zoom returns before the signal, which stops an echo when a control is connected in
// both directions.
void CReverbGraph::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = std::clamp(zoom, 0, kWidestZoom);
    m_shape.setSpan(kZoomSpans[m_zoom]);
    invalidate();
    emit zoomUpdated(m_zoom);
}

void CReverbGraph::AutoZoom(int parameter)
{
    // A new family refits the zoom even with automatic zoom off. Time, room size and the end of a
    // drag do so only with it on, and nothing does while m_zoomEdit is false.
    const bool changesLength =
        parameter == kTime || parameter == kRoomSize || parameter == kNoParameter;
    if (!m_zoomEdit || !(parameter == kFamily || (m_autoZoom && changesLength)))
        return;
    // Starts from zoom 0 each time, so the view can tighten as well as widen. The first span that
    // the reverb fills by less than kZoomFill wins: one ending at 960 is too long for a span of
    // 1000, and one ending at 900 fits. If none fits, the loop stops at kWidestZoom.
    int zoom = 0;
    while (zoom < kWidestZoom && m_shape.current().ReverbEndTime() >= kZoomFill * kZoomSpans[zoom])
        ++zoom;
    setZoom(zoom);
}

void CReverbGraph::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The last release may have gone to another window.
    if (m_activeKnob)
        m_activeKnob->release();
    // Cleared even when the press hits no knob; the release of the left button sets it again.
    m_zoomEdit = false;
    m_activeKnob = knobAt(event->pos());
    if (m_activeKnob)
        m_activeKnob->press(event->pos());
}

void CReverbGraph::mouseMoveEvent(QMouseEvent *event)
{
    if (m_activeKnob) {
        // SetZoomEdit() is public and may have been called since the press, so the hold is renewed
        // with each move.
        m_zoomEdit = false;
        m_activeKnob->move(event->pos());
    }
}

void CReverbGraph::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Must come before AutoZoom(), which does nothing while the flag is false.
    m_zoomEdit = true;
    if (ReverbKnob *knob = std::exchange(m_activeKnob, nullptr)) {
        knob->release();
        AutoZoom(kNoParameter);
    }
}

void CReverbGraph::updateData()
{
    // Clears the flag as it tests it. Repaints without a change, such as a moved edit marker,
    // reuse the polygons.
    if (!std::exchange(m_dirty, false))
        return;
    for (int row = 0; row < kRows; ++row)
        UpdateEnvelopePoints(row);
    UpdateFilterPoints();
    UpdateReverbTimePoints();
}

// Gives kTimePoints + 2 points: a foot on the floor, one point for each time step, and a foot at
// the far end. Others rely on the first point being on the floor, both as the base of the comb
// lines and as the foot of the marker.
void CReverbGraph::UpdateEnvelopePoints(int row)
{
    std::array<float, kTimePoints> levels{};
    m_shape.EnvelopePoints(row, levels);
    // The row stands at its frequency's place on the logarithmic depth axis, in line with the two
    // curves that run along that axis.
    const int depth = ScaleLog(kRowFrequencies[row], kLowestHz, kHighestHz, 0, kFrequencyPoints);

    QPolygon &points = m_envelopes[row];
    points.clear();
    points << project(0, depth);
    for (int time = 0; time < kTimePoints; ++time)
        points << project(time, depth, heightOf(levels[time]));
    points << project(kTimePoints, depth);
}

void CReverbGraph::UpdateFilterPoints()
{
    std::array<float, kFrequencyPoints> levels{};
    m_shape.FilterPoints(levels);
    m_filterCurve.clear();
    for (int depth = 0; depth < kFrequencyPoints; ++depth)
        m_filterCurve << project(0, depth, heightOf(levels[depth]));
}

void CReverbGraph::UpdateReverbTimePoints()
{
    std::array<float, kFrequencyPoints> times{};
    m_shape.ReverbTimePoints(times);
    m_reverbTimeCurve.clear();
    for (int depth = 0; depth < kFrequencyPoints; ++depth) {
        // Scales a time to columns of the visible span: half the span lands midway, and anything
        // longer than the span is held at the right edge by the min() below.
        const int time = int(kTimePoints * double(times[depth]) / m_shape.span());
        m_reverbTimeCurve << project(std::min(time, kTimePoints), depth);
    }
}

void CReverbGraph::paintEvent(QPaintEvent *)
{
    NS_Utilities::HPainter painter(this);
    const QPixmap background = backgroundTexture(*this);
    drawBackground(painter, *this, background);
    if (background.isNull())
        return;

    // Comes after the return for a missing background, so m_dirty survives such a paint and the
    // curves are built at the first one that has a background.
    updateData();
    drawEnvelopes(painter);
    painter.setPen(kResponseColour);
    painter.drawPolyline(m_reverbTimeCurve);
    painter.drawPolyline(m_filterCurve);
    drawKnobs(painter);
    DrawEditMarker(painter);
}

// All fills come first, so that the lines of the rows behind show through those in front.
void CReverbGraph::drawEnvelopes(QPainter &painter) const
{
    // Runs from the last row to row 0, which therefore ends up in front.
    for (int row = kRows - 1; row >= 0; --row) {
        const QColor fill = fillColour(row, m_shape.value(kDiffusion));
        painter.setPen(fill);
        painter.setBrush(fill);
        painter.drawPolygon(m_envelopes[row]);
    }

    painter.setBrush(Qt::NoBrush);
    for (int row = kRows - 1; row >= 0; --row) {
        const QPolygon &points = m_envelopes[row];
        painter.setPen(kLineColours[row]);
        painter.drawPolygon(points);

        QList<QLine> comb;
        for (const QPoint &point : points) {
            // Each row takes every third column, so combs do not cover each other: x = 30 belongs
            // to row 0, 31 to row 1 and 32 to row 2.
            if (point.x() % kRows == row)
                comb << QLine(QPoint(point.x(), points.first().y()), point);
        }
        painter.setPen(fillColour(row, kFullDiffusion));
        painter.drawLines(comb);
    }
}

void CReverbGraph::drawKnobs(QPainter &painter) const
{
    for (const auto &knob : m_knobs) {
        // Each knob draws from its own origin. The reset drops the whole transform, not just this
        // shift, so the painter must come in without one.
        painter.translate(knob->rect().topLeft());
        knob->draw(painter);
        painter.resetTransform();
    }
}

void CReverbGraph::DrawEditMarker(QPainter &painter) const
{
    // No knob matches kNoParameter, so that tag draws no marker.
    const ReverbKnob *edited = knob(int(m_editTag));
    if (!edited || !edited->isEnabled())
        return;
    painter.setPen(kMarkerColour);
    const auto drawPath = [&](const QPolygon &path) { painter.drawPolyline(path); };

    const QRect r = edited->rect();
    const bool isLowPass = edited->parameter() == kLowPass;
    const int x = isLowPass ? r.right() - kLowPassPointerColumn : r.x() + kPointerColumn;
    const QPoint top(x, r.top());
    const QPoint bottom(x, r.bottom());
    // How far the pointer stands along an edge that starts at the front, or at the back.
    const int front = x - kFrontLeft.x();
    // The back edge starts kFrequencyPoints columns further right than the front one. If that were
    // 40, a pointer 100 along the front would stand 60 along the back.
    const int back = front - kFrequencyPoints;

    switch (edited->parameter()) {
    case kTime:
    case kInitialDelay:
    case kDelay:
        drawPath({top, project(front, 0), project(front, kFrequencyPoints)});
        for (const QPolygon &row : m_envelopes) {
            const QPoint foot = row.first() + QPoint(front, 0);
            const QPoint point = nearestPoint(row, front);
            // Stops two pixels below the point, where the lower edge of the square runs.
            painter.drawLine(foot, QPoint(foot.x(), point.y() + 2));
            drawSquare(painter, point);
        }
        break;
    case kHighPass:
    case kLowPass: {
        // The filter curve has one point for each step of depth, so the pointer's offset serves as
        // the index. A pointer beyond the curve takes its end point.
        const int y = nearestPoint(m_filterCurve, isLowPass ? front - 1 : front).y();
        painter.drawLine(bottom, QPoint(x, y - 2));
        drawSquare(painter, {x, y});
        break;
    }
    case kRoomSize:
        drawPath({top, project(front, 0), project(front, kFrequencyPoints),
                  project(front, kFrequencyPoints, kLevelPixels), project(front, 0, kLevelPixels),
                  top});
        break;
    case kHighRatio:
        painter.drawLine(bottom, project(back, kFrequencyPoints, 2));
        drawSquare(painter, project(back, kFrequencyPoints));
        break;
    case kLowRatio:
        drawPath({bottom, project(back, kFrequencyPoints), project(back, 0)});
        drawSquare(painter, project(back, 0));
        break;
    case kLowRatioFrequency: {
        // This pointer enters from the right, so its depth is measured from the front right
        // corner. The path runs level to the curve and ends at the right edge of the square: for a
        // curve at x = 100 the square is centred on 101, spans 99 to 103, and the path stops at
        // 103.
        const int depth = r.x() - project(kTimePoints, 0).x();
        const int y = project(0, depth - 1).y();
        const int curve = nearestPoint(m_reverbTimeCurve, depth - 1).x();
        drawPath({r.topLeft(), {r.x(), y}, {curve + 3, y}});
        drawSquare(painter, {curve + 1, y});
        break;
    }
    default:
        break;
    }
}
