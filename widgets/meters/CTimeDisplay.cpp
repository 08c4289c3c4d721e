/*
 * Draws a time code from four bytes that process() swaps into one atomic value. A changed counter
 * or frame rate sets m_dirty, and updateIfNeeded() repaints once the widget is visible and the
 * interval since the last paint has passed. The frequentServiceEvent() signal calls it as well,
 * which picks up a change that came too early. A timer keeps renewing the request for the counter.
 */
#include "widgets/meters/CTimeDisplay.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds kRenewalInterval{8000};
constexpr int kDefaultFrequency = 20;

constexpr int threeQuarters(int size)
{
    return size * 75 / 100;
}

constexpr bool isDropFrame(int format)
{
    return format == 1 || format == 3;
}

} // namespace

CTimeDisplay::CTimeDisplay(QWidget *parent, const char *)
    : QWidget(parent), m_text(u"00:00:00.00"_s)
{
    // Qt no longer clears the background, so paintEvent() has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
    connect(&m_requestTimer, &QTimer::timeout, this, &CTimeDisplay::postTimecodeRequest);
    m_requestTimer.start(kRenewalInterval);
    m_sincePaint.start();
}

CTimeDisplay::~CTimeDisplay()
{
    cutConnections();
}

void CTimeDisplay::connectMemAPI()
{
    if (!memAPI)
        return;
    // Binding again must not connect again.
    for (const bool on : {false, true})
        memAPI->MAPI_signalSlot(SIGNAL(frequentServiceEvent()), this, SLOT(updateIfNeeded()), on);
    if (!m_frameRateNotifier) {
        m_frameRateNotifier =
            CSimpleNotifier::Create(*memAPI, this, u"00kSetupTCEventParams/kTCEventFrameRate"_s, 0,
                                    &CTimeDisplay::setTimeCodeFormat);
    }
    postTimecodeRequest();
}

void CTimeDisplay::disconnectMemAPI()
{
    delete m_frameRateNotifier;
    TMemProxy::disconnectMemAPI();
}

void CTimeDisplay::postTimecodeRequest()
{
    if (memAPI)
        memAPI->MAPI_reqTimeCodeCounter(true, this);
}

void CTimeDisplay::process(const quint8 *rawData, int operation, quint32)
{
    if (rawData && operation == kOpNotify) {
        const TTimeCounterInfo counter{rawData[0], rawData[1], rawData[2], rawData[3]};
        if (m_counter.exchange(counter) != counter)
            m_dirty = true;
    }
    if (!deferToGuiThread())
        updateIfNeeded();
}

void CTimeDisplay::setTimeCodeFormat(int format)
{
    if (std::exchange(m_format, format) != format)
        m_dirty = true;
}

int CTimeDisplay::updateFrequency() const
{
    return m_updateFrequency > 0 ? m_updateFrequency : kDefaultFrequency;
}

void CTimeDisplay::updateIfNeeded()
{
    // At the default frequency the interval is 1000 / 20 = 50 ms, and more than 50 must have
    // passed.
    if (!isVisible() || m_sincePaint.elapsed() <= 1000 / updateFrequency())
        return;
    if (m_dirty)
        repaint();
    else
        m_sincePaint.restart();
}

void CTimeDisplay::shrinkFontOnce()
{
    // The flag is set before setFont(), so a nested call cannot shrink the font twice.
    if (std::exchange(m_fontShrunk, true))
        return;
    QFont smaller = font();
    // pointSize() is -1 for a font that was set in pixels. 12 points become 9, and the lower bound
    // keeps the size at 1 or more.
    if (smaller.pointSize() > 0)
        smaller.setPointSize(std::max(threeQuarters(smaller.pointSize()), 1));
    else
        smaller.setPixelSize(std::max(threeQuarters(smaller.pixelSize()), 1));
    setFont(smaller);
}

int CTimeDisplay::baselineOffset() const
{
    // An ascent of 16 gives 12: the text's baseline is then at 12 + 7 = 19 in a hinted height of
    // 22, which leaves 3 pixels under it.
    return threeQuarters(fontMetrics().ascent());
}

QSize CTimeDisplay::sizeHint() const
{
    const_cast<CTimeDisplay *>(this)->shrinkFontOnce();
    // The advance, not the ink: the text starts 5 pixels in, and its last dot must still show.
    return {fontMetrics().horizontalAdvance(u"00:00:00.00."_s) + 4, baselineOffset() + 10};
}

void CTimeDisplay::paintEvent(QPaintEvent *)
{
    // Cleared before the counter is read, so that a counter arriving in between sets the flag
    // again and gets its own paint. The other order could lose it.
    m_dirty = false;
    const TTimeCounterInfo counter = m_counter;
    m_text = QString::asprintf("%02d:%02d:%02d.%02d%s", counter.hours, counter.minutes,
                               counter.seconds, counter.frames, isDropFrame(m_format) ? "." : "");
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    painter.drawText(5, baselineOffset() + 7, m_text);
    m_sincePaint.restart();
}
