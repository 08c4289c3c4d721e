/*
 * Lists the ports of ALSA and JACK through RtMidi and opens them, or virtual ones, as connections.
 * A Client wraps one RtMidi object and turns its errors into a flag. SystemInput hands messages on
 * from RtMidi's callback, while SystemOutput queues them for a thread of its own. Both keep their
 * client in a shared part that a helper thread holds too, so a destructor can give up on a stuck
 * library after half a second and leave the rest to that thread.
 */
#include "platform/midi/MidiPort.h"
#include "platform/midi/MidiSystem.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr RtMidi::Api kSystems[] = {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK};

// The client behind the ports that we open. Its own ports are not listed.
constexpr char kClientName[] = "CORVEX2 Editor";

// JACK drops a longer message, and messages that come faster, without a word.
constexpr std::size_t kLongestMessage = 16379;
constexpr auto kGapBetweenMessages = 50us;

constexpr std::size_t kQueueLimit = 1 << 20;
// Each look for the peer lists all the ports, so a burst of messages shares one. Messages that
// follow a look by less than this go out unchecked, even if the port has gone since.
constexpr auto kPresenceCheckInterval = 100ms;
constexpr auto kTimeToFinishSending = 500ms;
constexpr auto kTimeToClose = 500ms;

/// What to open.
struct Target
{
    RtMidi::Api api;
    std::string client;
    /// The other side, as RtMidi names it. Empty for a virtual port.
    std::string peer;
};

/// An RtMidiIn or RtMidiOut that neither prints nor throws. For one thread at a time.
template<typename Rt>
class Client
{
public:
    // Leaves m_rt empty when the system is not there or RtMidi fails, and isUsable() tells. A
    // caller must ask before it uses the arrow operator.
    explicit Client(Target target) : m_target(std::move(target)), m_system(m_target.api)
    {
        if (!m_system.isRunning())
            return;
        // The error callback can be set only on a finished object, so the constructor's errors
        // still arrive as exceptions.
        try {
            m_rt.emplace(m_target.api, m_target.client);
        } catch (const RtMidiError &) {
            return;
        }
        // RtMidi keeps this pointer, so the client must stay where it was built.
        m_rt->setErrorCallback([](RtMidiError::Type, const std::string &,
                                  void *client) { static_cast<Client *>(client)->m_failed = true; },
                               this);
    }

    Rt *operator->() { return &*m_rt; }
    bool isUsable() const { return m_rt && m_system.isRunning(); }
    // Asking clears the flag, so a failure is charged to one call only.
    bool takeFailure() { return m_failed.exchange(false); }

    std::vector<std::string> portNames()
    {
        std::vector<std::string> names(isUsable() ? m_rt->getPortCount() : 0);
        for (unsigned int index = 0; index < names.size(); ++index)
            names[index] = m_rt->getPortName(index);
        // A port that went meanwhile has no name, and that is all.
        takeFailure();
        return names;
    }

    bool isPeerPresent()
    {
        return m_target.peer.empty() || std::ranges::count(portNames(), m_target.peer) > 0;
    }

    bool open(const std::string &ownPortName)
    {
        if (m_target.peer.empty()) {
            m_rt->openVirtualPort(ownPortName);
        } else {
            // The ports are listed afresh, since the index from an earlier listing may now stand
            // for another port. Of two peers with the same name the first is taken.
            const std::vector<std::string> names = portNames();
            const auto peer = std::ranges::find(names, m_target.peer);
            if (peer == names.end())
                return false;
            m_rt->openPort(unsigned(peer - names.begin()), ownPortName);
        }
        return !takeFailure();
    }

private:
    const Target m_target;
    // The order of the members matters: m_rt is destroyed first, while the system is still held
    // and m_failed can still take an error.
    const MidiSystem m_system;
    std::atomic<bool> m_failed = false;
    std::optional<Rt> m_rt;
};

/// Closes without waiting more than a moment for RtMidi, which waits for ever for a JACK server
/// that has frozen. Nothing is handed on once closing has begun.
class SystemInput : public MidiConnection
{
public:
    SystemInput(const Target &target, MidiListener listener)
    {
        m_shared->listener = std::move(listener);
        m_shared->client.emplace(target);
    }

    ~SystemInput() override
    {
        {
            // Waits for a message that is being handed on.
            const std::scoped_lock lock(m_shared->mutex);
            // RtMidi may call back until the client is gone, but from here on it finds no listener
            // and the message is dropped.
            m_shared->listener = nullptr;
        }
        std::promise<void> closed;
        std::future<void> hasClosed = closed.get_future();
        std::thread closer([shared = m_shared, closed = std::move(closed)]() mutable {
            shared->client.reset();
            closed.set_value();
        });
        if (hasClosed.wait_for(kTimeToClose) == std::future_status::ready)
            closer.join();
        else
            closer.detach();
    }

    bool open()
    {
        Client<RtMidiIn> &client = *m_shared->client;
        if (!client.isUsable())
            return false;
        // By default RtMidi leaves out system-exclusive, timing and active-sensing messages.
        client->ignoreTypes(false, false, false);
        // Set before the port opens, so that the first message already finds it. The listener runs
        // under the lock, which is what the destructor waits on.
        client->setCallback(
            [](double, std::vector<unsigned char> *message, void *shared) {
                Shared &input = *static_cast<Shared *>(shared);
                const std::scoped_lock lock(input.mutex);
                if (input.listener)
                    input.listener(*message);
            },
            m_shared.get());
        return client.open("in");
    }

private:
    /// RtMidi's thread may outlive the connection.
    struct Shared
    {
        std::mutex mutex;
        MidiListener listener;
        std::optional<Client<RtMidiIn>> client;
    };

    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

/// Sends from a thread of its own, because RtMidi may take any time over a message: for ever, if
/// the JACK server stops at the wrong moment.
class SystemOutput : public MidiConnection
{
public:
    explicit SystemOutput(const Target &target) { m_shared->client.emplace(target); }

    ~SystemOutput() override
    {
        if (!m_thread.joinable())
            return;
        std::unique_lock lock(m_shared->mutex);
        m_shared->closing = true;
        m_shared->changed.notify_all();
        // The thread first sends what is queued and closes its client, then reports itself
        // finished.
        const bool finished = m_shared->changed.wait_for(lock, kTimeToFinishSending,
                                                         [this] { return m_shared->finished; });
        // After a timeout this leaves a late thread nothing more to send, so it ends once it gets
        // free.
        m_shared->queue.clear();
        lock.unlock();
        if (finished)
            m_thread.join();
        else
            m_thread.detach();
    }

    bool open()
    {
        if (!m_shared->client->isUsable() || !m_shared->client->open("out"))
            return false;
        m_thread = std::thread([shared = m_shared] { run(*shared); });
        return true;
    }

    bool send(std::span<const quint8> message) override
    {
        const std::scoped_lock lock(m_shared->mutex);
        // The limit is compared before the message is added. With 1048575 bytes queued another
        // 16379 still go in, which makes 1064954 at most. Once lost is set nothing clears it, and
        // the port has to be opened anew.
        if (message.empty() || message.size() > kLongestMessage || m_shared->lost
            || m_shared->queuedBytes >= kQueueLimit || !m_shared->client->isUsable()) {
            return false;
        }
        m_shared->queue.emplace_back(message.begin(), message.end());
        m_shared->queuedBytes += message.size();
        m_shared->changed.notify_all();
        return true;
    }

private:
    /// The thread may outlive the connection.
    struct Shared
    {
        std::optional<Client<RtMidiOut>> client;
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::vector<quint8>> queue;
        std::size_t queuedBytes = 0;
        bool lost = false;
        bool closing = false;
        bool finished = false;
    };

    static std::optional<std::vector<quint8>> nextMessage(Shared &shared)
    {
        std::unique_lock lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.closing || !shared.queue.empty(); });
        // Closing alone does not end the thread: it gets nothing only once the queue is empty too.
        if (shared.queue.empty())
            return std::nullopt;
        std::vector<quint8> message = std::move(shared.queue.front());
        shared.queue.pop_front();
        shared.queuedBytes -= message.size();
        return message;
    }

    static void run(Shared &shared)
    {
        Client<RtMidiOut> &client = *shared.client;
        // Already due, so the first message looks for the peer. After a check at 0 ms, messages at
        // 40 and 90 ms go out without one, and a message at 120 ms checks again and sets the next
        // for 220 ms.
        auto nextCheck = std::chrono::steady_clock::now();
        while (const auto message = nextMessage(shared)) {
            // Neither system refuses a message for a port that has gone.
            bool present = client.isUsable();
            if (const auto now = std::chrono::steady_clock::now(); present && now >= nextCheck) {
                present = client.isPeerPresent();
                nextCheck = now + kPresenceCheckInterval;
            }
            if (present) {
                client->sendMessage(message->data(), message->size());
                std::this_thread::sleep_for(kGapBetweenMessages);
            } else {
                const std::scoped_lock lock(shared.mutex);
                // Messages queued behind this one are dropped too, and send() returns false from
                // now on.
                shared.lost = true;
                shared.queue.clear();
            }
        }

        // Closing, too, waits for a server that may have stopped.
        shared.client.reset();
        // Locked only after the client has closed, or the destructor could not give up while
        // closing hangs.
        const std::scoped_lock lock(shared.mutex);
        shared.finished = true;
        shared.changed.notify_all();
    }

    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::thread m_thread;
};

// Gives null when open() fails. The connection is then destroyed here, so its destructor must cope
// with one that never opened.
template<typename Connection, typename... Arguments>
std::unique_ptr<MidiConnection> openAs(Arguments &&...arguments)
{
    auto connection = std::make_unique<Connection>(std::forward<Arguments>(arguments)...);
    return connection->open() ? std::move(connection) : nullptr;
}

std::unique_ptr<MidiConnection> openPort(MidiDirection direction, const Target &target,
                                         MidiListener listener)
{
    return direction == MidiDirection::Input ? openAs<SystemInput>(target, std::move(listener))
                                             : openAs<SystemOutput>(target);
}

// With ALSA, "Synth:Port 1 20:0" becomes "Synth:Port 1". Only the shown name is cut: the target
// keeps the whole one, which opening compares with RtMidi's list.
QString lastingName(const Target &target)
{
    // ALSA appends "client:port", numbers that change from run to run.
    static const QRegularExpression address(QStringLiteral(R"( \d+:\d+$)"));
    QString name = QString::fromStdString(target.peer);
    return target.api == RtMidi::LINUX_ALSA ? name.remove(address) : name;
}

} // namespace

std::vector<MidiPort> systemMidiPorts(MidiDirection direction)
{
    std::vector<MidiPort> ports;
    for (const RtMidi::Api api : kSystems) {
        Target target{.api = api, .client = kClientName, .peer = {}};
        const std::vector<std::string> peers = direction == MidiDirection::Input
                                                   ? Client<RtMidiIn>(target).portNames()
                                                   : Client<RtMidiOut>(target).portNames();
        for (const std::string &peer : peers) {
            if (peer.empty() || peer.starts_with(kClientName))
                continue;
            target.peer = peer;
            // The port takes a copy of the target with this peer in it, so it can be opened long
            // after the loop has moved on.
            ports.push_back(
                {.name = lastingName(target), .open = [direction, target](MidiListener listener) {
                     return openPort(direction, target, std::move(listener));
                 }});
        }
    }
    return ports;
}

std::unique_ptr<MidiConnection> openVirtualMidiPort(MidiDirection direction, const QString &device,
                                                    const MidiListener &listener)
{
    // Each port is a client, and JACK would number the second client of a name.
    const QString client = device + (direction == MidiDirection::Input ? " in" : " out");
    for (const RtMidi::Api api : kSystems) {
        const Target target{.api = api, .client = client.toStdString(), .peer = {}};
        if (auto connection = openPort(direction, target, listener))
            return connection;
    }
    return nullptr;
}
