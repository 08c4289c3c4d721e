/*
 * Keeps one byte of flags per parameter and, per element, a count of the parameters that carry
 * each flag. Changes go through set(), which updates both, so anyIn() needs no scan.
 */
#include "console/DirtyFlags.h"

namespace Console {

void DirtyFlags::raise(Address address, int mask)
{
    set(address, flagsOf(address) | mask);
}

bool DirtyFlags::test(Address address, int mask) const
{
    return m_map.parameter(address) && (flagsOf(address) & mask);
}

void DirtyFlags::clear(Address address, int mask)
{
    set(address, flagsOf(address) & ~mask);
}

bool DirtyFlags::anyIn(int element, int mask) const
{
    if (element < 0 || element >= m_map.elementCount())
        return false;
    const Counts &counts = m_counts[element];
    return ((mask & kNotify) && counts.notify > 0) || ((mask & kTransmit) && counts.transmit > 0);
}

void DirtyFlags::set(Address address, int flags)
{
    const int before = flagsOf(address);
    // Gives 1 for a flag newly set, -1 for one newly cleared and 0 otherwise, so raising twice
    // counts once.
    const auto difference = [&](int flag) { return bool(flags & flag) - bool(before & flag); };
    Counts &counts = m_counts[address.element];
    counts.notify += difference(kNotify);
    counts.transmit += difference(kTransmit);
    m_flags[m_map.position(address)] = quint8(flags);
}

} // namespace Console
