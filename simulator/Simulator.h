#pragma once

#include "platform/midi/MidiDevice.h"

#include <QThread>

#include <functional>
#include <memory>

namespace Console {

class SimulatedConsole;

/// A simulated console on a thread of its own, behind a pair of MIDI ports. It is switched on for
/// as long as it lives. For the thread that made it.
class Simulator
{
public:
    enum class Ports {
        InProcess, ///< Seen only by this program.
        Virtual,   ///< Seen by other programs, on ALSA or JACK.
    };

    /// The name of both in-process ports.
    static constexpr char kPortName[] = "Simulated console";

    explicit Simulator(Ports ports = Ports::InProcess);
    ~Simulator();
    Q_DISABLE_COPY_MOVE(Simulator)

    /// False when the machine has no MIDI system for virtual ports.
    bool hasPorts() const { return m_device != nullptr; }

    /// Runs `action` on the console's thread, and waits for it.
    void visit(const std::function<void(SimulatedConsole &)> &action);

private:
    QThread m_thread;
    SimulatedConsole *m_console;
    std::unique_ptr<MidiDevice> m_device;
};

} // namespace Console
