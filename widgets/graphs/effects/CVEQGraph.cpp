/*
 * Plots an equaliser's response and turns drags of its band points into parameter writes.
 * connectMemAPI() reads the raw ranges and then observes the addresses; after that a notification
 * makes process() copy the unit's values into the model, from which the curves and points are
 * painted. A drag does not set the model itself: it puts a code and a real value in the volatile
 * pair, and valueChanged() converts and writes that pair. Some tables run by model code and others
 * by position in the unit, with kCodes and positionOf() converting between them.
 */
#include "widgets/graphs/effects/CVEQGraph.h"

#include "artwork/theme/Fonts.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/TMemLock.h"
#include "memapi/Truncation.h"
#include "utilities/HPainter.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/graphs/GraphPainting.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace VEQ;

namespace {

constexpr double kLowFrequency = 20;
constexpr double kHighFrequency = 20000;
constexpr double kDoubleRateHighFrequency = 40000;
constexpr int kLowestDoubleRate = 88200;

// Both limits are exclusive. From the initial 36 dB, zooming in gives 18, 9, 4.5 and 2.25 and
// stops there; zooming out gives 72 and 144.
constexpr double kNarrowestSpanDb = 2;
constexpr double kWidestSpanDb = 200;
constexpr int kLevelDivisions = 8;
constexpr QColor kScaleColour{103, 119, 132};

// Clamps before narrowing, so a point far off the scale sticks at the end of the short range
// instead of wrapping round to the other side.
short binOf(double position)
{
    using Limits = std::numeric_limits<short>;
    return short(std::clamp<int>(truncatedToInt(position), Limits::min(), Limits::max()));
}

// Any rate not listed counts as 48000, for example 32000.
int knownSampleRate(int rate)
{
    return rate == 44100 || rate == 88200 || rate == 96000 ? rate : 48000;
}

QString levelText(double level, bool whole)
{
    if (std::abs(level) < (whole ? 0.5 : 0.05))
        return QStringLiteral("0dB");
    return whole ? QString::asprintf("%+ld", std::lround(level))
                 : QString::asprintf("%+.1f", level);
}

} // namespace

CVEQGraph::CVEQGraph(QWidget *parent, const char *name) : QLabel(parent)
{
    setObjectName(name);
    setPointerImgFilename(kPointerImage);
    // m_highFrequency is 0 until this runs, and the frequency axis cannot be computed from that.
    ChangeHighFreq();
    setDefault();
    TMemProxy::setNumDefaultKind(0);
}

CVEQGraph::~CVEQGraph()
{
    cutConnections();
}

void CVEQGraph::setDefault()
{
    for (int code = 0; code < int(kDefaults.size()); ++code)
        m_model.SetParameter(code, kDefaults[code]);
}

void CVEQGraph::setPointerImgFilename(const QString &name)
{
    m_pointerImgFilename = name;
    m_pointerImage = NS_Utilities::loadPixmap(name);
    update();
}

// Affects only the display and dragging of the low band's gain. doFlat() goes by the kind held in
// the model instead.
void CVEQGraph::setG1Status(int kind)
{
    m_g1Status = kind >= kFirstOrderShelf;
    update();
}

void CVEQGraph::setG6Status(int kind)
{
    m_g6Status = kind >= kFirstOrderShelf;
    update();
}

// Takes a position in the unit, not a model code; addressOf() is the one for codes.
TSingleBaseAddress CVEQGraph::addressAt(int position) const
{
    return withIndex(kFirstIndex + position);
}

void CVEQGraph::InitialiseEffect(IMemAPI &api)
{
    // Emptied first, so that binding again replaces the ranges instead of appending a second set.
    // The entries must stay in order of position, because they are looked up by that index.
    m_parameters.clear();
    for (int position = 0; position < kPositions; ++position) {
        const Range range = rangeOf(kCodes[position]);
        m_parameters.push_back(CreateVEQParam(range.kind, api.readMinimum(addressAt(position)),
                                              api.readMaximum(addressAt(position)), range.minReal,
                                              range.maxReal));
    }
}

void CVEQGraph::connectMemAPI()
{
    if (!isBound())
        return;
    const TMemSilentHelper silent(silentCount);
    const TMemLock lock(memAPI);
    // The ranges come before the observers: without them readEffect() would show every parameter
    // as 0.
    InitialiseEffect(*memAPI);

    std::vector<TSingleBaseAddress> addresses;
    for (int position = 0; position < kPositions; ++position)
        addresses.push_back(addressAt(position));
    m_observed.observe(std::move(addresses));
    followSampleRate();
}

void CVEQGraph::disconnectMemAPI()
{
    // The graph's own observers and the rate connection go first, then the base class's binding.
    m_observed.clear();
    disconnect(m_sampleRateConnection);
    TMemProxy::disconnectMemAPI();
}

void CVEQGraph::followSampleRate()
{
    // Binding again would otherwise leave the old connection in place, and one change of rate
    // would run the handler twice.
    disconnect(m_sampleRateConnection);
    const CSimpleNotifier *notifier = memAPI->MAPI_fsNotifier();
    if (!notifier)
        return;

    // The notifier also speaks when it is first bound and when a session is loaded. The handler
    // writes, so it must hear only of real changes.
    auto onRate = [this, known = memAPI->readValue(notifier->address())](int rate) mutable {
        // The lambda keeps its own copy of the last value, starting from the one read now. If that
        // is 2, another report of 2 is ignored, and a 3 is handled once.
        if (std::exchange(known, rate) != rate)
            handle_sampleFreqChange(rate);
    };
    m_sampleRateConnection = connect(notifier, &CSimpleNotifier::valueChanged, this, onRate);
}

// A notification refreshes the model from the unit. Any other operation is applied to the
// frequency and gain of each band, and leaves the remaining parameters alone.
void CVEQGraph::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess())
        return;
    if (operation == kOpNotify) {
        readEffect();
    } else {
        std::vector<TSingleBaseAddress> addresses;
        for (const BandCodes &band : kBandCodes)
            addresses.insert(addresses.end(), {addressOf(band.frequency), addressOf(band.gain)});
        applyOperation(*memAPI, addresses, rawData, operation);
    }
    update();
}

void CVEQGraph::readEffect()
{
    // The rate is set before ChangeHighFreq(), which picks the end of the axis from the model's
    // rate.
    m_model.SetSampleRate(knownSampleRate(memAPI->MAPI_samplingFrequency()));
    ChangeHighFreq();
    for (int position = 0; position < kPositions; ++position) {
        const int raw = memAPI->readValue(addressAt(position));
        const double real = m_parameters.empty() ? 0 : m_parameters[position]->toReal(raw);
        m_model.SetParameter(kCodes[position], float(real));
    }
}

// The argument is not needed, as the refresh reads the rate again. Each frequency is then moved
// one step and put back, for example 500, 499, 500, so the setting ends where it was.
void CVEQGraph::handle_sampleFreqChange(int)
{
    if (!isBound())
        return;
    process(nullptr, kOpNotify, 0);
    // The console designs a band anew only when its frequency moves.
    for (const BandCodes &band : kBandCodes) {
        const TSingleBaseAddress frequency = addressOf(band.frequency);
        const int value = memAPI->readValue(frequency);
        memAPI->writeValue(frequency, value - 1);
        memAPI->writeValue(frequency, value);
    }
}

void CVEQGraph::doFlat()
{
    if (!isBound() || m_parameters.empty())
        return;
    // A pass filter has no gain to flatten, so an edge band of that kind can only be made flat by
    // switching it off.
    for (const int band : {kLowBand, kHighBand}) {
        if (m_model.BandKind(band) < kFirstOrderShelf)
            memAPI->writeValue(addressOf(codesOf(band).on), 0);
    }
    // 0 dB is not raw 0 in general, so each gain converts it through its own range. That is why
    // the method needs m_parameters.
    for (const BandCodes &band : kBandCodes)
        memAPI->writeValue(addressOf(band.gain), m_parameters[positionOf(band.gain)]->toValue(0));
    update();
}

void CVEQGraph::doDefault()
{
    if (!isBound())
        return;
    // The equaliser has one more parameter than the graph shows.
    for (int position = 0; position <= kPositions; ++position)
        memAPI->writeValue(addressAt(position), memAPI->readDefault(addressAt(position)));
    update();
}

// Only holds the pair. Nothing is written until valueChanged() is called, so the two calls belong
// together in this order.
void CVEQGraph::SetVolatileData(long tag, float value)
{
    m_volatileTag = tag;
    m_volatileValue = value;
}

void CVEQGraph::GetVolatileData(long &tag, float &value) const
{
    tag = m_volatileTag;
    value = m_volatileValue;
}

void CVEQGraph::valueChanged()
{
    const int position = positionOf(int(m_volatileTag));
    if (!isBound() || position < 0 || m_parameters.empty())
        return;
    const VEQParam &parameter = *m_parameters[position];
    // Limits the raw value after conversion, so a drag beyond the plot stops at the end of the
    // range: with a range of 0 to 127, 140 is written as 127. If a range were ever reversed, the
    // minimum would win, where std::clamp would be undefined.
    const int raw = std::min(parameter.toValue(m_volatileValue), parameter.maxValue);
    memAPI->writeValue(addressAt(position), std::max(raw, parameter.minValue));
}

// Has to run again after each change of the model's rate: 48000 gives an axis up to 20 kHz, 88200
// and 96000 one up to 40 kHz.
void CVEQGraph::ChangeHighFreq()
{
    m_highFrequency =
        m_model.sampleRate() >= kLowestDoubleRate ? kDoubleRateHighFrequency : kHighFrequency;
}

// Scaling both ends alike keeps 0 dB at the same height in the plot, also after a shift: 13.5 and
// -22.5 become 6.75 and -11.25.
void CVEQGraph::scaleLevels(double factor)
{
    m_topLevel *= factor;
    m_bottomLevel *= factor;
}

// Moves both ends by a share of the span, which itself stays the same. As the share is one
// division either way and zooming keeps proportions, 0 dB always falls on a division line.
void CVEQGraph::shiftLevels(double share)
{
    const double step = (m_topLevel - m_bottomLevel) * share;
    m_topLevel += step;
    m_bottomLevel += step;
}

void CVEQGraph::ZoomIn()
{
    if ((m_topLevel - m_bottomLevel) / 2 > kNarrowestSpanDb)
        scaleLevels(0.5);
}

void CVEQGraph::ZoomOut()
{
    if ((m_topLevel - m_bottomLevel) * 2 < kWidestSpanDb)
        scaleLevels(2);
}

// Lowers the scale, which moves the curves up. From 18 and -18 the first step gives 13.5 and
// -22.5; after the fourth the top is 0 and the test stops further steps, so 0 dB never leaves the
// plot.
void CVEQGraph::ShiftUp()
{
    if (m_topLevel > 0)
        shiftLevels(-1.0 / kLevelDivisions);
}

void CVEQGraph::ShiftDown()
{
    if (m_bottomLevel < 0)
        shiftLevels(1.0 / kLevelDivisions);
}

void CVEQGraph::doZoomIn()
{
    ZoomIn();
    update();
}

void CVEQGraph::doZoomOut()
{
    ZoomOut();
    update();
}

// Logarithmic: on an axis of 300 pixels from 20 to 20000 Hz, 200 Hz lies one decade up out of
// three, at 100. Frequencies below the low end give negative bins, and callers that need a bin
// inside the axis must clamp it.
short CVEQGraph::FreqToBin(double f, double low, double high, int n)
{
    if (f <= 0 || low <= 0 || high == low)
        return 0;
    return binOf(n * std::log10(f / low) / std::log10(high / low));
}

// The inverse of FreqToBin(), without limits: a bin outside the axis yields a frequency outside
// it. An axis of no length gives the low end.
double CVEQGraph::BinToFreq(int bin, double low, double high, int n)
{
    return n == 0 || low <= 0 ? low : low * std::pow(10.0, std::log10(high / low) * bin / n);
}

// Rows count downwards from the top level. With 18 and -18 over 144 pixels, 9 dB lies at row 36.
// Equal ends would divide by zero and give 0.
short CVEQGraph::LevToBin(double level, double top, double bottom, int n)
{
    if (top == bottom)
        return 0;
    // Rounding leaves a flat response some 1e-15 dB astray, which would fray it over two rows.
    constexpr double kNoiseDb = 1e-6;
    return binOf((top - (std::abs(level) < kNoiseDb ? 0 : level)) * n / (top - bottom));
}

double CVEQGraph::BinToLev(int bin, double top, double bottom, int n)
{
    return n == 0 ? top : top - double(bin) / n * (top - bottom);
}

bool CVEQGraph::hasGain(int band) const
{
    return (band != kLowBand || m_g1Status) && (band != kHighBand || m_g6Status);
}

// A band without a gain sits on the 0 dB line. The axes are a parameter because the mouse code
// measures over the whole plot, while drawGraph() uses one pixel less each way.
QPoint CVEQGraph::pointOf(int band, const QSize &axes) const
{
    const double gain = hasGain(band) ? m_model.BandGain(band) : 0;
    return {FreqToBin(m_model.BandFrequency(band), kLowFrequency, m_highFrequency, axes.width()),
            LevToBin(gain, m_topLevel, m_bottomLevel, axes.height())};
}

// There is no limit on the distance, so a press anywhere in the plot takes the nearest band that
// is on. Distances are cut to whole pixels and the lower band wins a tie: 5.0 and 5.7 both count
// as 5. With every band off the result is empty.
std::optional<CVEQGraph::Drag> CVEQGraph::SearchPoint(const QPoint &press) const
{
    std::optional<Drag> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (short band = kLowBand; band <= kHighBand; ++band) {
        const QPoint point = pointOf(band, kPlot.size());
        const QPoint away = kPlot.topLeft() + point - press;
        const int distance = int(std::hypot(away.x(), away.y()));
        if (m_model.BandOn(band) && distance < nearestDistance) {
            nearest = {.band = band, .press = press, .start = point};
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CVEQGraph::mousePressEvent(QMouseEvent *event)
{
    if (!kPlot.contains(event->pos()))
        return;
    m_drag = SearchPoint(event->pos());
    // Makes the band's current frequency available through GetVolatileData(); the press itself
    // writes nothing to the unit.
    if (m_drag)
        SetVolatileData(GetFreqTag(m_drag->band), float(m_model.BandFrequency(m_drag->band)));
    else
        SetVolatileData(kNoCode, 0);
    update();
}

void CVEQGraph::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag)
        return;
    const short band = m_drag->band;
    // Adds the mouse's travel to where the point was, so a point grabbed off its centre does not
    // jump to the mouse.
    const QPoint point = m_drag->start + event->pos() - m_drag->press;
    // The pair holds one value at a time, so gain and frequency are each set and written in turn.
    // The frequency comes last and is what the pair holds between moves.
    if (hasGain(band)) {
        SetVolatileData(GetLevTag(band),
                        float(BinToLev(point.y(), m_topLevel, m_bottomLevel, kPlot.height())));
        valueChanged();
    }
    SetVolatileData(GetFreqTag(band),
                    float(BinToFreq(point.x(), kLowFrequency, m_highFrequency, kPlot.width())));
    valueChanged();
}

void CVEQGraph::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.reset();
    SetVolatileData(kNoCode, 0);
    update();
}

void CVEQGraph::paintEvent(QPaintEvent *)
{
    NS_Utilities::HPainter painter(this);
    drawBackground(painter, *this, pixmap());

    painter.setFont(Theme::namedFont(u"Arial", 7));
    painter.setPen(kScaleColour);
    painter.drawRect(kPlot.adjusted(0, 0, -1, -1));
    drawVerticalScale(painter);
    drawHorizontalScale(painter);
    // Must stay last: it clips and shifts the painter without restoring it, and the scales lie
    // outside that clip.
    drawGraph(painter);
}

void CVEQGraph::drawVerticalScale(QPainter &painter) const
{
    const int left = kPlot.left();
    // Whole numbers once either end reaches 10 dB, which keeps the labels short: 18 and -18 use
    // them, 9 and -9 show a decimal.
    const bool whole = m_bottomLevel <= -10 || m_topLevel >= 10;
    for (int i = 0; i <= kLevelDivisions; ++i) {
        const int y = kPlot.top() + 1 + i * (kPlot.height() - 2) / kLevelDivisions;
        painter.drawLine(left - 2, y, left + 1, y);
        drawFieldText(painter, QRect(QPoint(left - 26, y - 5), QPoint(left - 7, y + 4)),
                      Qt::AlignRight | Qt::AlignVCenter, kScaleColour,
                      levelText(BinToLev(i, m_topLevel, m_bottomLevel, kLevelDivisions), whole));
    }
}

void CVEQGraph::drawHorizontalScale(QPainter &painter) const
{
    const int length = kPlot.width() - 2;
    const int y = kPlot.bottom();
    const int last = qRound(m_highFrequency);
    for (int f = qRound(kLowFrequency), step = 10; f <= last; f += step) {
        // The step grows before the digit is taken, so the ticks run 20, 30 to 90, then 100, 200
        // and so on, and 100 counts as digit 1 of its decade. The last tick is labelled whatever
        // its digit, as with 40k.
        if (f >= step * 10)
            step *= 10;
        const int bin = FreqToBin(f, kLowFrequency, m_highFrequency, length);
        const int x = kPlot.left() + 1 + std::clamp(bin, 0, length);
        const int digit = f / step;
        const bool labelled = digit == 1 || digit == 2 || digit == 5 || f == last;
        painter.drawLine(x, y, x, y + (labelled ? 4 : 2));
        if (labelled) {
            drawCentredText(painter, QRect(QPoint(x - 10, y + 6), QPoint(x + 9, y + 15)),
                            f < 1000 ? QString::number(f) : QString::number(f / 1000) + u'k');
        }
    }
}

void CVEQGraph::drawGraph(QPainter &painter) const
{
    painter.setClipRect(kPlot);
    painter.translate(kPlot.topLeft() + QPoint(1, 1));
    const QSize axes = kPlot.size() - QSize(1, 1);
    const auto rowOf = [&](double level) {
        return LevToBin(level, m_topLevel, m_bottomLevel, axes.height());
    };
    painter.drawLine(0, rowOf(0), axes.width(), rowOf(0));

    // Worked out once, since every curve uses the same frequency for each column.
    std::vector<double> frequencies(axes.width());
    for (int x = 0; x < axes.width(); ++x)
        frequencies[x] = BinToFreq(x, kLowFrequency, m_highFrequency, axes.width());
    QPolygon line(axes.width());
    const auto drawCurve = [&](int curve, bool selected) {
        if (curve != kTotal && !m_model.BandOn(curve))
            return;
        for (int x = 0; x < axes.width(); ++x)
            line[x] = {x, rowOf(m_model.ResponseDb(frequencies[x], curve))};
        painter.setPen(curveColour(curve, selected));
        painter.drawPolyline(line);
    };

    const int selectedBand = m_drag ? m_drag->band : -1;
    // Runs downwards so that the total is drawn over the bands. The dragged band is left out here
    // and drawn afterwards, on top of everything but the points.
    for (int curve = kHighBand; curve >= kTotal; --curve) {
        if (curve != selectedBand)
            drawCurve(curve, false);
    }
    if (m_drag)
        drawCurve(selectedBand, true);

    constexpr QSize kGrid{1, kPointerFrames};
    const QSize frame = stripCellSize(m_pointerImage, kGrid);
    for (int band = kLowBand; band <= kHighBand; ++band) {
        if (!m_model.BandOn(band))
            continue;
        // The image stacks one frame per band, followed by a second set for the band being
        // dragged: band 3 uses row 2, or row 8 during its drag.
        const int row = band - 1 + (band == selectedBand ? kBands : 0);
        const QPoint corner = pointOf(band, axes) - QPoint(frame.width() / 2, frame.height() / 2);
        NS_Utilities::drawPartialPixmap(painter, {0, row}, m_pointerImage, kGrid, &corner);
    }
}
