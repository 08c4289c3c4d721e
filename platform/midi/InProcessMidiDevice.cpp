#include "platform/midi/MidiDevice.h"
#include "platform/midi/MidiPort.h"

#include <algorithm>
#include <list>
#include <mutex>

namespace {

/// What a device shares with the ports that are open on it, and which may outlive it.
struct Cable
{
    QString name;

    std::mutex receiverMutex;
    /// Empty once the device has gone.
    MidiDevice::Receiver receiver;

    std::mutex listenersMutex;
    std::list<MidiListener> listeners;
};

struct Cables
{
    std::mutex mutex;
    std::vector<std::shared_ptr<Cable>> pluggedIn;
};

Cables &cables()
{
    static Cables instance;
    return instance;
}

class InputConnection : public MidiConnection
{
public:
    InputConnection(std::shared_ptr<Cable> cable, MidiListener listener) : m_cable(std::move(cable))
    {
        const std::scoped_lock lock(m_cable->listenersMutex);
        m_listener = m_cable->listeners.insert(m_cable->listeners.end(), std::move(listener));
    }

    ~InputConnection() override
    {
        const std::scoped_lock lock(m_cable->listenersMutex);
        m_cable->listeners.erase(m_listener);
    }

private:
    std::shared_ptr<Cable> m_cable;
    std::list<MidiListener>::iterator m_listener;
};

class OutputConnection : public MidiConnection
{
public:
    explicit OutputConnection(std::shared_ptr<Cable> cable) : m_cable(std::move(cable)) {}

    bool send(std::span<const quint8> message) override
    {
        const std::scoped_lock lock(m_cable->receiverMutex);
        return m_cable->receiver && m_cable->receiver(message);
    }

private:
    std::shared_ptr<Cable> m_cable;
};

class InProcessMidiDevice : public MidiDevice
{
public:
    InProcessMidiDevice(const QString &name, Receiver receiver)
    {
        m_cable->name = name;
        m_cable->receiver = std::move(receiver);
        const std::scoped_lock lock(cables().mutex);
        cables().pluggedIn.push_back(m_cable);
    }

    ~InProcessMidiDevice() override
    {
        const std::scoped_lock lock(cables().mutex, m_cable->receiverMutex);
        std::erase(cables().pluggedIn, m_cable);
        m_cable->receiver = nullptr;
    }

    bool send(std::span<const quint8> bytes) override
    {
        const std::scoped_lock lock(m_cable->listenersMutex);
        bool taken = true;
        for (const MidiListener &listener : m_cable->listeners)
            taken = listener(bytes) && taken;
        return taken;
    }

private:
    std::shared_ptr<Cable> m_cable = std::make_shared<Cable>();
};

std::unique_ptr<MidiConnection> connect(const std::shared_ptr<Cable> &cable,
                                        MidiDirection direction, MidiListener listener)
{
    if (const std::scoped_lock lock(cables().mutex); !std::ranges::count(cables().pluggedIn, cable))
        return nullptr;
    if (direction == MidiDirection::Input)
        return std::make_unique<InputConnection>(cable, std::move(listener));
    return std::make_unique<OutputConnection>(cable);
}

} // namespace

std::unique_ptr<MidiDevice> MidiDevice::createInProcess(const QString &name, Receiver receiver)
{
    return std::make_unique<InProcessMidiDevice>(name, std::move(receiver));
}

std::vector<MidiPort> inProcessMidiPorts(MidiDirection direction)
{
    const std::scoped_lock lock(cables().mutex);
    std::vector<MidiPort> ports;
    for (const std::shared_ptr<Cable> &cable : cables().pluggedIn) {
        ports.push_back({.name = cable->name, .open = [cable, direction](MidiListener listener) {
                             return connect(cable, direction, std::move(listener));
                         }});
    }
    return ports;
}
