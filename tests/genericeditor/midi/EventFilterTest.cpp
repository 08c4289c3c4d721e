/*
 * Checks the path of incoming MIDI events from the host's queue through the filter and its ring to
 * a model that records each body. The fixture wires a filter, a proxy for one input port and the
 * model together; offer() plays the host, and received() waits for arrivals. The tests hold the
 * model's lock to keep events queued, which shows that the filter neither waits for the model nor
 * delivers what was dropped. The ring itself is tested alone at the end.
 */
#include "genericeditor/midi/CompIMPEventFilter.h"
#include "genericeditor/midi/MPEventBuffer.h"
#include "genericeditor/midi/TInputOutput.h"
#include "memapi/TMemLock.h"
#include "tests/support/Printers.h"
#include "tests/support/bridge/BridgeRig.h"
#include "tests/support/bridge/ListeningModel.h"

#include <gtest/gtest.h>

#include <QSemaphore>

#include <thread>

// That every payload is freed exactly once is checked by AddressSanitizer.

namespace {

constexpr int kInput = 2;
constexpr int kPatienceMs = 4000;

// Splits the number into two 7-bit halves, since bytes from 0x80 up are not valid data. 2000
// becomes 15 and 80, as 15 * 128 + 80 = 2000, followed by the end byte.
QByteArray numberedBody(int number)
{
    return QByteArray(1, char(number >> 7)) + char(number & 0x7F) + char(kSysExEnd);
}

class EventFilter : public testing::Test
{
protected:
    EventFilter()
    {
        m_rig.model = m_model.get();
        m_model->listener = [this](const QByteArray &body) {
            m_received.append(body);
            m_arrivals.release();
        };
        // The null second id leaves the proxy without an output port.
        const QUuid ids[] = {BridgeRig::portId(kInput), {}};
        m_proxy->setMemAPI(m_model.get());
        m_proxy->setPorts(ids, 0);
        m_filter->setProxies({nullptr, m_proxy.get()});
        m_filter->setEnabled(true);
    }

    HRESULT offer(EventQueue &events, quint8 flags = kMPMidiInputFlag)
    {
        const TMPFilterContext context{.flags = flags};
        return m_filter->filterEvents(&events, &context);
    }

    void offer(const QByteArray &body)
    {
        EventQueue events;
        events.add(kInput, body);
        offer(events);
    }

    /// Everything that has reached the model once that many more messages have.
    QByteArrayList received(int count)
    {
        // Counts new arrivals only, while the list returned holds everything since the test began.
        // The lock keeps the listener from appending during the copy.
        EXPECT_TRUE(m_arrivals.tryAcquire(count, kPatienceMs));
        const TMemLock lock(m_model.get());
        return m_received;
    }

    // Members are destroyed from the last to the first, so the filter and the model go before the
    // list and the semaphore that the listener uses.
    QByteArrayList m_received;
    QSemaphore m_arrivals;
    const ComPtr<ListeningModel> m_model = makeCom<ListeningModel>();
    BridgeRig m_rig;
    std::unique_ptr<TInputOutput> m_proxy = std::make_unique<TInputOutput>(m_rig, &m_rig, 0);
    const ComPtr<CompIMPEventFilter> m_filter = makeCom<CompIMPEventFilter>(m_rig);
};

TEST_F(EventFilter, DeliversOnlyWholeBodiesFromItsOwnPort)
{
    EventQueue events;
    // Only the first body is whole. The others hold a byte above 7f, lack the end byte, begin with
    // the start byte f0, or are empty.
    for (const char *body : {"7f01f7", "7f81f7", "7f0102", "f07f01f7", ""})
        events.add(kInput, QByteArray::fromHex(body));
    events.add(kInput + 1, QByteArray::fromHex("01f7"));
    events.add(kInput, QByteArray::fromHex("02f7"), kMPMidiData | 0x20000);
    events.add(kInput, QByteArray::fromHex("f7"));

    EXPECT_EQ(offer(events), S_OK);
    // Refused events are taken off the queue too, though just two of the eight reach the model.
    EXPECT_EQ(events.left(), 0);
    EXPECT_EQ(received(2),
              QByteArrayList({QByteArray::fromHex("7f01f7"), QByteArray::fromHex("f7")}));
}

TEST_F(EventFilter, TakesNothingUnlessItIsReadyAndAsked)
{
    EventQueue events;
    events.add(kInput, numberedBody(0));

    // Every bit but the input flag is set, so this call doesn't ask for input.
    EXPECT_EQ(offer(events, 0xFF & ~kMPMidiInputFlag), S_OK);
    EXPECT_EQ(m_filter->filterEvents(&events, nullptr), S_OK);
    m_rig.model = nullptr;
    EXPECT_EQ(offer(events), E_FAIL);
    m_rig.model = m_model.get();
    m_filter->setEnabled(false);
    EXPECT_EQ(offer(events), S_OK);
    m_filter->setEnabled(true);
    m_filter->setProxies({});
    EXPECT_EQ(offer(events), S_OK);
    EXPECT_EQ(events.left(), 1);
}

TEST_F(EventFilter, NeverWaitsForTheModelAndKeepsTheOldestWhenFull)
{
    QByteArrayList expected;
    EventQueue events;
    for (int i = 0; i < CompIMPEventFilter::kRingCapacity; ++i)
        events.add(kInput, expected.emplace_back(numberedBody(i)));
    // One more than the ring holds, so this newest event is the one to be lost.
    events.add(kInput, numberedBody(2000));
    {
        // This thread holds the model while another offers the events. If the filter waited for
        // the lock, the join would never return.
        const TMemLock busy(m_model.get());
        std::jthread([&] { offer(events); }).join();
    }
    received(CompIMPEventFilter::kRingCapacity);

    // The dropped 2000 is missing from the expected list, while 3000 shows that the ring takes
    // events again once it has drained.
    offer(expected.emplace_back(numberedBody(3000)));
    EXPECT_EQ(received(1), expected);
}

TEST_F(EventFilter, NoEventWaitsForALaterOne)
{
    // Each is offered just as the drain of the one before it ends.
    for (int i = 0; i < 3000; ++i) {
        offer(numberedBody(i));
        ASSERT_TRUE(m_arrivals.tryAcquire(1, kPatienceMs)) << i;
    }
}

TEST_F(EventFilter, DisablingDropsWhatIsQueuedAndWhatIsInHand)
{
    EventQueue events;
    for (int i = 0; i < 3; ++i)
        events.add(kInput, numberedBody(i));
    // Of three events, the first fetch leaves two and the filter stays enabled. The second leaves
    // one and disables it with that event in hand, so the third is not fetched.
    events.onFetch = [&] { m_filter->setEnabled(events.left() > 1); };
    {
        // Holding the model keeps the first event queued, so that disabling has something to drop.
        const TMemLock busy(m_model.get());
        offer(events);
    }
    EXPECT_EQ(events.left(), 1);

    m_filter->setEnabled(true);
    offer(numberedBody(9));
    EXPECT_EQ(received(1), QByteArrayList{numberedBody(9)});
}

TEST_F(EventFilter, CanBeTakenDownWhileEventsPourIn)
{
    const std::jthread host([this](const std::stop_token &stop) {
        while (!stop.stop_requested())
            offer(numberedBody(1));
    });
    // Waits until events are truly flowing, so that the steps below meet a busy filter.
    received(100);

    // The filter has to let go of the proxy before it is destroyed. The host thread keeps offering
    // throughout and is stopped and joined only when the test ends.
    m_filter->setProxies({});
    m_proxy.reset();
    m_filter->stop();
}

TEST(EventBuffer, HoldsAtLeastSixteenInOrderAcrossItsEnd)
{
    MPEventBuffer ring(4);
    // One push and pop move the start along by one, so the sixteen events that follow run across
    // the end of the storage.
    ring.push({.type = 2});
    ring.pop();
    // Asked for 4, the ring still holds 16. The seventeenth push finds it full and is dropped, so
    // the pop after port 16 gives kMPNoEvent.
    for (int port = 1; port <= 17; ++port)
        ring.push({.type = 2, .port = port});
    for (int port = 1; port <= 16; ++port)
        EXPECT_EQ(int(ring.pop().port), port);
    EXPECT_EQ(quint32(ring.pop().type), kMPNoEvent);
}

} // namespace
