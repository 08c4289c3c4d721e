/*
 * Carries readings from the model to the screen. connectMemAPI() requests a stream at the current
 * address, and process() packs what arrives into one atomic word that any thread may write. On the
 * GUI thread process() goes on to showReading(); elsewhere it posts an event, but only while the
 * meter is on screen. showEvent() catches up with what was stored in the meantime.
 */
#include "widgets/meters/CStreamMeter.h"

#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"
#include "widgets/meters/MeterScales.h"

#include <QPainter>

CStreamMeter::CStreamMeter(QWidget *parent) : QWidget(parent)
{
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
}

void CStreamMeter::process(const quint8 *rawData, int operation, quint32)
{
    if (operation != kOpNotify)
        return;
    if (rawData) {
        const quint32 peak = m_readsPeak ? MeterLevel::decode(rawData + 2) : 0;
        // The peak takes the upper half of the word and the level the lower: bytes 0x1F 0x7F
        // decode to 4095, which without a peak packs to 0x00000FFF.
        const quint32 packed = peak << 16 | MeterLevel::decode(rawData);
        if (m_reading.exchange(packed) != packed)
            m_outdated = true;
    }
    if (NS_Utilities::mainThreadRunning()) {
        // Cleared first, so that a reading which arrives meanwhile is posted.
        m_outdated = false;
        showReading();
    } else if (m_onScreen && m_outdated) {
        MAPI_postObserverEvent(memAPI, this);
    }
}

void CStreamMeter::connectMemAPI()
{
    // The old stream is withdrawn before m_stream takes the new address, because request(false)
    // has to name the address that was asked for.
    stopStream();
    if (!isBound())
        return;
    // Comes before the request, so that it cannot wipe the new stream's first reading.
    resetMeter();
    if (connected) {
        m_stream = address();
        request(true);
        m_online = memAPI->MAPI_online() != 0;
    }
}

void CStreamMeter::disconnectMemAPI()
{
    stopStream();
    connected = false;
}

void CStreamMeter::stopStream()
{
    if (m_stream && memAPI)
        request(false);
    m_stream.reset();
    m_online = false;
}

void CStreamMeter::request(bool on)
{
    memAPI->MAPI_reqMeterData(on, this, m_stream->element, m_stream->index, m_stream->channel);
    memAPI->MAPI_signalSlot(SIGNAL(onlineChanged(bool)), this, SLOT(onlineChange(bool)), on);
}

void CStreamMeter::resetMeter()
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    forgetReading();
    process(nullptr, kOpNotify, 0);
}

void CStreamMeter::onlineChange(bool online)
{
    if (online == m_online)
        return;
    m_online = online;
    onlineStateChanged();
}

std::optional<CStreamMeter::Reading> CStreamMeter::reading() const
{
    // A single load, so that level and peak belong to the same reading.
    const quint32 packed = m_reading;
    if (packed == kAtRest)
        return std::nullopt;
    return Reading{.level = static_cast<quint16>(packed),
                   .peak = static_cast<quint16>(packed >> 16)};
}

std::span<const quint16> CStreamMeter::consoleTable(int id) const
{
    int count = 0;
    const quint16 *table = id != 0 && isBound() ? memAPI->MAPI_meterTable(id, count) : nullptr;
    if (!table || count <= 0)
        return {};
    return {table, static_cast<std::size_t>(count)};
}

void CStreamMeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

void CStreamMeter::showEvent(QShowEvent *)
{
    // Set before the stored reading is checked, so that one arriving in between is posted.
    m_onScreen = true;
    // What arrived while the meter was hidden was only stored.
    if (reading())
        process(nullptr, kOpNotify, 0);
}

void CStreamMeter::hideEvent(QHideEvent *)
{
    m_onScreen = false;
}
