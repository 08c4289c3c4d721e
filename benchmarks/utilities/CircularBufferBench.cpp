/*
 * Passes numbered items through a ring buffer from one thread to another, and counts those that do
 * not arrive in sequence. Each side yields while the ring is too full or too empty for it.
 */
#include "benchmarks/support/Figure.h"
#include "utilities/CircularBuffer.h"

#include <thread>

FIGURE(circularBuffer)
{
    constexpr quint32 kItems = 10'000'000;
    // No multiple of the item's size, so that items straddle the end.
    CircularBuffer ring(0x80000 - 1);
    // Declared after the ring, so that the thread is joined before the ring is destroyed.
    const std::jthread producer([&] {
        for (quint32 item = 0; item < kItems; ++item) {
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
        // The bound is 0, so a single wrong item misses the limit.
        wrong += item != expected;
    }
    report({.what = "Circular buffer, lost or reordered of 10 million between two threads",
            .unit = "items",
            .measured = double(wrong),
            .bound = 0});
}
