#pragma once

// MIDI ports by index: first the in-process devices, then those of ALSA, then those of JACK.
// No MIDI system is touched before the first call, and a machine without one has no ports.
// The calls may be made on any thread, but a handle must not be used once it is being closed.

#include "platform/Export.h"

#include <QString>

#include <atomic>

using HMIDIIN = class MidiInput *;
using HMIDIOUT = class MidiConnection *;

enum MMRESULT {
    MMSYSERR_NOERROR = 0,
    MMSYSERR_BADDEVICEID,
    MMSYSERR_INVALPARAM,
    /// The device has gone, or does not take the data.
    MIDIERR_NODEVICE,
    MIDIERR_STILLPLAYING,
    MIDIERR_UNPREPARED,
};

inline constexpr quint32 MHDR_DONE = 1;
inline constexpr quint32 MHDR_PREPARED = 2;
inline constexpr quint32 MHDR_INQUEUE = 4;

/// Describes a buffer of the caller's for system-exclusive data.
struct MIDIHDR
{
    quint8 *lpData = nullptr;
    quint32 dwBufferLength = 0;
    quint32 dwBytesRecorded = 0;
    std::atomic<quint32> dwFlags = 0;
};

enum MidiInMessage {
    /// A short message, packed with its status in the lowest byte.
    MIM_DATA,
    /// A queued buffer comes back, filled with a system-exclusive message or a piece of one.
    MIM_LONGDATA,
};

/// Called on any thread, but never twice at once for one input. Of the calls below it may make
/// only midiInAddBuffer.
using MidiInCallback = void (*)(HMIDIIN input, MidiInMessage message, void *instance,
                                quint32 packed, MIDIHDR *header);

/// Lists the ports anew. Until the next listing, an index stands for the port it stood for then.
CORVEX2_PLATFORM_EXPORT int midiInGetNumDevs();
CORVEX2_PLATFORM_EXPORT int midiOutGetNumDevs();

/// The same from run to run, and without ";". Empty when there is no such port.
CORVEX2_PLATFORM_EXPORT QString midiInGetDeviceName(int device);
CORVEX2_PLATFORM_EXPORT QString midiOutGetDeviceName(int device);

CORVEX2_PLATFORM_EXPORT MMRESULT midiInOpen(HMIDIIN *input, int device, MidiInCallback callback,
                                            void *instance);
CORVEX2_PLATFORM_EXPORT MMRESULT midiInPrepareHeader(HMIDIIN input, MIDIHDR *header);
CORVEX2_PLATFORM_EXPORT MMRESULT midiInUnprepareHeader(HMIDIIN input, MIDIHDR *header);
/// Queues a buffer. Data that has been waiting for one is delivered from within this call.
CORVEX2_PLATFORM_EXPORT MMRESULT midiInAddBuffer(HMIDIIN input, MIDIHDR *header);
CORVEX2_PLATFORM_EXPORT MMRESULT midiInStart(HMIDIIN input);
/// Also drops data that is waiting for a buffer.
CORVEX2_PLATFORM_EXPORT MMRESULT midiInStop(HMIDIIN input);
/// Stops, and hands every queued buffer back empty.
CORVEX2_PLATFORM_EXPORT MMRESULT midiInReset(HMIDIIN input);
/// No callback runs after this has returned.
CORVEX2_PLATFORM_EXPORT MMRESULT midiInClose(HMIDIIN input);

CORVEX2_PLATFORM_EXPORT MMRESULT midiOutOpen(HMIDIOUT *output, int device);
CORVEX2_PLATFORM_EXPORT MMRESULT midiOutPrepareHeader(HMIDIOUT output, MIDIHDR *header);
CORVEX2_PLATFORM_EXPORT MMRESULT midiOutUnprepareHeader(HMIDIOUT output, MIDIHDR *header);
/// Sends as many of the packed bytes as the status needs. Sending never waits for a MIDI system.
CORVEX2_PLATFORM_EXPORT MMRESULT midiOutShortMsg(HMIDIOUT output, quint32 packed);
/// On success the bytes have left the buffer, and MHDR_DONE is set.
CORVEX2_PLATFORM_EXPORT MMRESULT midiOutLongMsg(HMIDIOUT output, MIDIHDR *header);
/// Gives what is still on its way a moment to leave.
CORVEX2_PLATFORM_EXPORT MMRESULT midiOutClose(HMIDIOUT output);
