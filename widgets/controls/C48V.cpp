/*
 * Binds an on/off button to a head amplifier parameter whose address depends on the patch.
 * process() brings the stored value to the button, and handleStateChanged() writes the user's
 * switching back. Each route change detaches and attaches again, which also refreshes the display.
 */
#include "widgets/controls/C48V.h"

#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

C48V::C48V(QWidget *parent, const char *name) : COnOffButton(parent, name)
{
    connect(&m_remote, &RemoteHeadAmp::routeChanged, this, &C48V::handle_patchInChange);
}

C48V::~C48V()
{
    // Done here because m_remote is already destroyed when the base class destructor runs.
    cutConnections();
}

QString C48V::xtraInfo() const
{
    return m_remote.baseName();
}

void C48V::setXtraInfo(const QString &name)
{
    m_remote.setBaseName(name);
}

void C48V::connectMemAPI()
{
    m_remote.attach();
    process(nullptr, kOpNotify, 0);
}

void C48V::disconnectMemAPI()
{
    m_remote.detach();
}

void C48V::handle_patchInChange(int)
{
    disconnectMemAPI();
    connectMemAPI();
}

void C48V::process(const quint8 *rawData, int operation, quint32 /*extra*/)
{
    if (!beginProcess())
        return;
    const bool available = m_remote.address().has_value();
    setEnabled(available);
    const int value = m_remote.valueForOperation(rawData, operation);
    // Availability is tested outside the inversion, so a missing amplifier shows as off even with
    // inverted logic.
    handleProcessChange(operation, available && (value != 0) != invertedLogic(), false);
}

void C48V::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || silentCount > 0)
        return;
    // Without an amplifier behind the channel the key stays dark, whoever switches it.
    if (!m_remote.address()) {
        if (state == Qt::Checked)
            setChecked(false);
        return;
    }
    if (!isBound())
        return;
    // A clip value of 0 could not be told from off, so 1 stands in for it.
    const int onValue = boolClipValue() != 0 ? boolClipValue() : 1;
    // Mirrors the inversion in process(): with inverted logic, a checked button writes 0.
    const bool powered = (state == Qt::Checked) != invertedLogic();
    memAPI->writeValue(*m_remote.address(), powered ? onValue : 0);
}
