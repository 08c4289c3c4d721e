/*
 * Decides which changed addresses to send next, and when. An address goes from the waiting list
 * into the batch under way, which is repeated with growing pauses until its own receipt arrives.
 * Values are read from the state only when a batch is built. The owner has to call takeDue() again
 * after the time that timeToWait() tells.
 */
#include "console/link/ChangeQueue.h"

#include <algorithm>

namespace Console {

namespace {

using namespace std::chrono_literals;

constexpr auto kReceiptTimeout = 200ms;
constexpr int kMostDoublings = 3;
/// The rest of the cable is left to the other messages.
constexpr int kShareInBytesPerSecond = Protocol::kBytesPerSecond * 8 / 10;

bool contains(const std::vector<Address> &addresses, Address address)
{
    return std::ranges::find(addresses, address) != addresses.end();
}

} // namespace

void ChangeQueue::add(Address address)
{
    // The batch under way is not looked at: its message may carry an older value, so the address
    // has to wait for another turn.
    if (!contains(m_waiting, address))
        m_waiting.push_back(address);

    // The other side resets these when the change arrives, so they have to come after it.
    for (const Address dependent : ConsoleState::dependents(address)) {
        // If T resets P and P waits already, adding T turns the order P into T, P.
        std::erase(m_waiting, dependent);
        m_waiting.push_back(dependent);
    }
}

void ChangeQueue::acknowledge(const Protocol::ChangeReceipt &receipt)
{
    // Each repetition has a new serial, so a receipt for an earlier one, with perhaps older
    // values, is ignored.
    if (receipt.serial == m_serial)
        m_underWay.clear();
}

void ChangeQueue::clear()
{
    m_waiting.clear();
    m_underWay.clear();
}

bool ChangeQueue::holds(Address address) const
{
    return contains(m_underWay, address) || contains(m_waiting, address);
}

std::vector<Address> ChangeQueue::held() const
{
    std::vector<Address> all = m_underWay;
    // An address can occur twice, when it changed again while under way.
    all.insert(all.end(), m_waiting.begin(), m_waiting.end());
    return all;
}

std::optional<Protocol::ChangeBatch> ChangeQueue::takeDue(const ConsoleState &state)
{
    const Clock::time_point now = Clock::now();
    if ((m_waiting.empty() && m_underWay.empty()) || now < dueTime())
        return std::nullopt;

    if (m_underWay.empty()) {
        const auto count =
            std::min<std::ptrdiff_t>(std::ssize(m_waiting), Protocol::kValuesPerMessage);
        m_underWay.assign(m_waiting.begin(), m_waiting.begin() + count);
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + count);
        m_doublings = 0;
    } else {
        // Only the last repetition's receipt counts, so on a slow link it has to be waited for.
        m_doublings = std::min(m_doublings + 1, kMostDoublings);
    }

    m_serial = (m_serial + 1) % Protocol::kSerials;
    Protocol::ChangeBatch batch = {.serial = m_serial};
    for (const Address address : m_underWay)
        batch.values.push_back({address, state.value(address)});
    const qsizetype size = Protocol::encode({.body = batch}).size();
    // The pause grows with the encoded size: at 2500 bytes per second, 250 bytes take 100 ms.
    m_cableFree = now + std::chrono::microseconds(1s) * size / kShareInBytesPerSecond;
    return batch;
}

std::optional<std::chrono::milliseconds> ChangeQueue::timeToWait() const
{
    if (m_waiting.empty() && m_underWay.empty())
        return std::nullopt;
    // Rounded up, since a timer set to 0 ms for the last 0.3 ms would fire too early.
    return std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(dueTime() - Clock::now()));
}

ChangeQueue::Clock::time_point ChangeQueue::dueTime() const
{
    // The wait for a receipt starts when the cable is free: 200 ms at first, then 400, 800 and
    // 1600, where it stays.
    return m_underWay.empty() ? m_cableFree : m_cableFree + kReceiptTimeout * (1 << m_doublings);
}

} // namespace Console
