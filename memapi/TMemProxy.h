#pragma once

#include "memapi/Address.h"
#include "memapi/Export.h"
#include "memapi/Operations.h"
#include "memapi/TMemProxyBasic.h"
#include "memapi/TMemSilentHelper.h"

#include <QString>

class QDataStream;
class QMouseEvent;
class QWidget;

/// Ties an object to one parameter: its address, the name by which the model binds it, and copy,
/// paste and reset. The second base of every bound widget and notifier. GUI thread, except for
/// process().
class CORVEX2_MEMAPI_EXPORT TMemProxy : public TMemProxyBasic, public TSingleAddress
{
public:
    /// The part of a composite widget that lies under the mouse.
    virtual TMemProxy *realMemoryProxy(QMouseEvent *event);

    /// Registers the object's observer keys.
    virtual void connectMemAPI() = 0;
    virtual void disconnectMemAPI();
    /// Called by the model after binding: shows and connects the object, or hides a widget whose
    /// name did not resolve.
    virtual void applyConnection(int channel = 0);
    virtual bool disableAutoHide() const { return false; }

    virtual void copyParameters(QDataStream &stream, uint extra = 0);
    virtual void pasteParameters(QDataStream &stream, uint extra = 0);
    virtual void reset2defaults(uint extra = 0);
    virtual void reset2AltDefaults(uint extra = 0);

    virtual bool getInformation(double &value, double &minimum, double &maximum, bool &flag);
    virtual bool setInformation(const double &value);

    virtual const QString &namedAddress() const { return m_namedAddress; }
    /// Disconnects; the new name takes effect when the object is next bound.
    virtual void setNamedAddress(const QString &name);
    virtual bool isUndoEnable() const { return m_undoEnable; }
    virtual void setUndoEnable(bool enable) { m_undoEnable = enable; }
    virtual int numDefaultKind() const { return m_numDefaultKind; }
    virtual void setNumDefaultKind(int kind) { m_numDefaultKind = kind; }
    virtual bool disabledUI() const { return m_disabledUI; }
    virtual void setDisabledUI(bool disabled) { m_disabledUI = disabled; }

    /// Disconnects and takes a new address. A channel of -1 keeps the present one.
    void setMemAPIaddress(short newElement, short newIndex, short newChannel);
    const TSingleAddress &address() const { return *this; }
    bool memAPIReady() const { return isReady(); }
    /// The address is ready and there is a model.
    bool isBound() const { return isReady() && memAPI; }
    /// Hides or disables \a widget where the model says so.
    void setWidgetShowState(QWidget *widget);

    /// Filled by the model from the named address.
    TParsedAddress parsed;

protected:
    /// The front of process(): true when the object is bound and this is the GUI thread; on another
    /// thread it posts a notification. Applies the model's show state to \a widget.
    bool beginProcess(QWidget *widget = nullptr);
    /// ::valueForOperation() for the object's own parameter. The object must be bound.
    int valueForOperation(const quint8 *rawData, int operation,
                          AltDefault altDefault = AltDefault::Ignore);

    /// Registers the object under its own key; false, and nothing done, when it is not bound.
    bool observeParameter();
    /// The parameter's value; 0 when the object is not bound.
    int readParameter() const;
    /// Writes with a fresh tag, unless the object is unbound or silent; true when it has written.
    bool writeParameter(int value);

    /// Gives \a control the parameter's range, without writing a value that this moves.
    template<typename Control>
    void adoptParameterRange(Control &control)
    {
        const TMemSilentHelper silent(silentCount);
        control.setRange(memAPI->readMinimum(address()), memAPI->readMaximum(address()));
    }

    /// Above 0 while a value from memory is applied: see TMemSilentHelper.
    quint8 silentCount = 0;

private:
    QString m_namedAddress;
    int m_numDefaultKind = 1;
    bool m_undoEnable = true;
    bool m_disabledUI = false;
};

// clang-format off
/// Follows Q_OBJECT in a class that derives from both QObject and TMemProxy. Declares the slot
/// process(), which the class defines, and makes slots and properties of the proxy's settings.
/// A subclass of such a class only overrides process().
#define CORVEX2_MEM_PROXY \
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress) \
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable) \
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind) \
public Q_SLOTS: \
    void process(const quint8 *rawData, int operation, quint32 extra) override; \
    void setNamedAddress(const QString &name) override { TMemProxy::setNamedAddress(name); } \
    void setUndoEnable(bool enable) override { TMemProxy::setUndoEnable(enable); } \
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); } \
private:
// clang-format on
