/*
 * Binds a dial to a head amplifier parameter that is found through the patch. process() fetches
 * range, enabled state and value for the present route, and changeMemApiValue() sends the dial's
 * value back through the patch. A route change detaches, attaches and refreshes.
 */
#include "widgets/controls/C48VDial.h"

#include "memapi/IMemAPI.h"

#include <QEvent>

C48VDial::C48VDial(QWidget *parent, const char * /*name*/) : CDial(parent)
{
    connect(&m_remote, &RemoteHeadAmp::routeChanged, this, &C48VDial::handle_patchInChange);
}

C48VDial::~C48VDial()
{
    cutConnections();
}

QString C48VDial::xtraInfo() const
{
    return m_remote.baseName();
}

void C48VDial::setXtraInfo(const QString &name)
{
    m_remote.setBaseName(name);
}

void C48VDial::setNamedAddress(const QString &name)
{
    // process() may have disabled the dial for want of an amplifier; a new address starts enabled.
    setEnabled(true);
    CDial::setNamedAddress(name);
}

void C48VDial::connectMemAPI()
{
    m_remote.attach();
    process(nullptr, kOpNotify, 0);
}

void C48VDial::disconnectMemAPI()
{
    m_remote.detach();
}

void C48VDial::handle_patchInChange(int)
{
    disconnectMemAPI();
    connectMemAPI();
}

void C48VDial::process(const quint8 *rawData, int operation, quint32 /*extra*/)
{
    if (!beginProcess())
        return;
    const auto remote = m_remote.address();
    {
        const TMemSilentHelper silent(silentCount);
        // The range is set before the value, so that the value meets the limits of the present
        // amplifier and not those of the last one. Without an amplifier it shrinks to 0.
        setRange(remote ? memAPI->readMinimum(*remote) : 0,
                 remote ? memAPI->readMaximum(*remote) : 0);
    }
    setEnabled(remote.has_value());

    const int newValue = m_remote.valueForOperation(rawData, operation);
    // Default and paste hand their own operation to the silent helper; other operations count as
    // plain notifications.
    const bool writes = operation == kOpDefault || operation == kOpPaste;
    const TMemSilentHelper silent(silentCount, writes ? operation : kOpNotify);
    setValue(newValue);
}

int C48VDial::changeMemApiValue()
{
    m_remote.writeThroughPatch(value());
    return value();
}

bool C48VDial::event(QEvent *event)
{
    const bool handled = CDial::event(event);
    // Polish reports the initial state before the dial is first shown. The base class handles the
    // event first, so receivers see its effects.
    if (event->type() == QEvent::Polish || event->type() == QEvent::EnabledChange)
        emit enabledUpdate(isEnabled());
    return handled;
}
