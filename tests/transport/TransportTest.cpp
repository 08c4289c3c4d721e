/*
 * Tests the transport against an in-process device named Desk, without any system ports. Input
 * goes from arrive() through the device and the transport's reassembly to link.inbox; output goes
 * from link.send() to deskInbox. Handlers set as onMessage run inside a delivery, which lets the
 * tests block, close, terminate or release the transport at that very moment. They are put in
 * place while the input is closed.
 */
#include "platform/midi/MidiDevice.h"
#include "tests/transport/Connection.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

class Transport : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(transport->openInput(link.input("Desk")));
        ASSERT_TRUE(transport->openOutput(link.output("Desk")));
    }

    void arrive(const QByteArray &piece)
    {
        const std::span bytes(reinterpret_cast<const quint8 *>(piece.constData()), piece.size());
        // Repeats a refused piece until it is accepted, so nothing is lost on this side. A device
        // that went on refusing would hang the test.
        while (!desk->send(bytes))
            std::this_thread::yield();
    }

    /// What the reader gets for these pieces. A good message after them must arrive unharmed.
    QByteArrayList receivedFor(const QByteArrayList &pieces)
    {
        // The marker shows when everything before it has been handled, so the tests need no fixed
        // delay. Its f0 also ends any message left unfinished by the pieces.
        const QByteArray marker = hex("f07e7ef7");
        for (const QByteArray &piece : pieces)
            arrive(piece);
        arrive(marker);

        QByteArrayList messages;
        while (!messages.endsWith(marker)) {
            const QByteArrayList more = link.inbox.take(1);
            // An empty list means that take() ran into its time limit.
            if (more.isEmpty())
                return {"the good message was lost"};
            messages += more;
        }
        return messages.first(messages.size() - 1);
    }

    std::atomic<bool> deskTakes = true;
    Inbox deskInbox;
    Inbox secondReader;
    // Created before link, so that the port exists when the transport is made, and destroyed after
    // it. The callback's result decides whether a send succeeds; while deskTakes is false, nothing
    // is recorded.
    std::unique_ptr<MidiDevice> desk =
        MidiDevice::createInProcess("Desk", [this](std::span<const quint8> message) {
            return deskTakes && deskInbox.read(int(message.size()), message.data(), true, false);
        });
    Connection link;
    TMIDITransport *transport = link.transport.get();
};

TEST_F(Transport, NamesAndNumbersItsPorts)
{
    const QUuid input = transport->getInpPortDescriptor(1);
    const QUuid output = transport->getOutPortDescriptor(1);
    EXPECT_EQ(link.accessor->portName(input), "1;Desk<[Inp]>");
    EXPECT_EQ(transport->friendlyName(input), "Desk");
    EXPECT_EQ(transport->friendlyName(output), "Desk");
    // An input's identity is not an output, which gives port number 0.
    EXPECT_EQ(transport->getOutDescriptorPort(input), 0);
    EXPECT_TRUE(transport->getInpPortDescriptor(transport->numberOfInputs() + 1).isNull());

    const QUuid unknown = QUuid::createUuid();
    EXPECT_EQ(transport->friendlyName(unknown), unknown.toString());
}

TEST(MessageLength, FollowsTheStatus)
{
    // Both ends of some channel ranges are covered, such as 0xDF and 0xEF. For 0xF0 the status
    // cannot tell the length, and the answer is 1.
    const std::pair<quint8, int> cases[] = {{0x7F, 1}, {0x90, 3}, {0xC5, 2}, {0xDF, 2}, {0xEF, 3},
                                            {0xF0, 1}, {0xF1, 1}, {0xF2, 3}, {0xF3, 2}, {0xFF, 1}};
    for (const auto &[status, length] : cases)
        EXPECT_EQ(TMIDITransport::midi_msg_length(status), length) << int(status);
}

TEST_F(Transport, DeliversWholeMessagesOnly)
{
    // A bar separates pieces or messages, and empty parts are skipped, so "" stands for no message
    // at all.
    const auto split = [](const char *text) {
        QByteArrayList pieces;
        for (const QByteArray &piece : QByteArray(text).split('|')) {
            if (!piece.isEmpty())
                pieces << QByteArray::fromHex(piece);
        }
        return pieces;
    };
    // Channel messages reach the reader filled up with zeros to four bytes: c5 01 becomes c5 01 00
    // 00. In "no end", each new f0 discards the unfinished message before it, f0 04 is completed
    // by the next piece, and the marker discards f0 05.
    const struct
    {
        const char *what, *pieces, *messages;
    } cases[] = {
        {"in one piece", "f0 01 02 f7", "f0 01 02 f7"},
        {"in pieces", "f0|01|02|f7", "f0 01 02 f7"},
        {"two in one piece", "f0 01 f7 f0 02|f7", "f0 01 f7|f0 02 f7"},
        {"channel messages", "90 40 7f|c5 01", "90 40 7f 00|c5 01 00 00"},
        {"a channel message between", "f0 01|90 40 7f|02 f7", "90 40 7f 00|f0 01 02 f7"},
        {"system messages between", "f0 01|f8|fe|f1 10|02 f7", "f0 01 02 f7"},
        {"real time inside", "f0 01 f8 02|fe 03 f7", "f0 01 02 03 f7"},
        {"no start", "01 02 f7|f7|03", ""},
        {"no end", "f0 01|f0 02 f7|f0 03 f0 04|f7|f0 05", "f0 02 f7|f0 04 f7"},
    };
    transport->closeInput();
    // The inbox is registered already. The exact lists below would show doubles if a second
    // registration counted.
    transport->registerMIDIobserver(&link.inbox);
    transport->openInput(1);
    for (const auto &each : cases)
        EXPECT_EQ(receivedFor(split(each.pieces)), split(each.messages)) << each.what;
}

TEST_F(Transport, ReassemblesLongMessagesUpToItsLimit)
{
    const QByteArrayList good{exclusive(6000), exclusive(TMIDITransport::kLongestMessage)};
    // The message that is one byte too long vanishes as a whole, and the one after it still
    // arrives at full length.
    EXPECT_TRUE(receivedFor({good[0], exclusive(TMIDITransport::kLongestMessage + 1), good[1]})
                == good);
}

TEST_F(Transport, AFloodOfShortMessagesCostsNoPieceOfALongOne)
{
    std::promise<void> resume;
    transport->closeInput();
    // The first message holds up the reader until resume is set; later waits return at once. The
    // future is shared because std::function needs a callable that can be copied.
    link.inbox.onMessage = [resumed = resume.get_future().share()] { resumed.wait(); };
    transport->openInput(1);

    // This short message occupies the reader, so the flood and the long message arrive while
    // nothing is being taken.
    arrive(hex("f0 f7"));
    arrive(QByteArray(100'000, char(0xF8)));
    arrive(exclusive(300'000));
    resume.set_value();
    EXPECT_TRUE(receivedFor({}) == (QByteArrayList{hex("f0 f7"), exclusive(300'000)}));
}

TEST_F(Transport, SendsWhatFitsABuffer)
{
    const QByteArrayList good{hex("90 40 7f"), hex("c5 01"), hex("f8"), hex("f1 10"),
                              exclusive(4096)};
    for (const QByteArray &message : good)
        EXPECT_TRUE(link.send(message));
    EXPECT_FALSE(link.send(exclusive(4097)));
    EXPECT_FALSE(link.send({}));
    // Taken without waiting: a message has reached the desk by the time send() returns, and the
    // refused ones have left no trace.
    EXPECT_EQ(deskInbox.take(0), good);
}

TEST_F(Transport, ReportsFailedSendsAndRecovers)
{
    deskTakes = false;
    // Repeated failures must not use anything up, since the first send after them has to succeed.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(link.send(exclusive(5)));
    EXPECT_FALSE(link.send(hex("90 40 7f")));
    deskTakes = true;
    EXPECT_TRUE(link.send(exclusive(5)));

    desk.reset();
    EXPECT_FALSE(link.send(exclusive(5)));
    EXPECT_EQ(transport->openInput(1), nullptr);
    EXPECT_EQ(transport->openOutput(1), nullptr);
}

TEST_F(Transport, OpensAndClosesByNumber)
{
    EXPECT_EQ(transport->openInput(0), nullptr);
    // With an output open, 0 yields a non-null result; after closeOutput() the same call yields
    // null.
    EXPECT_NE(transport->openOutput(0), nullptr);
    EXPECT_NE(transport->openInput(1), nullptr);
    EXPECT_EQ(receivedFor({exclusive(3)}), QByteArrayList{exclusive(3)});

    EXPECT_EQ(transport->closeOutput(), 0);
    EXPECT_EQ(transport->closeOutput(), -1);
    EXPECT_EQ(transport->openOutput(0), nullptr);
    EXPECT_FALSE(link.send(exclusive(3)));
    EXPECT_EQ(transport->openInput(1000), nullptr);
    // The failed openInput(1000) has already closed input 1, so nothing is left to close.
    EXPECT_EQ(transport->closeInput(), -1);
}

// Holds the first reader inside a message until the test's thread has begun to close, then sends
// and closes from within the reader. The outer close must wait for that reader and return 0, while
// the inner one returns -1.
TEST_F(Transport, AReaderMayCallBackWhileAnotherThreadClosesAndNothingIsLeftOver)
{
    std::promise<void> reading;
    transport->closeInput();
    transport->registerMIDIobserver(&secondReader);
    link.inbox.onMessage = [&] {
        reading.set_value();
        // Nothing public shows that the close has begun.
        struct Probe : TMIDITransport
        {
            using TMIDITransport::isInputClosing;
        };
        // The using declaration makes the member accessible, but the pointer still has the type of
        // the base class, so it can be applied to a plain TMIDITransport.
        while (!(transport->*&Probe::isInputClosing)())
            std::this_thread::yield();
        EXPECT_TRUE(link.send(exclusive(5)));
        EXPECT_EQ(transport->closeInput(), -1);
    };
    transport->openInput(1);

    arrive(hex("f0 01 f7 f0 02 f7 f0 03"));
    reading.get_future().wait();
    EXPECT_EQ(transport->closeInput(), 0);
    // The message in progress is completed for the first reader only. The second reader and f0 02
    // f7 are skipped.
    EXPECT_EQ(link.inbox.take(0), QByteArrayList{hex("f0 01 f7")});
    EXPECT_TRUE(secondReader.take(0).isEmpty());

    // Another call of the old handler would set the promise twice, which throws.
    link.inbox.onMessage = nullptr;
    transport->openInput(1);
    // The f0 03 from before the close must not join up with this end.
    EXPECT_TRUE(receivedFor({hex("04 f7")}).isEmpty());
}

TEST_F(Transport, AReaderMayCloseTheInput)
{
    transport->closeInput();
    link.inbox.onMessage = [this] { EXPECT_EQ(transport->closeInput(), 0); };
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(transport->openInput(1));
        arrive(hex("f0 01 f7 f0 02 f7"));
        // The handler closes before the message is stored, so the input is closed once take()
        // returns. A wrongly delivered second message would show up in one of the later rounds.
        EXPECT_EQ(link.inbox.take(1), QByteArrayList{hex("f0 01 f7")});
    }
}

TEST_F(Transport, ClosingDropsAnUnfinishedMessage)
{
    arrive(hex("f0 01"));
    arrive(hex("90 40 7f"));
    // The channel message serves as a signal: when it is here, f0 01 has been taken in. Opening
    // the input again then discards that start.
    link.inbox.take(1);
    transport->openInput(1);
    EXPECT_TRUE(receivedFor({hex("02 f7")}).isEmpty());
}

TEST_F(Transport, TerminationStopsDeliveryBetweenTwoReaders)
{
    transport->closeInput();
    transport->registerMIDIobserver(&secondReader);
    transport->doEvent(exclusive(3));
    // The inbox is served first and stores message 4 after terminate() has returned. The second
    // reader no longer gets it, and message 5 reaches neither.
    link.inbox.onMessage = [this] { transport->terminate(); };
    transport->doEvent(exclusive(4));
    transport->doEvent(exclusive(5));
    EXPECT_EQ(link.inbox.take(0), (QByteArrayList{exclusive(3), exclusive(4)}));
    EXPECT_EQ(secondReader.take(0), QByteArrayList{exclusive(3)});
}

TEST_F(Transport, AReaderMayDropTheLastReference)
{
    // Turns null when the transport is destroyed, which may happen some time after the reader has
    // dropped the reference. The raw pointer in the fixture must not be used after that.
    const QPointer alive = transport;
    transport->closeInput();
    link.inbox.onMessage = [this] { link.transport.reset(); };
    transport->openInput(1);
    arrive(hex("f0 01 f7 f0 02 f7"));
    EXPECT_EQ(link.inbox.take(1).size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
    EXPECT_TRUE(link.inbox.take(0).isEmpty());
}

} // namespace
