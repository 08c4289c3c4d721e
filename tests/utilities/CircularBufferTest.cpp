/*
 * Checks a byte ring step by step on one thread, then with a producer and a consumer that share
 * one ring and no lock of the test's own.
 */
#include "utilities/CircularBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

TEST(CircularBuffer, TakesWhatFitsAndWraps)
{
    CircularBuffer ring(8);
    const std::array<quint8, 6> in{1, 2, 3, 4, 5, 6};
    std::array<quint8, 8> out{};
    EXPECT_EQ(ring.read(out.data(), 1), 0);
    EXPECT_EQ(ring.write(in.data(), -1), 0);
    EXPECT_EQ(ring.write(in.data(), 6), 6);
    EXPECT_EQ(ring.contiguous(7), nullptr);
    EXPECT_EQ(ring.read(nullptr, 5), 5);

    // The 6 is still unread at index 5, so these five bytes start at index 6, run over the end and
    // leave the head at (6 + 5) % 8 = 3.
    EXPECT_EQ(ring.write(in.data(), 5), 5);
    EXPECT_EQ(ring.head(), 3);
    EXPECT_EQ(ring.write(in.data(), 5), 2);
    EXPECT_EQ(ring.contiguous(4), nullptr);
    ASSERT_NE(ring.contiguous(3), nullptr);
    EXPECT_EQ(*ring.contiguous(3), 6);

    EXPECT_EQ(ring.read(out.data(), 100), 8);
    EXPECT_EQ(out, (std::array<quint8, 8>{6, 1, 2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(ring.tail(), 5);
    EXPECT_EQ(ring.avail(), 0);
}

TEST(CircularBuffer, KeepsTheOrderBetweenTwoThreads)
{
    constexpr quint32 kItems = 200'000;
    // 4099 is no multiple of 4, so some items are split across the end of the ring.
    CircularBuffer ring(4099);
    const std::jthread producer([&] {
        for (quint32 item = 0; item < kItems; ++item) {
            // A write takes only what fits, so the producer waits for four free bytes, or an item
            // would be cut short.
            while (ring.size() - ring.avail() < int(sizeof item))
                std::this_thread::yield();
            ring.write(reinterpret_cast<const quint8 *>(&item), sizeof item);
        }
    });

    int wrong = 0;
    for (quint32 expected = 0; expected < kItems; ++expected) {
        quint32 item = 0;
        while (ring.read(reinterpret_cast<quint8 *>(&item), sizeof item) == 0)
            std::this_thread::yield();
        wrong += item != expected;
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
