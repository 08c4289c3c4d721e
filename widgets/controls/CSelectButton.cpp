/*
 * Lights a key while the shared parameter holds its number and blinks it while the parameter holds
 * its partner's. connectMemAPI() settles the number, then process() brings selections and a
 * notifier brings pair changes. Both lead to checkBlinkState(), which ties repaints to a timer for
 * as long as the key has to blink.
 */
#include "widgets/controls/CSelectButton.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

#include <QTimer>

#include <utility>

namespace {
constexpr char kPairs[] =
    "FEkInputPair/kPair;18FEkMixPair/kPair;08FEkMatrixPair/kPair;04FEkStereoPair/kPair";
}

CSelectButton::CSelectButton(QWidget *parent, const char *name) : COnOffButton(parent, name) {}

CSelectButton::~CSelectButton()
{
    cutConnections();
}

void CSelectButton::connectMemAPI()
{
    if (!isBound())
        return;
    const TMemSilentHelper silent(silentCount);
    if (connected) {
        // Taken before channel becomes 0, because the parameter observed below is the shared one.
        // Absolute channel 5 with an offset of 64 gives 69.
        m_selectValue = quint16(absoluteChannel() + m_selBaseOffset);
        channel = 0;
        observeParameter();
        if (!m_pairNotifier) {
            m_pairNotifier = CSimpleNotifier::Create(*memAPI, this, QString(kPairs), m_selectValue,
                                                     &CSelectButton::pairModeChanged);
        }
        // A number beyond the channels that can be paired leaves the notifier without a value.
        pairModeChanged(m_pairNotifier->connected ? m_pairNotifier->getValue() : 0);
    }
    process(nullptr, kOpNotify, 0);
}

void CSelectButton::disconnectMemAPI()
{
    // Deleting the notifier clears the QPointer, so the next connection creates one for the number
    // it then has.
    delete m_pairNotifier;
    COnOffButton::disconnectMemAPI();
}

void CSelectButton::process(const quint8 *rawData, int operation, quint32 /*extra*/)
{
    if (!beginProcess())
        return;
    const int selection = valueForOperation(rawData, operation);
    if (operation > kOpPaste)
        return;
    checkBlinkState();
    handleProcessChange(operation, selection == m_selectValue, false);
}

void CSelectButton::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || !isBound())
        return;
    if (state == Qt::Checked) {
        writeParameter(m_selectValue);
    } else if (readParameter() == m_selectValue) {
        // Only selecting another channel puts this key out.
        const TMemSilentHelper silent(silentCount);
        setChecked(true);
    }
}

void CSelectButton::pairModeChanged(int mode)
{
    const bool paired = mode != 0;
    if (std::exchange(m_paired, paired) != paired)
        checkBlinkState();
}

void CSelectButton::checkBlinkState()
{
    // A pair is an even number and the odd one after it: 6 and 7 are partners, 7 and 8 are not.
    const int partner = m_selectValue ^ 1;
    if (!m_paired || !isBound() || readParameter() != partner) {
        stopBlinking();
    } else if (const QTimer *timer = memAPI->MAPI_blinkingTimer(); timer && !blinkingMode()) {
        m_blinkConnection = connect(timer, &QTimer::timeout, this, &CSelectButton::doBlink);
        doBlink();
    }
}

void CSelectButton::doBlink()
{
    if (NS_Utilities::mainThreadRunning())
        update();
}

void CSelectButton::stopBlinking()
{
    // Disconnecting an empty connection returns false, so a key that was not blinking is not
    // repainted. The member is emptied first, so blinkingMode() is already false for the last
    // repaint.
    if (disconnect(std::exchange(m_blinkConnection, {})))
        doBlink();
}
