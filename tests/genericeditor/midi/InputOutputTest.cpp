/*
 * Drives the MIDI port proxy against a rig that plays the host, and checks which port calls, event
 * records and results come of it. The fixture joins the proxy to a model, assign() sets both ports
 * and hands back the calls the rig recorded meanwhile, and write() sends one message through the
 * proxy. A proxy reads the host's port lists in the background once it is made, so a test that
 * changes what the rig does for a listing lets that finish first.
 */
#include "genericeditor/midi/TInputOutput.h"
#include "tests/support/Printers.h"
#include "tests/support/bridge/BridgeRig.h"
#include "tests/support/bridge/ListeningModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <semaphore>

namespace {

class InputOutput : public testing::Test
{
protected:
    InputOutput() { m_proxy->setMemAPI(m_model.get()); }

    /// What the host is asked to do for it.
    QString assign(int input, int output)
    {
        const QUuid ids[] = {BridgeRig::portId(input), BridgeRig::portId(output)};
        m_proxy->setPorts(ids, 0);
        // Taking the record empties it, so each expectation sees the calls of its own assignment
        // alone, and "" means that the host was asked for nothing.
        return std::exchange(m_rig.portCalls, {}).join(", ");
    }

    /// Before the test changes what the host offers, which the fixture's proxy may still be
    /// reading.
    void awaitFirstLists() { m_proxy->portId(eMidiInput); }

    bool write(const QByteArray &message)
    {
        return m_proxy->write(int(message.size()), message.constData());
    }

    // Six bytes, of which five, 7d to f7, are posted: the leading f0 is left out.
    const QByteArray m_message = QByteArray::fromHex("f07d010203f7");
    const ComPtr<ListeningModel> m_model = makeCom<ListeningModel>();
    BridgeRig m_rig;
    // Declared last, so it is made after the rig it refers to and destroyed before it.
    std::unique_ptr<TInputOutput> m_proxy = std::make_unique<TInputOutput>(m_rig, &m_rig, 0);
};

TEST_F(InputOutput, OpensReassignsAndClosesOnlyWhatChanges)
{
    EXPECT_EQ(assign(1, 3), "open 3, open 1");
    EXPECT_EQ(assign(1, 3), "");
    EXPECT_EQ(assign(2, 3), "reassign 2");
    // Port 1 is listed as an input, so as an output it closes 3 and opens nothing.
    EXPECT_EQ(assign(2, 1), "close 3") << "an input is no output";
    EXPECT_EQ(assign(2, 9), "");
    EXPECT_EQ(assign(2, 4), "open 4");

    m_proxy.release()->Release();
    EXPECT_EQ(m_rig.portCalls.join(", "), "close 4, close 2");
    EXPECT_EQ(m_rig.references, 0);
}

TEST_F(InputOutput, ReadsTheFirstListsWhileTheStartGoesOn)
{
    awaitFirstLists();
    std::counting_semaphore<2> hostAnswers(0);
    std::atomic<int> answers = 0;
    // Bounded, so that a proxy that waits for the host as it is made fails instead of hanging.
    m_rig.onListing = [&] {
        hostAnswers.try_acquire_for(std::chrono::seconds(10));
        ++answers;
    };

    TInputOutput proxy(m_rig, &m_rig, 0);
    EXPECT_EQ(answers.load(), 0) << "made before the host has answered";

    hostAnswers.release(2);
    EXPECT_EQ(proxy.numberOfPlugs(true), 2) << "the accessor waits for the lists";
    EXPECT_EQ(answers.load(), 2);
    // The callback refers to locals of this test, while the rig outlives them.
    m_rig.onListing = nullptr;
}

TEST_F(InputOutput, TriesAgainAfterAFailedOpeningOrReassignment)
{
    m_rig.answer = E_FAIL;
    EXPECT_EQ(assign(1, 0), "open 1");
    m_rig.answer = S_OK;
    EXPECT_EQ(assign(1, 0), "open 1");
    m_rig.answer = E_FAIL;
    EXPECT_EQ(assign(2, 0), "reassign 2");
    m_rig.answer = S_OK;
    // After the failed reassignment the input counts as closed, hence an opening rather than a
    // second reassignment.
    EXPECT_EQ(assign(2, 0), "open 2");
}

TEST_F(InputOutput, RemembersAPortUntilTheHostListsIt)
{
    EXPECT_EQ(assign(0, 7), "");
    EXPECT_EQ(m_proxy->portId(eMidiOutput), BridgeRig::portId(7));
    EXPECT_TRUE(m_proxy->portId(2).isNull());

    m_rig.ports[eMidiOutput] = {7};
    m_proxy->enumerateHostPorts();
    EXPECT_FALSE(write(m_message)) << "listing the ports assigns none";
    EXPECT_EQ(assign(0, 7), "open 7");
    EXPECT_TRUE(write(m_message));
    EXPECT_EQ(m_proxy->numberOfPlugs(true), 1);
}

TEST_F(InputOutput, FollowsTheListWhenTheHostHasNoPortControl)
{
    awaitFirstLists();
    m_rig.offersPortControl = false;
    m_proxy = std::make_unique<TInputOutput>(m_rig, &m_rig, 0);
    m_proxy->setMemAPI(m_model.get());
    EXPECT_EQ(assign(1, 3), "");
    EXPECT_TRUE(write(m_message));
}

TEST_F(InputOutput, NamesPortsByNumberAndName)
{
    EXPECT_EQ(m_proxy->portName(BridgeRig::portId(4)), "4;Port 4");
    EXPECT_EQ(m_proxy->portName({}), "<unknown port name>");
    EXPECT_EQ(m_proxy->portIdentity("4;Port 4", true), BridgeRig::portId(4));
    EXPECT_TRUE(m_proxy->portIdentity("4;Port 4", false).isNull());
    EXPECT_TRUE(m_proxy->portIdentity("Port 4", true).isNull());
}

TEST_F(InputOutput, PostsTheBodyOfAMessageAndNumbersEveryRecord)
{
    assign(1, 4);
    // S_FALSE counts as a failure, yet the refused record has used up a number: the next one
    // carries its sequence plus one.
    m_rig.answer = S_FALSE;
    EXPECT_FALSE(write(m_message));
    m_rig.answer = S_OK;
    EXPECT_TRUE(write(m_message));

    ASSERT_EQ(m_rig.posted.size(), 2);
    const TMPEventRecord expected{.type = 0x10000,
                                  .port = 4,
                                  .sequence = m_rig.posted[0].sequence + 1,
                                  .posted = 1,
                                  .length = 5,
                                  .payload =
                                      reinterpret_cast<const quint8 *>(m_message.constData()) + 1};
    // Comparing raw bytes also demands zero in fields not named above, and a payload that points
    // into m_message itself instead of a copy.
    EXPECT_EQ(std::memcmp(&m_rig.posted[1], &expected, sizeof expected), 0);
}

TEST_F(InputOutput, PostsNothingElse)
{
    EXPECT_FALSE(write(m_message)) << "no output";
    assign(1, 4);
    // A note message is reported as written although nothing is posted for it; the last line
    // checks that.
    EXPECT_TRUE(write(QByteArray::fromHex("90407f")));
    EXPECT_FALSE(m_proxy->write(0, m_message.constData()));
    EXPECT_FALSE(m_proxy->write(1, nullptr));
    m_proxy->setMemAPI(nullptr);
    EXPECT_FALSE(write(m_message));
    EXPECT_EQ(m_proxy->read(1, m_message.constData(), true, false), 0);
    EXPECT_TRUE(m_rig.posted.isEmpty());
}

} // namespace
