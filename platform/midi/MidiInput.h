#pragma once

#include "platform/midi/Midi.h"
#include "platform/midi/MidiPort.h"

#include <condition_variable>
#include <deque>
#include <mutex>

/// What stands behind an HMIDIIN: cuts the arriving bytes into short messages and into the queued
/// buffers, and calls back with each in order. Data waits here while no buffer is queued. May be
/// called on any thread.
class MidiInput
{
public:
    MidiInput(MidiInCallback callback, void *instance);
    ~MidiInput();

    bool open(const MidiPort &port);
    void addBuffer(MIDIHDR *header);
    void start();
    void stop();
    void reset();

private:
    using Lock = std::unique_lock<std::mutex>;
    using Piece = std::vector<quint8>;

    bool receive(std::span<const quint8> bytes);
    void keep(Piece &piece);
    void deliver(Lock &lock);
    void dropFirstPiece();

    const MidiInCallback m_callback;
    void *const m_instance;
    std::unique_ptr<MidiConnection> m_connection;

    std::mutex m_mutex;
    std::condition_variable m_deliveryEnded;
    bool m_started = false;
    bool m_delivering = false;
    std::deque<MIDIHDR *> m_buffers;
    std::deque<Piece> m_backlog;
    std::size_t m_backlogBytes = 0;
    /// How much of the backlog's first piece has been delivered.
    std::size_t m_offset = 0;
};
