/*
 * Chooses one picture of a strip from the streamed level, a state parameter and the online state.
 * Changes lead to triggerUpdate(), which hands the result of thresholdState() to
 * setCurrentImage(); that repaints only when the index differs. The notifiers are made anew at
 * each connection and feed changeState() and changeThreshold().
 */
#include "widgets/meters/CThresholdMeter.h"

#include "memapi/CSimpleNotifier.h"
#include "utilities/BasicHelpers.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/meters/MeterScales.h"

#include <utility>

namespace {

// Positions in the strip, so the order must match the picture.
enum Look { kOff, kBelowThreshold, kAtOrAboveThreshold };

} // namespace

CThresholdMeter::CThresholdMeter(QWidget *parent, const char *) : CStreamMeter(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

CThresholdMeter::~CThresholdMeter()
{
    stopStream();
}

void CThresholdMeter::connectMemAPI()
{
    setupMeterThresholdTable();
    CStreamMeter::connectMemAPI();
    if (!isBound() || !connected)
        return;
    deleteNotifiers();
    m_stateNotifier = follow(m_stateAddress, &CThresholdMeter::changeState);
    m_thresholdNotifier = follow(m_thresholdAddress, &CThresholdMeter::changeThreshold);
}

void CThresholdMeter::disconnectMemAPI()
{
    CStreamMeter::disconnectMemAPI();
    deleteNotifiers();
    // stopStream() has cleared the online flag without calling onlineStateChanged(), so the lamp
    // is put out here.
    if (isBound())
        resetMeter();
}

CSimpleNotifier *CThresholdMeter::follow(const QString &name, void (CThresholdMeter::*slot)(int))
{
    return name.isEmpty() ? nullptr : CSimpleNotifier::Create(*memAPI, this, name, channel, slot);
}

void CThresholdMeter::deleteNotifiers()
{
    delete m_stateNotifier;
    delete m_thresholdNotifier;
}

void CThresholdMeter::setupMeterThresholdTable()
{
    m_table = consoleTable(m_tableId);
    m_threshold = 0;
}

int CThresholdMeter::thresholdState() const
{
    if (!isOnline() || m_state == 0)
        return kOff;
    const quint16 level = reading().value_or(Reading()).level;
    // The table is the model's, and ends with it.
    if (m_table.size() < 2 || !memAPI)
        return level < m_thresholdLevel ? kBelowThreshold : kAtOrAboveThreshold;
    // The first entry is not searched, since the lowest band takes whatever lies below the second.
    // With {0, 100, 200, 300}, level 250 has two of the three remaining entries at or below it and
    // gives look 1; level 50 gives 3, and 300 gives 0.
    const std::span<const quint16> bands = m_table.subspan(1);
    return static_cast<int>(bands.size()) - MeterLevel::entriesAtOrBelow(bands, level);
}

void CThresholdMeter::setCurrentImage(int index)
{
    if (!NS_Utilities::mainThreadRunning() || index < 0 || index >= m_subImages)
        return;
    if (std::exchange(m_currentImage, index) != index)
        update();
}

void CThresholdMeter::adjustParams()
{
    if (m_image.isNull() || m_subImages < 1)
        return;
    setFixedSize(stripCellSize(m_image, {1, m_subImages}));
    setCurrentImage(kOff);
    // The lamp now shows off while the stored reading stays. Without this mark, a repeat of that
    // reading from another thread would not be posted and the lamp would stay off.
    reconsiderNextReading();
}

void CThresholdMeter::resetMeter()
{
    forgetReading();
    setCurrentImage(kOff);
}

void CThresholdMeter::onlineStateChanged()
{
    // Unlike resetMeter(), this asks thresholdState() again: with the state on, going online shows
    // the look for level 0 rather than off.
    forgetReading();
    triggerUpdate();
}

void CThresholdMeter::changeState(int state)
{
    if (std::exchange(m_state, state) != state)
        triggerUpdate();
}

void CThresholdMeter::changeThreshold(int threshold)
{
    if (std::exchange(m_threshold, static_cast<quint16>(threshold)) != threshold)
        triggerUpdate();
}

void CThresholdMeter::setnSubImages(int count)
{
    m_subImages = count;
    reconsiderNextReading();
}

void CThresholdMeter::setThresholdLevel(int level)
{
    m_thresholdLevel = static_cast<quint16>(level);
    reconsiderNextReading();
}

void CThresholdMeter::setCombinedImage(const QPixmap &image)
{
    m_image = image;
    update();
}

void CThresholdMeter::repaintScreenPrimitive(QPainter &painter)
{
    if (m_subImages > 0)
        NS_Utilities::drawPartialPixmap(painter, {0, m_currentImage}, m_image, {1, m_subImages});
}
