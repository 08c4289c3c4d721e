/*
 * Talks to the simulated console in encoded messages and checks how it tracks an editor, packs
 * meter frames and takes a recall. say() passes a message straight in, and decoded answers collect
 * in a list that last() and count() search. Meter frames come by timer, so tests wait for them in
 * the event loop, while the answers to a greeting or a block are read directly after say().
 */
#include "simulator/SimulatedConsole.h"
#include "console/link/Protocol.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Console;
using namespace Console::Protocol;

namespace {

constexpr int kPatienceMs = 10'000;

/// Speaks to a console as an editor would, and keeps what it answers.
class Desk : public testing::Test
{
protected:
    Desk()
    {
        QObject::connect(&console, &SimulatedConsole::sent, &console,
                         [this](const QByteArray &bytes) {
                             // Bytes that do not decode are left out and so never count as an
                             // answer.
                             if (std::optional<Message> message = decode(bytes))
                                 answers.push_back(std::move(message->body));
                         });
    }

    void say(Body body) { console.receive(encode({.body = std::move(body)})); }

    // Searches from the newest answer back and gives null if none is of this kind. The pointer
    // leads into the list, so it may dangle once another answer arrives.
    template<typename Kind>
    const Kind *last() const
    {
        for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
            if (const auto *kind = std::get_if<Kind>(&*answer))
                return kind;
        }
        return nullptr;
    }

    // Counts from the start of the test, as the list is never emptied. Callers compare with an
    // earlier count to notice new answers.
    template<typename Kind>
    int count() const
    {
        return int(std::ranges::count_if(
            answers, [](const Body &answer) { return std::holds_alternative<Kind>(answer); }));
    }

    const ParameterMap &map = ParameterMap::instance();
    std::vector<Body> answers;
    // Declared last and so destroyed first, as its signal writes to the list above.
    SimulatedConsole console;
};

TEST_F(Desk, ForgetsAnEditorThatStopsCallingAndGreetsItAsNewWhenItCallsAgain)
{
    const Address meter = map.at("kMeterMixRaw/kMeterOutPreEQ");
    QElapsedTimer sinceHello;
    // Started before the greeting, so that the measured silence is not shorter than the real one.
    sinceHello.start();
    say(Hello{.isNew = true, .streams = {meter}});
    ASSERT_EQ(last<Presence>()->versions.size(), 12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count<Readings>() > 0; }, kPatienceMs));

    // The editor falls silent: the frames stop, but only once it has missed several calls.
    int frames = 0;
    qint64 lastFrameMs = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (count<Readings>() > frames) {
                frames = count<Readings>();
                lastFrameMs = sinceHello.elapsed();
            }
            // The stream counts as stopped after a full second without a new frame. Each frame
            // moves that limit on: one seen at 3000 ms puts the end beyond 4000 ms.
            return sinceHello.elapsed() > lastFrameMs + 1000;
        },
        kPatienceMs));
    // The last frame must not come before the allowed silence has passed, or the console gave up
    // too early.
    EXPECT_GE(lastFrameMs, (kHelloInterval * kSilentIntervals).count());

    // Its next call need not say that it is new.
    say(Hello{.isNew = false, .streams = {meter}});
    EXPECT_EQ(last<Presence>()->versions.size(), 12);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count<Readings>() > frames; }, kPatienceMs));
}

TEST_F(Desk, SendsEachFrameAsOneMessageForEachElement)
{
    const std::vector<Address> streams = {map.at("kMeterInputRaw/kMeterInPreFader"),
                                          map.at("kMeterInputRaw/kMeterInPostOn"),
                                          map.at("kMeterMixRaw/kMeterOutPreEQ")};
    say(Hello{.isNew = true, .streams = streams});
    // Two of the three streams share an element, so a frame is two messages, and four messages
    // cover two frames.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count<Readings>() >= 4; }, kPatienceMs));

    // Pointers into the list are fine here because no events run from this point on, so it cannot
    // grow.
    std::vector<const Readings *> frames;
    for (const Body &answer : answers) {
        if (const auto *readings = std::get_if<Readings>(&answer))
            frames.push_back(readings);
    }
    for (const Readings *readings : frames) {
        const bool isInput = readings->element == streams[0].element;
        // The input element carries both of its streams as two rows of one message, and the mix
        // element has a single row.
        ASSERT_EQ(readings->rows.size(), isInput ? 2U : 1U);
        for (const Readings::Row &row : readings->rows)
            EXPECT_EQ(std::ssize(row.channels), map.channelCount(readings->element));
    }
    // A second message for the same element would mean that a frame was split by stream.
    EXPECT_NE(frames[0]->element, frames[1]->element);
}

TEST_F(Desk, TakesARecallOnlyWhenItIsWholeAndInOrder)
{
    say(Hello{.isNew = true});
    const Address fader = map.at("kMixFader/kFader", 3);
    const int before = console.state().value(fader);

    ConsoleState session;
    Changes ignored;
    // Makes the session differ from the console in a known place, so that a recall can be told
    // from none.
    ASSERT_TRUE(session.write(fader, before + 1, ignored));
    // Cuts the session anew under the given transfer number, sends the blocks in the given order
    // and returns the verdict of the last receipt.
    const auto send = [&](int transfer, const std::vector<int> &order) {
        const std::vector<Block> blocks = cutIntoBlocks(transfer, session.keptValues());
        for (const int number : order)
            say(blocks.at(number));
        return last<BlockReceipt>()->accepted;
    };
    const int lastBlock = int(cutIntoBlocks(0, session.keptValues()).size()) - 1;
    // With a last block of 3, skipping becomes 0, 2, 3 and lacks block 1. Repeating becomes 0, 0,
    // 1, 0, 1, 2, 1, 2, 3, 2, 3, so blocks come again both directly and after their successor.
    std::vector<int> skipping = {0};
    std::vector<int> repeating = {0, 0};
    for (int number = 2; number <= lastBlock; ++number)
        skipping.push_back(number);
    for (int number = 1; number <= lastBlock; ++number)
        repeating.insert(repeating.end(), {number, number - 1, number});

    EXPECT_FALSE(send(1, skipping));
    // A refused recall must leave no trace, not even of the blocks that came before the gap.
    EXPECT_EQ(console.state().value(fader), before);
    // A block sent again, because its receipt was lost, is taken once.
    EXPECT_TRUE(send(2, repeating));
    EXPECT_EQ(console.state().keptValues(), session.keptValues());
}

} // namespace
