/*
 * Makes one device from two virtual ports: an output that send() passes its bytes to, and an input
 * whose messages go straight to the receiver.
 */
#include "platform/midi/MidiDevice.h"
#include "platform/midi/MidiPort.h"

namespace {

class VirtualMidiDevice : public MidiDevice
{
public:
    VirtualMidiDevice(std::unique_ptr<MidiConnection> output, std::unique_ptr<MidiConnection> input)
        : m_output(std::move(output)), m_input(std::move(input))
    {}

    bool send(std::span<const quint8> bytes) override { return m_output->send(bytes); }

private:
    std::unique_ptr<MidiConnection> m_output;
    // Closed first, since the receiver may be sending.
    std::unique_ptr<MidiConnection> m_input;
};

} // namespace

std::unique_ptr<MidiDevice> MidiDevice::createVirtual(const QString &name, const Receiver &receiver)
{
    auto output = openVirtualMidiPort(MidiDirection::Output, name, {});
    // The receiver may be called from here on, before the caller has the device.
    auto input = openVirtualMidiPort(MidiDirection::Input, name, receiver);
    // When only one port opened, returning closes it again.
    if (!output || !input)
        return nullptr;
    return std::make_unique<VirtualMidiDevice>(std::move(output), std::move(input));
}
