/*
 * Runs the notification and transmission worker against a scripted model, with one notifier bound
 * to it and a signal spy on that notifier. Most tests store or receive values, let the model
 * settle on the test thread, and compare the signalled values with the addresses transmitted. One
 * test starts the real worker thread instead, and the last two have response handlers wait while
 * another thread delivers the answer.
 */
#include "memapi/CSimpleNotifier.h"
#include "memapi/TMemLock.h"
#include "memapi/TResponseHandler.h"
#include "tests/support/scripted/ScriptedModelTest.h"

#include <QTest>

#include <thread>

namespace {

constexpr int kBothFlags = ScriptedModel::kNotify | ScriptedModel::kTransmit;
// A minute is so long that a wait reaches it only when something hangs.
constexpr int kNeverMs = 60'000;

class WorkerTest : public ScriptedModelTest
{
protected:
    void SetUp() override
    {
        notifier.setAlwaysUpdate(true);
        bind(notifier, 0);
        spy.clear();
    }

    CSimpleNotifier notifier;
    // The spy takes the notifier's address, so it has to be declared after it.
    QSignalSpy spy{&notifier, &CSimpleNotifier::valueChanged};
};

TEST_F(WorkerTest, AChangeIsAnnouncedOnceAndSentOnlyWhenFlaggedSo)
{
    model->store(kParameter, 5, kBothFlags);
    model->settle();
    // The second settle must add nothing: 5 is announced once, and 6 arrives by receive(), so it
    // is announced but not transmitted.
    model->settle();
    receive(6);
    EXPECT_THAT(takeArguments(spy), ElementsAre(5, 6));
    ASSERT_THAT(model->transmitted, ElementsAre(kParameter));
    EXPECT_EQ(model->transmitted.first().value, 5);
}

TEST_F(WorkerTest, ACollectedElementIsSentAsWholeChannels)
{
    model->sendsPerParameter = false;
    // The first two addresses differ only in their index and merge into one entry, so three stores
    // give two sends.
    for (const TSingleBaseAddress address : {kParameter, kParameter.withIndex(5), {1, 0, 6}})
        model->store(address, 1, kBothFlags);
    model->settle();
    EXPECT_THAT(model->transmitted,
                ElementsAre(TSingleBaseAddress(1, 127, 3), TSingleBaseAddress(1, 127, 6)));
}

TEST_F(WorkerTest, SuspensionNestsAndSwallowsNotifications)
{
    api->MAPI_suspendNotifications(true);
    api->MAPI_suspendNotifications(true);
    api->MAPI_suspendNotifications(false);
    // Two suspensions less one leave one in force, so 5 is dropped. It is not kept for later
    // either, as settling after the last resume still yields nothing.
    receive(5);
    api->MAPI_suspendNotifications(false);
    model->settle();
    receive(6);
    EXPECT_THAT(takeArguments(spy), ElementsAre(6));
}

TEST_F(WorkerTest, TheThreadServesPlainAndForcedAlertsAndEndsWhileTheLockIsHeld)
{
    model->task.start();
    for (const int value : {1, 2}) {
        model->store(kParameter, value);
        model->task.alert(value == 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }));
        EXPECT_THAT(takeArguments(spy), ElementsAre(value));
    }

    const TMemLock lock(api);
    model->task.alert(true);
    // Once the forced request is taken up, the thread has to end while this thread still holds the
    // lock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->task.forceWakeRequest(); }));
    model->task.requestTermination();
    EXPECT_TRUE(model->task.wait(kNeverMs));
}

TEST_F(WorkerTest, AResponseHandlerReturnsTheAnswerAndDeletesItself)
{
    for (const HRESULT code : {S_OK, HRESULT(7)}) {
        std::jthread console;
        model->onSend = [&] {
            console = std::jthread([&] { model->responseHandler.load()->msgReceived(code); });
            return S_OK;
        };
        const QPointer handler = new TResponseHandler(*api);
        EXPECT_EQ(handler->wait("?", 1, kNeverMs), code);
        // The answering thread may still be inside msgReceived() when wait() returns, so it must
        // finish before the deferred deletion runs.
        console.join();
        EXPECT_EQ(model->responseHandler, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(handler);
    }
}

TEST_F(WorkerTest, AnEarlyAnswerIsKeptAndSilenceOrAFailedSendTimesOut)
{
    auto *early = new TResponseHandler(*api);
    std::jthread([&] { early->msgReceived(S_OK); }).join();
    EXPECT_EQ(early->wait(nullptr, 0, kNeverMs), S_OK);

    EXPECT_EQ((new TResponseHandler(*api))->wait(nullptr, 0, 5), ERROR_TIMEOUT);
    EXPECT_EQ((new TResponseHandler(*api))->wait("?", 1, kNeverMs), ERROR_TIMEOUT);
}

} // namespace
