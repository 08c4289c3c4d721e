#pragma once

#include "interfaces/TMIDIProxyInOut.h"
#include "interfaces/TSystemMIDIMap.h"

/// The names and identities of a set of MIDI ports. Not locked: call it on the thread that lists
/// the ports.
class IMIDIPortAccessor
{
public:
    /// Deletes the accessor.
    virtual void Release() = 0;
    /// Null when no port matches. The system's accessor compares the name alone, and the
    /// component's the whole "number;name".
    virtual QUuid portIdentity(const QString &name, bool output) = 0;
    /// The port's whole "number;name", or "<unknown port name>". Inputs are searched first.
    virtual QString portName(const QUuid &id) = 0;
    virtual int numberOfPlugs(bool output) = 0;
    /// The reference is good while the accessor lives.
    virtual const TSystemMIDIMap &plugs(bool output) = 0;

protected:
    virtual ~IMIDIPortAccessor() = default;
};

/// For std::unique_ptr.
struct TPortAccessorReleaser
{
    void operator()(IMIDIPortAccessor *accessor) const { accessor->Release(); }
};

/// The part of an accessor that only reads its two maps.
class TPortMapAccessor : public IMIDIPortAccessor
{
public:
    QString portName(const QUuid &id) override
    {
        for (const TSystemMIDIMap &map : m_maps) {
            if (const auto port = map.constFind(id); port != map.cend())
                return *port;
        }
        return QStringLiteral("<unknown port name>");
    }

    int numberOfPlugs(bool output) override { return int(plugs(output).size()); }

    const TSystemMIDIMap &plugs(bool output) override
    {
        return m_maps[output ? eMidiOutput : eMidiInput];
    }

protected:
    /// By EMidiDirection.
    TSystemMIDIMap m_maps[2];
};
