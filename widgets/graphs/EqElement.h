#pragma once

#include "memapi/Address.h"
#include "widgets/Export.h"
#include "widgets/graphs/EqResponse.h"

#include <vector>

class IMemAPI;

/// One channel's parametric EQ in the console model: where its parameters lie, and what bands they
/// make. Bands are numbered from 0; the input EQ's separate high-pass filter is its band 4.
/// A short-lived view, for any thread.
class CORVEX2_WIDGETS_EXPORT EqElement
{
public:
    EqElement(IMemAPI &api, const TSingleBaseAddress &address) : m_api(api), m_address(address) {}

    T_EQ_DATASET dataset() const;
    bool isInputHighPass(int band) const;

    std::vector<TSingleBaseAddress> observedAddresses() const;
    /// What is reset, or with \a highPass what is copied and pasted.
    std::vector<TSingleBaseAddress> bandAddresses(bool highPass) const;

    /// Turns the console's band page to the set that holds \a band, where the element has pages.
    void showPageOf(int band) const;
    /// Writes the parameters' values under one tag. A pass filter keeps its gain.
    void moveBand(int band, int frequency, int gain) const;

private:
    bool isInput() const;
    int setCount() const;
    int value(int index) const;
    TSingleBaseAddress highPassAddress(int index) const;
    std::vector<TSingleBaseAddress> addressesFrom(int first, bool highPass) const;
    void addSet(T_EQ_DATASET &dataset, int set) const;
    void addBand(T_EQ_DATASET &dataset, Eq::Band band, int parallelGroup) const;

    IMemAPI &m_api;
    TSingleBaseAddress m_address;
};
