#pragma once

#include "console/Export.h"
#include "console/link/Protocol.h"
#include "console/parameters/ConsoleState.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Console {

/// The changes that one side still has to get across. It keeps only addresses, so writes to one
/// parameter merge while they wait, and a repetition carries the newest value. One batch is under
/// way at a time, at the pace of a MIDI cable. It takes no lock and has no timer.
class CORVEX2_CONSOLE_EXPORT ChangeQueue
{
public:
    using Clock = std::chrono::steady_clock;

    void add(Address address);
    void acknowledge(const Protocol::ChangeReceipt &receipt);
    void clear();

    /// Waiting, or under way and not yet acknowledged.
    bool holds(Address address) const;
    std::vector<Address> held() const;

    /// The batch to send now, if its time has come.
    std::optional<Protocol::ChangeBatch> takeDue(const ConsoleState &state);
    /// How long until takeDue() has one. Empty while nothing is held.
    std::optional<std::chrono::milliseconds> timeToWait() const;

private:
    Clock::time_point dueTime() const;

    std::vector<Address> m_waiting;
    std::vector<Address> m_underWay;
    int m_serial = 0;
    int m_doublings = 0;
    Clock::time_point m_cableFree;
};

} // namespace Console
