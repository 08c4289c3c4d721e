/*
 * Tests how meter frames are paced over links of different speed, in simulated time without any
 * waiting. run() plays the link: it asks the pace at each tick, works out when the link will have
 * carried the frame, and returns echoes later. Clock, link and pending echoes carry over from one
 * run to the next.
 */
#include "simulator/StreamPace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Console;
using namespace std::chrono_literals;

namespace {

using Clock = StreamPace::Clock;

constexpr int kCable = Protocol::kBytesPerSecond;
constexpr int kUsb = 100'000;
constexpr int kTicks = 300;
constexpr int kAllMeters = 1200;

/// A link that carries one byte after the other, on a clock of its own.
class StreamPaceTest : public testing::Test
{
protected:
    /// Gives the number of frames that were sent.
    int run(int bytesPerSecond, int frameSize)
    {
        int frames = 0;
        longestBacklog = {};
        for (int tick = 0; tick < kTicks; ++tick, now += StreamPace::kFrameInterval) {
            // Echoes that are due go in before the pace is asked, in order and with their own time
            // of arrival.
            for (; !echoes.empty() && echoes.begin()->first <= now; echoes.erase(echoes.begin()))
                pace.echoReturned(echoes.begin()->second, echoes.begin()->first);
            if (!pace.allowsFrame(now))
                continue;
            ++frames;
            // A frame starts when the link is free. At 100,000 bytes a second, 1200 bytes occupy
            // it for 12 ms.
            linkFree = std::max(linkFree, now) + 1'000'000us * frameSize / bytesPerSecond;
            longestBacklog = std::max(longestBacklog, linkFree - now);
            if (const auto echo = pace.frameSent(frameSize, now))
                echoes.emplace(linkFree + 10ms, *echo);
        }
        return frames;
    }

    StreamPace pace;
    Clock::time_point now = Clock::time_point(1h);
    Clock::time_point linkFree;
    Clock::duration longestBacklog;
    std::map<Clock::time_point, Protocol::Echo> echoes;
};

TEST_F(StreamPaceTest, MetersTakeHalfACableAndNothingWaitsForMoreThanAFrame)
{
    const int carried = int(kTicks * StreamPace::kFrameInterval * kCable / 1s);
    for (const int size : {120, kAllMeters}) {
        EXPECT_NEAR(run(kCable, size) * size, carried * 0.43, carried * 0.08) << size;
        // The backlog includes the new frame, so this bound means that the link was idle whenever
        // one was sent.
        EXPECT_LE(longestBacklog, 1'000'000us * size / kCable) << size;
    }
}

TEST_F(StreamPaceTest, NoFrameIsLeftOutWhileTheLinkCanCarryThem)
{
    EXPECT_EQ(run(kCable, 20), kTicks);
    EXPECT_EQ(run(kUsb, kAllMeters), kTicks);
    EXPECT_LT(run(kCable, kAllMeters), kTicks / 5);
    pace.reset();
    // Stands for a fresh link with nothing queued. Echoes of the slow run may still come in after
    // the reset.
    linkFree = now;
    EXPECT_GT(run(kUsb, kAllMeters), kTicks * 9 / 10);
}

} // namespace
