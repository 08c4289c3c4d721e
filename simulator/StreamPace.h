#pragma once

#include "console/link/Protocol.h"

#include <chrono>
#include <optional>

namespace Console {

/// Keeps the streams from crowding everything else off a MIDI cable. Frames get half of one, and
/// the others are left out, unless an echo has lately shown that the link is faster. It takes no
/// lock and reads no clock.
class StreamPace
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kFrameInterval{33};

    bool allowsFrame(Clock::time_point now) const { return now >= m_nextFrame; }
    /// Counts a frame of that many bytes. Gives the echo to send behind it, if one is needed.
    std::optional<Protocol::Echo> frameSent(qsizetype bytes, Clock::time_point now);
    void echoReturned(const Protocol::Echo &echo, Clock::time_point now);
    /// Takes the link for a cable again.
    void reset();

private:
    Clock::time_point m_nextFrame;
    Clock::time_point m_fastUntil;
    /// No cable brings the last echo back before this.
    Clock::time_point m_echoDeadline;
    int m_serial = 0;
};

} // namespace Console
