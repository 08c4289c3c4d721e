/*
 * Supplies the transport tests with exclusive messages and with a transport whose reader keeps
 * what it gets. Messages pass from the transport through read() into a locked list, which take()
 * empties on the test's thread. Ports are looked up by name and opened by number; a Connection
 * registers its inbox but opens no port itself.
 */
#pragma once

#include "platform/ComPtr.h"
#include "tests/support/Printers.h" // IWYU pragma: export
#include "transport/TMIDITransport.h"
#include "transport/WinIMIDIPortAccessor.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

inline QByteArray exclusive(qsizetype length, char filler = 1)
{
    // The length counts both framing bytes and must be at least 2: exclusive(3) is f0 01 f7.
    return hex("f0") + QByteArray(length - 2, filler) + hex("f7");
}

/// Collects messages from any thread.
class Inbox final : public TMIDIReaderRefConInterface
{
public:
    int read(int length, const void *data, bool, bool) override
    {
        // Called before the lock is taken and the message stored, so a handler may block or use
        // this inbox without a deadlock. Once take() returns a message, its handler has finished.
        if (onMessage)
            onMessage();
        const std::scoped_lock lock(m_mutex);
        m_messages.emplace_back(static_cast<const char *>(data), length);
        m_arrived.notify_all();
        return length;
    }

    /// Waits for `count` messages, and takes all that are there.
    QByteArrayList take(qsizetype count)
    {
        std::unique_lock lock(m_mutex);
        // A count of 0 returns at once with what is there. After 20 seconds the list is handed
        // over even if it is short or empty.
        m_arrived.wait_for(lock, std::chrono::seconds(20),
                           [&] { return m_messages.size() >= count; });
        return std::exchange(m_messages, {});
    }

    std::function<void()> onMessage;

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    QByteArrayList m_messages;
};

/// A transport on the ports that are there now, with one reader.
struct Connection
{
    Connection() { transport->registerMIDIobserver(&inbox); }

    int input(const QString &name) const
    {
        return transport->getInpDescriptorPort(
            accessor->portIdentity(name + kInputPortSuffix, false));
    }

    int output(const QString &name) const
    {
        return transport->getOutDescriptorPort(
            accessor->portIdentity(name + kOutputPortSuffix, true));
    }

    bool send(const QByteArray &message) const
    {
        return transport->outputData(int(message.size()), message.constData());
    }

    // Destruction runs from the bottom up: the reference to the transport is dropped before the
    // accessor and the inbox that it uses.
    Inbox inbox;
    std::unique_ptr<IMIDIPortAccessor, TPortAccessorReleaser> accessor{
        MIDIPortAccessor("Test", "ports")};
    ComPtr<TMIDITransport> transport =
        ComPtr<TMIDITransport>::adopt(&MIDITransportInstance(accessor.get()));
};
