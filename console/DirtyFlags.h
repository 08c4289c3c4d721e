#pragma once

#include "console/parameters/ParameterMap.h"

#include <vector>

namespace Console {

/// What the worker still has to do for each parameter. It takes no lock.
class DirtyFlags
{
public:
    static constexpr int kNotify = 0x1;
    static constexpr int kTransmit = 0x2;

    /// Only for an address inside the table.
    void raise(Address address, int mask);
    bool test(Address address, int mask) const;
    void clear(Address address, int mask);
    bool anyIn(int element, int mask) const;

private:
    struct Counts
    {
        int notify = 0;
        int transmit = 0;
    };

    void set(Address address, int flags);
    int flagsOf(Address address) const { return m_flags[m_map.position(address)]; }

    const ParameterMap &m_map = ParameterMap::instance();
    std::vector<quint8> m_flags = std::vector<quint8>(m_map.positionCount());
    std::vector<Counts> m_counts = std::vector<Counts>(m_map.elementCount());
};

} // namespace Console
