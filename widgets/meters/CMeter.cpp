#include "widgets/meters/CMeter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct SelectedScale
{
    CMeter::EMeterSelector selector;
    const MeterScale *scale;
};

constexpr SelectedScale kScales[] = {
    {CMeter::eMtr_Normal, &MeterScales::s_meterLevels},
    {CMeter::eMtr_Sigma, &MeterScales::s_meterLevels_SIGMA},
    {CMeter::eMtr_Layer, &MeterScales::s_meterLevels_Layer},
    {CMeter::eMtr_SelCh, &MeterScales::s_meterLevels_SelCh},
    {CMeter::eMtr_CompOut, &MeterScales::s_meterLevels_CompOut},
    {CMeter::eMtr_Normal_Eff, &MeterScales::s_meterLevels_Effect},
    {CMeter::eMtr_Oscillator, &MeterScales::s_meterLevels_Oscillator},
    {CMeter::eMtr_CueSolo, &MeterScales::s_meterLevels_CueSolo},
    {CMeter::eMtr_GR, &MeterScales::s_meterLevels_GR},
    {CMeter::eMtr_CompGR, &MeterScales::s_meterLevels_CompGR},
    {CMeter::eMtr_GR_SelCh, &MeterScales::s_meterLevels_GR_SelCh},
    {CMeter::eMtr_GR_Eff, &MeterScales::s_meterLevels_GR_Effect},
};

/// A rectangle around what lies in only one of the two.
QRect difference(const QRect &before, const QRect &after)
{
    if (before == after)
        return {};
    QRect strip = before | after;
    const QRect common = before & after;
    if (common.width() == strip.width() && common.top() == strip.top())
        strip.setTop(common.bottom() + 1);
    else if (common.width() == strip.width() && common.bottom() == strip.bottom())
        strip.setBottom(common.top() - 1);
    return strip;
}

/// Repaints the strips that meters side by side have changed in one frame, lined up. Qt merges
/// what the widgets of a window repaint into one region, which gains a band wherever one strip ends
/// and its neighbour's does not, and every band costs again at each strip merged after it; strips
/// over the same rows make one band. So the strips are kept until the window is about to paint, and
/// then those of each row of meters are widened to the rows that any of them repaints. The first
/// strip for a window is asked for at once, which has the window paint. GUI thread.
class RowAligner : public QObject
{
public:
    using QObject::QObject;

    static void repaint(CMeter *meter, const QRect &strip)
    {
        static QPointer<RowAligner> instance;
        if (!instance)
            instance = new RowAligner(QCoreApplication::instance());
        instance->add(meter, strip);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            align(watched);
        return false;
    }

private:
    struct Strip
    {
        QPointer<CMeter> meter;
        QObject *window;
        /// Meters side by side have the same top in the window and the same height.
        std::pair<int, int> row;
        QRect strip;
        bool asked;
    };

    struct Window
    {
        QPointer<QWidget> window;
        bool painting = false;
    };

    void add(CMeter *meter, const QRect &strip)
    {
        QWidget *window = meter->window();
        Window &watched = watch(window);
        const bool ask = !std::exchange(watched.painting, true);
        if (ask)
            meter->update(strip);
        m_strips.push_back({.meter = meter,
                            .window = window,
                            .row = {meter->mapTo(window, QPoint()).y(), meter->height()},
                            .strip = strip,
                            .asked = ask});
    }

    Window &watch(QWidget *window)
    {
        if (m_last < m_windows.size() && m_windows[m_last].window == window)
            return m_windows[m_last];
        std::erase_if(m_windows, [](const Window &seen) { return seen.window.isNull(); });
        const auto found = std::ranges::find_if(
            m_windows, [=](const Window &seen) { return seen.window == window; });
        m_last = std::size_t(found - m_windows.begin());
        if (found != m_windows.end())
            return *found;
        window->installEventFilter(this);
        return m_windows.emplace_back(Window{.window = window});
    }

    void align(QObject *window)
    {
        // A window has few rows of meters.
        std::vector<std::pair<std::pair<int, int>, QRect>> rows;
        const auto rowOf = [&](const Strip &strip) -> QRect & {
            const auto found =
                std::ranges::find(rows, strip.row, &decltype(rows)::value_type::first);
            return found != rows.end() ? found->second
                                       : rows.emplace_back(strip.row, QRect()).second;
        };
        for (const Strip &strip : m_strips) {
            if (strip.window == window)
                rowOf(strip) |= strip.strip;
        }
        for (const Strip &strip : m_strips) {
            if (strip.window != window || !strip.meter)
                continue;
            const QRect row = rowOf(strip);
            const QRect widened(strip.strip.left(), row.top(), strip.strip.width(), row.height());
            if (!strip.asked || widened != strip.strip)
                strip.meter->update(widened);
        }
        std::erase_if(m_strips,
                      [=](const Strip &strip) { return !strip.meter || strip.window == window; });
        for (Window &watched : m_windows) {
            if (watched.window == window)
                watched.painting = false;
        }
    }

    std::vector<Strip> m_strips;
    std::vector<Window> m_windows;
    std::size_t m_last = 0;
};

} // namespace

CMeter::CMeter(QWidget *parent, const char *) : CStreamMeter(parent)
{
    setupMeterTable();
}

CMeter::~CMeter()
{
    stopStream();
}

void CMeter::setMeterImage(const QPixmap &image)
{
    m_image = image;
    if (image.isNull())
        return;
    setFixedSize(image.size());
    m_vertical = image.width() < image.height();
    updateOpacity();
    setupMeterTable();
}

void CMeter::setMeterBgndImage(const QPixmap &image)
{
    m_background = image;
    updateOpacity();
}

void CMeter::updateOpacity()
{
    // Spares the panel behind the meter from being painted at every reading.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_image.isNull() && !m_background.hasAlpha()
                                              && m_background.rect().contains(m_image.rect()));
}

void CMeter::setMeterSelector(EMeterSelector selector)
{
    if (selector == m_selector)
        return;
    m_selector = selector;
    setupMeterTable();
}

void CMeter::setPeakHoldEnabled(bool enabled)
{
    if (enabled == m_peakHold)
        return;
    m_peakHold = enabled;
    setReadsPeak(showsPeak());
    update();
}

void CMeter::setupMeterTable()
{
    const auto *selected = std::ranges::find(kScales, m_selector, &SelectedScale::selector);
    if (selected != std::end(kScales))
        m_scale = selected->scale;
    if (m_selector == eMtr_Sigma && !m_image.isNull())
        m_vertical = m_image.width() > m_image.height();
    setReadsPeak(showsPeak());
    forgetReading();
    m_barIndex = restingIndex();
    m_peakIndex = 0;
    update();
}

void CMeter::onlineStateChanged()
{
    if (!isOnline())
        resetMeter();
}

void CMeter::showReading()
{
    const std::optional<Reading> now = reading();
    const int barIndex = now ? meterLevelIndex(now->level) : restingIndex();
    const int peakIndex = now && showsPeak() ? meterLevelIndex(now->peak) : 0;
    if (barIndex == m_barIndex && peakIndex == m_peakIndex)
        return;

    const QRect barBefore = barRect();
    const QRect peakBefore = peakRect();
    m_barIndex = barIndex;
    m_peakIndex = peakIndex;
    // Only what lies inside has the window paint.
    const QRect strip =
        (difference(barBefore, barRect()) | difference(peakBefore, peakRect())) & rect();
    if (!strip.isEmpty() && isVisible() && updatesEnabled())
        RowAligner::repaint(this, strip);
}

int CMeter::scaled(int pixels) const
{
    // By the height, whatever the orientation.
    return static_cast<int>(pixels * (double(height()) / m_scale->height()));
}

int CMeter::barLength() const
{
    const int offset = m_scale->rows()[m_barIndex].pixels;
    return m_selector == eMtr_Sigma ? offset : scaled(offset);
}

QRect CMeter::barRect() const
{
    const int length = barLength();
    const int rest = std::max(available() - length, 0);
    if (m_selector == eMtr_Sigma)
        return {0, 0, width(), length};
    if (m_vertical)
        return reductionMode() ? QRect(0, 0, width(), rest) : QRect(0, rest, width(), length);
    return reductionMode() ? QRect(width() - length - 1, 0, length + 1, height())
                           : QRect(0, 0, rest, height());
}

QRect CMeter::peakRect() const
{
    const std::span<const TMeterMapping> rows = m_scale->rows();
    const int offset = rows[m_peakIndex].pixels;
    if (!showsPeak() || offset == 0 || scaled(offset) < barLength())
        return {};

    // A step of no height shows as the highest step below it that has one.
    const auto stepStart = std::ranges::lower_bound(rows, offset, {}, &TMeterMapping::pixels) - 1;
    const int thickness = std::max(scaled(offset - stepStart->pixels), 1);
    const int start = available() - scaled(offset);
    return m_vertical ? QRect(0, start, width(), thickness) : QRect(start, 0, thickness, height());
}

void CMeter::repaintScreenPrimitive(QPainter &painter)
{
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    else if (!m_image.isNull())
        painter.fillRect(rect(), palette().window());

    for (const QRect &part : {barRect(), peakRect()}) {
        if (const QRect lit = part & m_image.rect(); !part.isEmpty() && !lit.isEmpty())
            painter.drawPixmap(lit.topLeft(), m_image, lit);
    }
}
