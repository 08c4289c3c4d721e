/*
 * Tests the app server when it has to make the application itself, on a thread of its own. The
 * test thread takes and drops references, while posted callbacks run on the other thread and
 * report back through two semaphores. No QApplication may exist beforehand, which is why main
 * creates none.
 */
#include "appserver/CAppServer.h"
#include "appserver/TMarshallEvent.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <semaphore>
#include <thread>

namespace {

std::binary_semaphore ended(0);
std::binary_semaphore called(0);
std::thread::id guiThread;

void post(void (*callback)(QObject *))
{
    QApplication::postEvent(CAppServer::s_marshallDispatcher,
                            new TMarshallEvent(nullptr, callback));
}

bool arrives(std::binary_semaphore &signal)
{
    return signal.try_acquire_for(std::chrono::seconds(30));
}

void watchTheEnd(QObject *)
{
    guiThread = std::this_thread::get_id();
    // Qt runs post routines while the application is being destroyed, then forgets them, so each
    // round has to register this again.
    qAddPostRoutine([] {
        EXPECT_EQ(std::this_thread::get_id(), guiThread);
        ended.release();
    });
    called.release();
}

TEST(OwnedApplication, RunsOnItsOwnThreadFromTheFirstReferenceToTheLast)
{
    for (int round = 0; round < 2; ++round) {
        CAppServer::Instance();
        CAppServer::Instance();
        // Two references less one leave the application running, so the post below still has a
        // dispatcher.
        CAppServer::release();
        post(watchTheEnd);
        // Acquiring the semaphore also orders the write of guiThread before the read below.
        ASSERT_TRUE(arrives(called));
        EXPECT_NE(guiThread, std::this_thread::get_id());

        CAppServer::release();
        // There is no wait here: the last release() from another thread may return only once the
        // application has ended.
        EXPECT_TRUE(ended.try_acquire());
        EXPECT_EQ(CAppServer::s_marshallDispatcher, nullptr);
    }
}

TEST(OwnedApplication, EndsFromItsOwnThreadUnlessReferencedAgainInTime)
{
    CAppServer::Instance();
    post([](QObject *) {
        // The count falls to zero and rises again within one callback, so the application must
        // live on and run the post that follows.
        CAppServer::release();
        CAppServer::Instance();
        post(watchTheEnd);
    });
    ASSERT_TRUE(arrives(called));
    EXPECT_FALSE(ended.try_acquire());

    post([](QObject *) { CAppServer::release(); });
    // A thread cannot wait for its own end, so this time the test waits for the signal, up to 30
    // seconds.
    EXPECT_TRUE(arrives(ended));
}

} // namespace

// The shared entry point would make an application for the server to adopt.
int main(int argc, char **argv)
{
    const TestEnvironment environment;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
