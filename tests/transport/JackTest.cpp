/*
 * Runs the transport against a real JACK server that the fixture starts, freezes and stops. A
 * virtual device named Echo sends back what it receives, so a message sent through a Connection
 * returns to that Connection's inbox. The server must run before the echo is plugged in, and the
 * echo must be listed before openEcho() can find it. Where ALSA's sequencer device exists, the
 * checks that need the echo to be on JACK are left out.
 */
#include "platform/midi/MidiDevice.h"
#include "tests/support/jack/JackServer.h"
#include "tests/transport/Connection.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kPatienceMs = 20'000;

class Jack : public testing::Test
{
protected:
    ~Jack() override { server.stop(); }

    void startServer()
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(QTest::qWaitFor([this] { return plugInEcho(); }, kPatienceMs));
    }

    bool plugInEcho()
    {
        // The callback goes through the atomic pointer because echo is not assigned until
        // createVirtual() has returned, and messages may come in on another thread.
        echo = MidiDevice::createVirtual("Echo", [this](std::span<const quint8> message) {
            return running.load()->send(message);
        });
        running = echo.get();
        return echo != nullptr;
    }

    /// The two systems name the ports a little differently.
    static void openEcho(const Connection &link)
    {
        for (const bool output : {false, true}) {
            // Entries read "number;name", so the semicolon ties the match to the start of the
            // name. Exactly one match is required in each direction.
            const QStringList ports = link.accessor->plugs(output).values().filter(";Echo");
            ASSERT_EQ(ports.size(), 1);
            const int number = portMapNumber(ports.first());
            ASSERT_TRUE(output ? link.transport->openOutput(number)
                               : link.transport->openInput(number));
        }
    }

    static bool sendingFails(const Connection &link)
    {
        // The loss of a port may take a while to be noticed, so this sends again and again, with
        // events processed in between, until a send fails.
        return QTest::qWaitFor([&] { return !link.send(exclusive(4096)); }, kPatienceMs);
    }

    static bool sendingFailsAtOnce(const Connection &link)
    {
        // No waiting and no event loop here: a send that blocked would hang the test, and one of
        // these 10,000 must be refused.
        for (int i = 0; i < 10'000; ++i) {
            if (!link.send(exclusive(4096)))
                return true;
        }
        return false;
    }

    JackServer server;
    std::atomic<MidiDevice *> running = nullptr;
    std::unique_ptr<MidiDevice> echo;
};

TEST_F(Jack, WithoutAServerListingIsQuietAndStartsNone)
{
    testing::internal::CaptureStderr();
    const Connection link;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // With ALSA present, the machine may have ports of its own, so the counts are checked only
    // without it.
    if (!QFile::exists("/dev/snd/seq")) {
        EXPECT_EQ(link.transport->numberOfInputs() + link.transport->numberOfOutputs(), 0);
        EXPECT_FALSE(plugInEcho());
    }
}

TEST_F(Jack, CarriesMessagesAndReportsPortsThatGo)
{
    ASSERT_NO_FATAL_FAILURE(startServer());
    {
        Connection link;
        ASSERT_NO_FATAL_FAILURE(openEcho(link));
        EXPECT_EQ(Connection().transport->numberOfInputs(), link.transport->numberOfInputs())
            << "our own ports are listed";

        QByteArrayList messages{exclusive(4096)};
        // Lengths run from 3 to 7 and fillers from 0 to 127, so neighbours differ and a swapped or
        // lost message shows. For i = 7 the message has 5 bytes, three of them 07.
        for (int i = 0; i < 3000; ++i)
            messages << exclusive(3 + i % 5, char(i % 128));
        for (const QByteArray &message : std::as_const(messages))
            ASSERT_TRUE(link.send(message));
        const QByteArrayList echoed = link.inbox.take(messages.size());
        EXPECT_EQ(echoed.size(), messages.size());
        EXPECT_TRUE(echoed == messages);

        echo.reset();
        EXPECT_TRUE(sendingFails(link));
    }

    // A virtual device prefers ALSA, which outlives the server.
    if (QFile::exists("/dev/snd/seq"))
        return;
    // The first echo was destroyed above, so the part with the frozen server needs a new one.
    ASSERT_TRUE(plugInEcho());
    const Connection link;
    ASSERT_NO_FATAL_FAILURE(openEcho(link));

    // A frozen server leaves RtMidi stuck in sending and in closing. Nothing else may wait for it.
    kill(pid_t(server.processId()), SIGSTOP);
    EXPECT_TRUE(sendingFailsAtOnce(link));
    EXPECT_EQ(link.transport->closeOutput(), 0);
    EXPECT_EQ(link.transport->closeInput(), 0);
    kill(pid_t(server.processId()), SIGCONT);

    // The server runs again, and the ports closed while it was frozen must open once more before
    // its end is tested.
    ASSERT_NO_FATAL_FAILURE(openEcho(link));
    server.stop();
    EXPECT_TRUE(sendingFails(link));
    EXPECT_EQ(Connection().transport->numberOfOutputs(), 0);
}

} // namespace
