/*
 * Works out from a frame's size how long a MIDI cable would need, and spaces large frames unless
 * an echo has returned sooner than that.
 */
#include "simulator/StreamPace.h"

namespace Console {

namespace {

using namespace std::chrono_literals;

constexpr auto kProofLasts = 1000ms;

} // namespace

std::optional<Protocol::Echo> StreamPace::frameSent(qsizetype bytes, Clock::time_point now)
{
    const auto onCable = std::chrono::microseconds(1s) * bytes / Protocol::kBytesPerSecond;
    if (2 * onCable < kFrameInterval)
        return std::nullopt;
    if (now >= m_fastUntil)
        m_nextFrame = now + 2 * onCable;
    if (now < m_echoDeadline || now + kProofLasts / 2 < m_fastUntil)
        return std::nullopt;

    // A frame of 20 ms sets a deadline of 15 ms, which a cable cannot meet.
    m_echoDeadline = now + onCable * 3 / 4;
    m_serial = (m_serial + 1) % Protocol::kSerials;
    return Protocol::Echo{m_serial};
}

void StreamPace::echoReturned(const Protocol::Echo &echo, Clock::time_point now)
{
    if (echo.serial != m_serial || now >= m_echoDeadline)
        return;
    m_fastUntil = now + kProofLasts;
    // Moving the deadline makes a repeated echo late.
    m_nextFrame = m_echoDeadline = now;
}

void StreamPace::reset()
{
    m_fastUntil = m_echoDeadline = {};
}

} // namespace Console
