#pragma once

#include <QtGlobal>

#include <vector>

/// The 32-bit number that names one parameter of one channel among the observers.
constexpr quint32 observerKey(int element, int index, int channel)
{
    return quint32(element) << 22 | quint32(index) << 11 | quint32(channel);
}

/// The address of one parameter. A plain value; any thread.
///
/// The constructor takes its numbers in the order of every call (element, index, channel), which is
/// not the order of the fields.
struct TSingleBaseAddress
{
    static constexpr short kUnset = -1;

    constexpr TSingleBaseAddress() = default;
    constexpr TSingleBaseAddress(int element, int index, int channel)
        : element(short(element)), channel(short(channel)), index(short(index))
    {}

    constexpr bool isReady() const { return element >= 0 && index >= 0 && channel >= 0; }
    constexpr quint32 key() const { return observerKey(element, index, channel); }
    constexpr TSingleBaseAddress withChannel(int other) const { return {element, index, other}; }
    constexpr TSingleBaseAddress withIndex(int other) const { return {element, other, channel}; }

    friend constexpr bool operator==(const TSingleBaseAddress &,
                                     const TSingleBaseAddress &) = default;

    short element = kUnset;
    short channel = kUnset;
    short index = kUnset;
};

/// An address within a composite name, whose channels are numbered through all its sections.
struct TSingleAddress : TSingleBaseAddress
{
    using TSingleBaseAddress::TSingleBaseAddress;

    /// The channel as the windows count it.
    constexpr int absoluteChannel() const { return channelOffset + channel; }

    short channelOffset = 0;
};

/// One ";"-separated piece of a named address: channelCount channels from channelOffset on.
struct TAddressSection : TSingleAddress
{
    short channelCount = 0;
};

/// A named address as the console model has parsed it. A simple name has one section.
struct TParsedAddress
{
    std::vector<TAddressSection> sections;
};

/// A row of a table for IMemAPI::MAPI_resolveAddressTable(). A null name ends the table.
struct TNamedParam
{
    constexpr bool isResolved() const { return element != TSingleBaseAddress::kUnset; }
    constexpr TSingleBaseAddress at(int channel) const { return {element, index, channel}; }

    const char *name = nullptr; ///< "kElement/kParameter", without a channel.
    short element = TSingleBaseAddress::kUnset;
    short index = TSingleBaseAddress::kUnset;
};
