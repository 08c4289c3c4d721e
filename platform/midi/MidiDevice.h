#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

/// The instrument's end of a pair of MIDI ports: what a program sends to the pair's output is
/// received here, and what is sent here arrives at the pair's input. May be used on any thread.
class CORVEX2_PLATFORM_EXPORT MidiDevice
{
public:
    /// Gets one whole message at a time, system-exclusive ones with F0 and F7, on a thread that is
    /// not the device's owner's and may hold locks. So it must not wait for another thread, nor
    /// destroy the device. It may call send(). It is not called once the device is destroyed.
    /// Returning false makes an in-process sender's call fail.
    using Receiver = std::function<bool(std::span<const quint8> message)>;

    /// A pair that only this process sees, through the calls of Midi.h, for as long as the device
    /// lives. Its send() also takes a system-exclusive message in pieces.
    static std::unique_ptr<MidiDevice> createInProcess(const QString &name, Receiver receiver);

    /// A pair that other programs see, on ALSA or else on JACK. Null when the machine has neither.
    static std::unique_ptr<MidiDevice> createVirtual(const QString &name, const Receiver &receiver);

    virtual ~MidiDevice() = default;

    /// Never waits. False when the bytes were dropped, because the other side is too far behind or
    /// the MIDI system has stopped. Sending while nobody listens is no failure.
    virtual bool send(std::span<const quint8> bytes) = 0;
};
