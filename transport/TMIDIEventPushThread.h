#pragma once

#include <thread>

class TMIDITransport;

/// Sleeps until its transport is woken, then has it deliver what has arrived. It runs from its
/// construction to its destruction, which waits for it and so must happen on another thread.
class TMIDIEventPushThread
{
public:
    explicit TMIDIEventPushThread(TMIDITransport &transport);

    /// The transport whose push thread is the calling thread, or null.
    static const TMIDITransport *currentTransport();

private:
    static void run(const std::stop_token &stop, TMIDITransport *transport);

    std::jthread m_thread;
};
