#pragma once

#include "memapi/Address.h"

#include <QObject>
#include <QString>

#include <optional>

class CSimpleNotifier;
class TMemProxy;

/// Ties a control to a parameter of the remote head amplifier that is patched to the control's
/// channel. The control's own address gives the channel, the default and the paste check; the value
/// lives at the remote address. Private to the library; GUI thread only.
///
/// It has no parent, so that binding the control's window does not move its notifiers.
class RemoteHeadAmp : public QObject
{
    Q_OBJECT

public:
    explicit RemoteHeadAmp(TMemProxy &control) : m_control(control) {}

    /// The remote parameter, as "kElement/kParameter". The first name that resolves stays in force.
    QString baseName() const { return m_baseName; }
    void setBaseName(const QString &name) { m_baseName = name; }

    /// Looks the remote parameter up, and makes the control its observer.
    void attach();
    void detach();
    /// None while no remote unit is behind the channel's input.
    const std::optional<TSingleBaseAddress> &address() const { return m_address; }

    /// The value that the control shows after an operation of process(); 0 without an address.
    /// Writes the record of a copy. The control must be bound.
    int valueForOperation(const quint8 *rawData, int operation) const;
    /// Has the model write to whichever head amplifier is patched at this moment.
    void writeThroughPatch(int value);

signals:
    /// The patch, a unit's port or the host has changed: it is time to attach again.
    void routeChanged(int value);

private:
    void watchRoute();
    const TSingleBaseAddress &base();

    TMemProxy &m_control;
    QString m_baseName;
    TSingleBaseAddress m_base;
    std::optional<TSingleBaseAddress> m_address;
    CSimpleNotifier *m_patch = nullptr;
};
