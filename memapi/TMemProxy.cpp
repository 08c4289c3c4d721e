/*
 * Turns calls on a bound object into process() operations, or into reads and writes of the model
 * at its address. After binding, applyConnection() leads to connectMemAPI() if the name resolved.
 * The address also yields the observer key, so the old key must be unregistered before the address
 * changes.
 */
#include "memapi/TMemProxy.h"

#include "memapi/Truncation.h"

#include <QWidget>

TMemProxy *TMemProxy::realMemoryProxy(QMouseEvent *)
{
    return this;
}

void TMemProxy::disconnectMemAPI()
{
    if (connected && isBound())
        memAPI->MAPI_unregisterObserver(this, key());
    connected = false;
}

void TMemProxy::applyConnection(int)
{
    // The cast crosses from the proxy to a sibling base, and gives null for a notifier that is no
    // widget, which is then connected without being shown.
    QWidget *widget = disableAutoHide() ? nullptr : dynamic_cast<QWidget *>(this);
    if (connected) {
        if (widget)
            widget->show();
        connectMemAPI();
    } else if (widget && !m_namedAddress.isEmpty()) {
        // An object without a name stays visible, since nothing failed to resolve.
        widget->hide();
    }
}

void TMemProxy::copyParameters(QDataStream &stream, uint extra)
{
    // The byte pointer carries the stream object itself, not its contents; streamFromRawData()
    // casts it back.
    process(reinterpret_cast<const quint8 *>(&stream), kOpCopy, extra);
}

void TMemProxy::pasteParameters(QDataStream &stream, uint extra)
{
    process(reinterpret_cast<const quint8 *>(&stream), kOpPaste, extra);
}

void TMemProxy::reset2defaults(uint extra)
{
    process(nullptr, kOpDefault, extra);
}

void TMemProxy::reset2AltDefaults(uint extra)
{
    process(nullptr, kOpAltDefault, extra);
}

bool TMemProxy::getInformation(double &value, double &minimum, double &maximum, bool &flag)
{
    if (!isBound())
        return false;
    minimum = memAPI->readMinimum(address());
    maximum = memAPI->readMaximum(address());
    value = memAPI->readValue(address());
    flag = true;
    return true;
}

bool TMemProxy::setInformation(const double &value)
{
    if (!isBound())
        return false;
    memAPI->writeValue(address(), truncatedToInt(value));
    return true;
}

void TMemProxy::setNamedAddress(const QString &name)
{
    m_namedAddress = name;
    disconnectMemAPI();
    parsed = {};
    if (memAPI)
        memAPI->MAPI_parseNamedAddress(&parsed, &m_namedAddress);
}

void TMemProxy::setMemAPIaddress(short newElement, short newIndex, short newChannel)
{
    disconnectMemAPI();
    element = newElement;
    index = newIndex;
    if (newChannel != kUnset)
        channel = newChannel;
}

void TMemProxy::setWidgetShowState(QWidget *widget)
{
    bool shown = true;
    bool enabled = true;
    if (!widget || !memAPI
        || memAPI->MAPI_getIndParamEditState(element, index, channel, shown, enabled) != S_OK) {
        return;
    }
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    widget->setVisible(shown);
}

bool TMemProxy::beginProcess(QWidget *widget)
{
    // Being bound is tested first, so an unbound object posts nothing from another thread.
    if (!isBound() || deferToGuiThread())
        return false;
    setWidgetShowState(widget);
    return true;
}

int TMemProxy::valueForOperation(const quint8 *rawData, int operation, AltDefault altDefault)
{
    // The leading :: is needed, because this member hides the free function.
    return ::valueForOperation(*memAPI, address(), readParameter(), rawData, operation, altDefault);
}

bool TMemProxy::observeParameter()
{
    if (!isBound())
        return false;
    memAPI->MAPI_registerObserver(this, key());
    return true;
}

int TMemProxy::readParameter() const
{
    return isBound() ? memAPI->readValue(address()) : 0;
}

bool TMemProxy::writeParameter(int value)
{
    // silentCount is above 0 during adoptParameterRange(), so a control that clamps its value
    // there does not write it back.
    if (silentCount > 0 || !isBound())
        return false;
    memAPI->writeValue(address(), value);
    return true;
}
