#pragma once

#include <RtMidi.h>

#include <QtGlobal>

/// Finds out, quietly and without starting anything, whether ALSA's sequencer or a JACK server is
/// there; RtMidi prints and throws when it is not. Make RtMidi objects only while one of these
/// says that the system runs, and destroy them first. May be used on any thread.
class MidiSystem
{
    Q_DISABLE_COPY_MOVE(MidiSystem)

public:
    explicit MidiSystem(RtMidi::Api api);
    ~MidiSystem();

    /// Turns false when the JACK server stops.
    bool isRunning() const;

private:
    const RtMidi::Api m_api;
    const bool m_found;
};
