/*
 * Ties one console parameter to a draggable knob on the reverb graph. Incoming values pass through
 * process() and toGraph() into the graph, and position() then places the knob from the resulting
 * envelope. A drag runs the other way: press(), move() and release() turn the mouse into a value
 * that is written to the console. The drag does not set the graph's value itself; that follows
 * when process() reads the parameter back.
 */
#include "widgets/graphs/effects/ReverbKnob.h"

#include "memapi/IMemAPI.h"
#include "memapi/Truncation.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/graphs/ParameterList.h"
#include "widgets/graphs/effects/CReverbGraph.h"
#include "widgets/graphs/effects/ReverbUnits.h"

#include <QBitmap>
#include <QPainter>

#include <algorithm>
#include <utility>

using namespace Reverb;

namespace {

enum Frame { kAtRest, kPressed, kDisabled };

/// The initial delay is too short to be set at any other zoom.
constexpr int kInitialDelayZoom = 0;
/// The diffusion knob follows the mouse itself, this far from its left edge.
constexpr int kDiffusionGrip = 10;

} // namespace

// The graph is the QObject parent and so deletes the knob; m_graph relies on that lifetime.
ReverbKnob::ReverbKnob(const KnobLayout &layout, CReverbGraph &graph)
    : QObject(&graph), m_layout(layout), m_graph(graph),
      m_image(NS_Utilities::loadPixmap(QString(kKnobImagePrefix) + layout.image))
{
    // An image without transparency gets a mask guessed from its background, so that its corners
    // do not cover the graph.
    if (!m_image.isNull() && !m_image.hasAlphaChannel())
        m_image.setMask(m_image.createHeuristicMask());
}

ReverbKnob::~ReverbKnob()
{
    cutConnections();
}

void ReverbKnob::connectMemAPI()
{
    if (!observeParameter())
        return;
    // The console's limits are read once the parameter is observed; toGraph() and toConsole() need
    // them for the initial delay.
    m_rawMin = memAPI->readMinimum(address());
    m_rawMax = memAPI->readMaximum(address());
}

// The console counts every parameter from 0, and may have its own steps for the initial delay.
int ReverbKnob::toGraph(int raw) const
{
    if (parameter() != kInitialDelay)
        return truncatedToInt(double(raw) + range().minimum);
    // Equal limits would divide by 0 below.
    if (m_rawMax == m_rawMin)
        return 0;
    // Works in double so that the difference of the limits cannot overflow. With limits of 0 and
    // 200 and a range up to 100, raw 50 becomes 25, and toConsole() turns 25 back into 50.
    return truncatedToInt((double(raw) - m_rawMin) * range().maximum
                          / (double(m_rawMax) - m_rawMin));
}

int ReverbKnob::toConsole(double value) const
{
    if (parameter() != kInitialDelay)
        return truncatedToInt(value - range().minimum);
    return truncatedToInt(value * (double(m_rawMax) - m_rawMin) / range().maximum + m_rawMin);
}

void ReverbKnob::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess())
        return;
    if (operation != kOpNotify) {
        const TSingleBaseAddress own[] = {address()};
        // Other operations act on this knob's single address; the graph is left alone here.
        applyOperation(*memAPI, own, rawData, operation);
    } else if (const int value = toGraph(readParameter()); value != m_current) {
        setCurrent(value);
    }
}

void ReverbKnob::setCurrent(int value)
{
    // Stored before the graph is told, because position() reads it for the frequency knobs.
    m_current = value;
    m_graph.SetParameter(parameter(), float(value));
}

void ReverbKnob::setValue(float value)
{
    // A disabled knob drops the value without writing.
    if (isEnabled())
        writeParameter(toConsole(value));
}

// A ratio or room size knob is off when even the right end of its track stands for no more than
// the minimum, so that no position could set another value. With no initial delay, a span of 800
// ms and a reverb time of 10000 ms, that end is 0.8 tenths. The unrounded functions are used so
// that 1.5 still counts as above 1.
bool ReverbKnob::isEnabled() const
{
    const RevEnvelope &envelope = m_graph.getRevShape()->current();
    switch (parameter()) {
    case kRoomSize:
        return envelope.RoomSizeRealAt(span()) > range().minimum;
    case kHighRatio:
        return envelope.HighRatioRealAt(span()) > range().minimum;
    case kLowRatio:
        return envelope.LowRatioRealAt(span()) > range().minimum;
    default:
        return true;
    }
}

double ReverbKnob::span() const
{
    return kZoomSpans[parameter() == kInitialDelay ? kInitialDelayZoom : m_graph.getZoom()];
}

QPoint ReverbKnob::positionOfTime(double ms) const
{
    // A time beyond the span leaves the knob at the right end instead of off the graph.
    return {ScaleLinear(std::clamp(ms, 0.0, span()), 0, span(), m_layout.from.x(), m_layout.to.x()),
            m_layout.from.y()};
}

QPoint ReverbKnob::positionOfFrequency(double hz) const
{
    return {ScaleLog(hz, kLowestHz, kHighestHz, m_layout.from.x(), m_layout.to.x()),
            ScaleLog(hz, kLowestHz, kHighestHz, m_layout.from.y(), m_layout.to.y())};
}

// Time knobs are placed from the envelope, not from their own value, so one setting can move
// several knobs.
QPoint ReverbKnob::position() const
{
    const RevShape &shape = *m_graph.getRevShape();
    const RevEnvelope &envelope = shape.current();
    switch (parameter()) {
    case kTime:
        return positionOfTime(envelope.ReverbEndTime());
    case kInitialDelay:
        return positionOfTime(envelope.InitialDelay());
    case kRoomSize:
        return positionOfTime(envelope.RoomSizeTime());
    case kHighRatio:
        return positionOfTime(envelope.HighRatioTime());
    case kLowRatio:
        return positionOfTime(envelope.LowRatioTime());
    case kDelay:
        return positionOfTime(shape.DelayMarkerTime());
    case kHighPass:
        return positionOfFrequency(HighPassHz(m_current));
    case kLowPass:
        return positionOfFrequency(LowPassHz(m_current));
    case kLowRatioFrequency:
        return positionOfFrequency(LowRatioHz(m_current));
    default:
        const int length = m_layout.to.x() - m_layout.from.x();
        // Multiplies before dividing, as both are integers: 200 * 5 / 10 is 100, while 5 / 10
        // would already be 0.
        return m_layout.from + QPoint(length * shape.value(parameter()) / range().maximum, 0);
    }
}

QRect ReverbKnob::rect() const
{
    // Half the strip, also where it has three frames.
    return {position(), QSize(m_image.width(), m_image.height() / 2)};
}

double ReverbKnob::valueAt(const QPoint &corner, const QPoint &mouse) const
{
    const QPoint track = m_layout.to - m_layout.from;
    const QPoint along = corner - m_layout.from;
    const double ms = double(along.x()) / track.x() * span();
    // Taking y from x measures along a track that climbs to the right, where y falls as x grows.
    // On a track of (100, -100), a corner at (50, -50) is 50 of 100, or about 632 Hz. A level
    // track works too, since both lengths are halved.
    const double hz = UnscaleLog((along.x() - along.y()) / 2, kLowestHz, kHighestHz, 0,
                                 (track.x() - track.y()) / 2);
    const RevEnvelope &envelope = m_graph.getRevShape()->current();
    switch (parameter()) {
    case kTime:
        return envelope.TimeIndexAt(ms);
    case kInitialDelay:
        return DelayRawAt(ms);
    case kRoomSize:
        return envelope.RoomSizeAt(ms);
    case kHighRatio:
        return envelope.HighRatioAt(ms);
    case kLowRatio:
        return envelope.LowRatioAt(ms);
    case kDelay:
        return envelope.DelayAt(ms);
    case kHighPass:
        return HighPassIndexAt(hz);
    case kLowPass:
        return LowPassIndexAt(hz);
    case kLowRatioFrequency:
        return LowRatioIndexAt(hz);
    default:
        // Uses the mouse instead of the dragged corner, so pressing off the grip makes the knob
        // jump to it on the first move.
        const double gripped = mouse.x() - m_layout.from.x() - kDiffusionGrip;
        return std::clamp<double>(gripped * range().maximum / track.x(), 0, range().maximum);
    }
}

QString ReverbKnob::text() const
{
    if (!memAPI)
        return QStringLiteral("None");
    const int value = m_graph.getRevShape()->value(parameter());
    return memAPI->valueText(absoluteChannel(), 0, value, false, element, index).trimmed();
}

void ReverbKnob::draw(QPainter &painter) const
{
    // Disabled wins over pressed, so a knob that becomes unusable during a drag shows it at once.
    const Frame frame = !isEnabled() ? kDisabled : m_drag ? kPressed : kAtRest;
    const int height = m_image.height() / m_layout.frames;
    // A missing image has height 0, and Qt would take a source height below 1 as the rest of the
    // pixmap.
    if (height > 1)
        painter.drawPixmap(0, 0, m_image, 0, frame * height, m_image.width(), height - 1);

    constexpr QColor kTextColours[] = {{255, 255, 255}, kMarkerColour, kDisabledKnobColour};
    painter.setPen(kTextColours[frame]);
    drawCentredText(painter, QRect(m_layout.text, QSize(m_layout.textWidth, kKnobTextHeight)),
                    text());
}

void ReverbKnob::press(const QPoint &mouse)
{
    m_drag = {.press = mouse, .start = position(), .zoom = std::nullopt};
    m_graph.setEditTag(parameter());
    if (parameter() == kInitialDelay) {
        // The zoom is noted before it is replaced, so that release() can bring it back.
        m_drag->zoom = m_graph.getZoom();
        m_graph.setZoom(kInitialDelayZoom);
    }
}

void ReverbKnob::move(const QPoint &mouse)
{
    if (!m_drag)
        return;
    // Moves the corner by as much as the mouse has moved since the press, which keeps the knob
    // from jumping to the pointer.
    const double value = valueAt(m_drag->start + mouse - m_drag->press, mouse);
    if (value != m_current)
        setValue(float(value));
}

void ReverbKnob::release()
{
    // The drag is cleared before the zoom is restored, so anything that change sets off already
    // sees the knob released. Without a press there is no zoom to restore.
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    m_graph.setEditTag(kNoParameter);
    if (drag && drag->zoom)
        m_graph.setZoom(*drag->zoom);
}
