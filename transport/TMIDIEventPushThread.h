#pragma once

#include <QThread>

#include <atomic>

class TMIDITransport;

/// Sleeps until its transport is woken, then has it deliver what has arrived.
class TMIDIEventPushThread : public QThread
{
public:
    explicit TMIDIEventPushThread(TMIDITransport &transport);

    /// For any thread but this one.
    void stopAndWait();

    /// The transport whose push thread is the calling thread, or null.
    static const TMIDITransport *currentTransport();

protected:
    void run() override;

private:
    TMIDITransport &m_transport;
    std::atomic<bool> m_stop = false;
};
