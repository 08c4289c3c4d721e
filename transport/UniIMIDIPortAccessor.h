#pragma once

#include "interfaces/IMIDIPortAccessor.h"
#include "transport/Export.h"

/// Gives each of the machine's MIDI ports an identity that lasts from run to run, for as long as
/// the port keeps its index and its name. Every port ever seen is remembered in the user's
/// settings. Not locked: one thread lists the ports, after which any may read them.
class CORVEX2_TRANSPORT_EXPORT UniIMIDIPortAccessor : public TPortMapAccessor
{
public:
    /// The two names locate the settings.
    UniIMIDIPortAccessor(QString domain, QString product);

    /// Lists the ports that are there now.
    void init();
    /// Stores the identities of the ports that are new.
    void store() const;

    /// Stores the ports that are new, and deletes the accessor.
    void Release() override;
    /// Looks for the name, suffix included, among the inputs and then the outputs, whatever
    /// `output` says.
    QUuid portIdentity(const QString &name, bool output) override;

protected:
    /// Empty when the device has no name.
    virtual QString deviceName(int device, bool output) = 0;
    virtual int deviceCount(bool output) = 0;

private:
    QString m_domain;
    QString m_product;
};
