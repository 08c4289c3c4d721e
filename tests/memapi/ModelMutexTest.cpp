/*
 * Checks that the model's lock knows which thread holds it and how many times, and that waiting
 * for something else while holding it is reported. Ownership is looked at from two sides: by the
 * test's own thread and, through heldElsewhere(), by a second one.
 */
#include "memapi/TModelMutex.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Answers from a new thread, which must neither count as the owner nor get the lock while the
// caller holds it. Being joined at once, the thread has written `held` before it is read, and it
// gives back a lock it did get.
bool heldElsewhere(TModelMutex &mutex)
{
    bool held = false;
    std::jthread([&] {
        held = mutex.isHeldByCurrentThread() || TModelMutex::anyHeldByCurrentThread()
               || !mutex.tryLock();
        if (!held)
            mutex.unlock();
    }).join();
    return held;
}

TEST(ModelMutex, KnowsItsOwnerThroughEveryLevel)
{
    TModelMutex mutex;
    EXPECT_FALSE(mutex.isHeldByCurrentThread());
    EXPECT_FALSE(heldElsewhere(mutex));

    mutex.lock();
    // The lock is recursive: a second level succeeds on the same thread, and two unlocks are
    // needed before another thread can get in.
    ASSERT_TRUE(mutex.tryLock());
    EXPECT_TRUE(mutex.isHeldByCurrentThread());
    EXPECT_TRUE(TModelMutex::anyHeldByCurrentThread());
    EXPECT_TRUE(heldElsewhere(mutex));

    mutex.unlock();
    EXPECT_TRUE(mutex.isHeldByCurrentThread()) << "one level is still held";
    mutex.unlock();
    EXPECT_FALSE(mutex.isHeldByCurrentThread());
    EXPECT_FALSE(TModelMutex::anyHeldByCurrentThread());
    EXPECT_FALSE(heldElsewhere(mutex));
}

TEST(ModelMutex, AWaitUnderTheLockIsABreach)
{
    TModelMutex::expectNotHeldWhile("nothing");

    TModelMutex mutex;
    const QMutexLocker locker(&mutex);
#ifdef QT_NO_DEBUG
    // Static because a message handler is a plain function pointer, so the lambda cannot capture
    // anything.
    static QString reported;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg)
                reported = message;
        });
    TModelMutex::expectNotHeldWhile("the event pusher");
    qInstallMessageHandler(previous);
    EXPECT_EQ(reported, "A thread waits for the event pusher while it holds the console model's "
                        "lock, and may hang");
#else
    // This style runs the test program afresh for the child process instead of going on from a
    // fork, which matters where other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(TModelMutex::expectNotHeldWhile("the event pusher"),
                 "waits for the event pusher while it holds the console model's lock");
#endif
}

} // namespace
