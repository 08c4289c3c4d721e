/*
 * Supplies the base class with the platform's MIDI device counts and names, and marks each name
 * with its direction.
 */
#include "transport/WinIMIDIPortAccessor.h"

#include "platform/midi/Midi.h"

QString WinIMIDIPortAccessor::deviceName(int device, bool output)
{
    const QString name = output ? midiOutGetDeviceName(device) : midiInGetDeviceName(device);
    // An empty name gets no suffix, or init() could not recognise a nameless device.
    return name.isEmpty() ? name : name + (output ? kOutputPortSuffix : kInputPortSuffix);
}

int WinIMIDIPortAccessor::deviceCount(bool output)
{
    return output ? midiOutGetNumDevs() : midiInGetNumDevs();
}

IMIDIPortAccessor *MIDIPortAccessor(const QString &domain, const QString &product)
{
    auto *accessor = new WinIMIDIPortAccessor(domain, product);
    // Cannot move into the base constructor, because it calls virtual functions of this class.
    accessor->init();
    return accessor;
}
