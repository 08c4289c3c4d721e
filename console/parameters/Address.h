#pragma once

// Qt comes first: the meta-object compiler cannot read <compare> without it.
#include <QtGlobal>

#include <compare>

namespace Console {

/// One parameter of one channel, in the order in which IMemAPI's calls take them.
struct Address
{
    int element = -1;
    int index = -1;
    int channel = -1;

    constexpr Address onChannel(int other) const { return {element, index, other}; }
    constexpr Address atIndex(int other) const { return {element, other, channel}; }

    friend constexpr auto operator<=>(const Address &, const Address &) = default;
};

/// A value and where it belongs.
struct Assignment
{
    Address address;
    int value = 0;

    friend constexpr bool operator==(const Assignment &, const Assignment &) = default;
};

} // namespace Console
