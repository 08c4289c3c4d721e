#pragma once

#include <QUuid>

/// The directions of TMIDIProxyInOut::portId(), and the indexes of every pair of ports.
enum EMidiDirection : int {
    eMidiInput = 0,
    eMidiOutput = 1,
};

inline constexpr quint8 kSysExStart = 0xF0;
inline constexpr quint8 kSysExEnd = 0xF7;

/// Receives MIDI data, on a thread of the sender's choice.
class TMIDIReaderRefConInterface
{
public:
    /// Returns the number of bytes taken: `length` or 0. Senders pass `complete` for data that
    /// needs no further reassembly, and false for `option`.
    virtual int read(int length, const void *data, bool complete, bool option) = 0;

protected:
    ~TMIDIReaderRefConInterface() = default;
};

/// One MIDI input and one output, as the console model uses them. The model does not own it.
/// It may be called on any thread.
class TMIDIProxyInOut : public TMIDIReaderRefConInterface
{
public:
    virtual ~TMIDIProxyInOut() = default;

    /// Sends one whole message; true when it was accepted.
    virtual bool write(int length, const void *data) = 0;
    /// The port in use for an EMidiDirection; null for any other value.
    virtual QUuid portId(int direction) = 0;
    /// Uses ids[eMidiInput] and ids[eMidiOutput]. `index` names the proxy to the ports' owner.
    virtual void setPorts(const QUuid ids[2], int index) = 0;
    /// A flag kept for the proxy's user.
    virtual void setFlag(bool flag) = 0;
    virtual bool flag() = 0;
};
