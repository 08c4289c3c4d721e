#include "platform/midi/MidiSystem.h"

#include <jack/jack.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace {

bool hasSequencer()
{
    const int sequencer = open("/dev/snd/seq", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (sequencer < 0)
        return false;
    close(sequencer);
    return true;
}

/// A client without ports that learns when the JACK server stops.
class JackWatch
{
public:
    bool acquire()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_users == 0 && !connect())
            return false;
        // Opening a client now would make the JACK library free those of the stopped server under
        // their owners. So JACK stays away until the last of them has been closed.
        if (m_users > 0 && m_stopped)
            return false;
        ++m_users;
        return true;
    }

    void release()
    {
        const std::scoped_lock lock(m_mutex);
        if (--m_users == 0)
            jack_client_close(m_client);
    }

    bool hasStopped() const { return m_stopped; }

private:
    bool connect()
    {
        jack_set_error_function([](const char *) {});
        jack_set_info_function([](const char *) {});
        m_client = jack_client_open("CORVEX2 watch", JackNoStartServer, nullptr);
        if (!m_client)
            return false;
        m_stopped = false;
        jack_on_shutdown(
            m_client, [](void *watch) { static_cast<JackWatch *>(watch)->m_stopped = true; }, this);
        return true;
    }

    std::mutex m_mutex;
    int m_users = 0;
    jack_client_t *m_client = nullptr;
    std::atomic<bool> m_stopped = false;
};

constinit JackWatch jackWatch;

} // namespace

MidiSystem::MidiSystem(RtMidi::Api api)
    : m_api(api), m_found(api == RtMidi::UNIX_JACK ? jackWatch.acquire() : hasSequencer())
{}

MidiSystem::~MidiSystem()
{
    if (m_found && m_api == RtMidi::UNIX_JACK)
        jackWatch.release();
}

bool MidiSystem::isRunning() const
{
    return m_found && !(m_api == RtMidi::UNIX_JACK && jackWatch.hasStopped());
}
