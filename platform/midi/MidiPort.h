#pragma once

// What a kind of port offers to the calls of Midi.h. Private to the platform library.

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

enum class MidiDirection { Input, Output };

/// An open port. Destroying it closes the port, after which its listener is not called again.
class MidiConnection
{
public:
    virtual ~MidiConnection() = default;

    /// For outputs, on any thread. False when the bytes will not arrive.
    virtual bool send(std::span<const quint8> /*message*/) { return false; }
};

/// Takes what arrives at an input, on any thread. False when there is no room for it.
using MidiListener = std::function<bool(std::span<const quint8>)>;

struct MidiPort
{
    QString name;
    /// Null when the port has gone. Outputs ignore the listener.
    std::function<std::unique_ptr<MidiConnection>(MidiListener)> open;
};

std::vector<MidiPort> inProcessMidiPorts(MidiDirection direction);
std::vector<MidiPort> systemMidiPorts(MidiDirection direction);

/// Offers a port of our own to other programs. Null when the machine has no MIDI system.
std::unique_ptr<MidiConnection> openVirtualMidiPort(MidiDirection direction, const QString &device,
                                                    const MidiListener &listener);
