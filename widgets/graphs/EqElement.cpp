/*
 * Translates between one EQ's console parameters and the bands that Eq::computeResponse() draws.
 * dataset() reads each set through addSet(), which appends its bands with addBand(), and then adds
 * the input EQ's high-pass filter from its own element. moveBand() goes the other way and writes
 * to the same indices, so both rely on the index functions below. The number of sets follows from
 * the element alone, and bounds both the addresses and the bands that can be moved.
 */
#include "widgets/graphs/EqElement.h"

#include "memapi/IMemAPI.h"
#include "memapi/TMemLock.h"

#include <algorithm>

namespace {

constexpr int kHighPassElement = 47;
constexpr int kHighPassOn = 0;
constexpr int kHighPassFrequency = 1;

constexpr int kInputElement = 48;
constexpr int kFourBandElement = 86;
constexpr std::array kPagedElements = {67, 100};
constexpr TSingleBaseAddress kBandPage{287, 47, 0};

/// 0 puts the bands in series; anything else puts those of each set in parallel.
constexpr int kEqTypeIndex = 1;

// A set has the types of its two outer bands, their filter switches, then the four bands' fields.
constexpr int kFirstSetIndex = 3;
constexpr int kSetLength = 20;
constexpr int kBandsInSet = 4;
enum BandField { Off, Q, Frequency, Gain, FieldCount };
enum OuterType { Shelf = 1, Pass = 2, OtherPass = 3 };

constexpr int kWidestQ = 40;
constexpr quint8 kPassQCode = 34;
constexpr quint8 kSecondOrder = 1;

bool isOuter(int band)
{
    return band % kBandsInSet == 0 || band % kBandsInSet == kBandsInSet - 1;
}

// The first set starts at index 3 and the second at 23.
int setIndex(int set)
{
    return kFirstSetIndex + set * kSetLength;
}

int typeIndex(int outerBand)
{
    // Bands 0 and 3 have their types at 3 and 4, bands 4 and 7 at 23 and 24. Valid for outer bands
    // only, as any other band would be given the index of its set's last band.
    return setIndex(outerBand / kBandsInSet) + (outerBand % kBandsInSet != 0);
}

int filterSwitchIndex(int outerBand)
{
    return typeIndex(outerBand) + 2;
}

int fieldIndex(int band, BandField field)
{
    // The 4 skips the two types and two switches. The gain of band 5 is at 23 + 4 + 1 * 4 + 3 =
    // 34.
    return setIndex(band / kBandsInSet) + 4 + band % kBandsInSet * FieldCount + field;
}

} // namespace

T_EQ_DATASET EqElement::dataset() const
{
    // Held over all the reads, so that the bands come from one state of the model.
    const TMemLock lock(&m_api);
    T_EQ_DATASET dataset;
    dataset.mode = T_EQ_DATASET::kAbsoluteSums;
    for (int set = 0; set < setCount(); ++set)
        addSet(dataset, set);
    // In parallel mode the filter takes group 1, which is free because the input EQ has only set
    // 0. It thus follows the set in series.
    if (isInput()) {
        addBand(dataset,
                {.type = Eq::HighPass,
                 .frequency = quint16(2LL * m_api.readValue(highPassAddress(kHighPassFrequency))),
                 .qCode = kPassQCode,
                 .variant = kSecondOrder,
                 .enabled = m_api.readValue(highPassAddress(kHighPassOn)) != 0},
                1);
    }
    return dataset;
}

void EqElement::addSet(T_EQ_DATASET &dataset, int set) const
{
    const Eq::BandType peaking = value(kEqTypeIndex) != 0 ? Eq::UnitPeaking : Eq::Peaking;
    bool hasCarrier = false;
    for (int number = set * kBandsInSet; number < (set + 1) * kBandsInSet; ++number) {
        // The dataset has its own scales: a stored gain of 30 becomes 300, a frequency of 1000
        // becomes 2000, and a Q of 23 becomes the code 2 * (40 - 23) = 34. moveBand() takes the
        // stored scales.
        Eq::Band band = {.type = peaking,
                         .gain = 10 * qint16(value(fieldIndex(number, Gain))),
                         .frequency = quint16(2LL * value(fieldIndex(number, Frequency))),
                         .qCode = quint8(2 * (kWidestQ - qint16(value(fieldIndex(number, Q))))),
                         .variant = kSecondOrder,
                         .bypassed = value(fieldIndex(number, Off)) != 0};
        const int type = isOuter(number) ? value(typeIndex(number)) : 0;
        const bool isLow = number % kBandsInSet == 0;
        if (type == Shelf) {
            band.type = isLow ? Eq::LowShelf : Eq::HighShelf;
        } else if (type == Pass) {
            band.type = isLow ? Eq::HighPass : Eq::LowPass;
            band.qCode = kPassQCode;
            band.enabled = value(filterSwitchIndex(number)) != 0;
        }
        // A parallel sum needs the direct signal exactly once. The first shelf or pass band of the
        // set carries it, and the others add only what they change.
        if (band.type != peaking && !hasCarrier)
            band.carrier = hasCarrier = true;
        addBand(dataset, band, set);
    }
    // A set of peaking bands alone gets an empty band as carrier, so two sets can fill ten entries
    // rather than eight.
    if (!hasCarrier)
        addBand(dataset, {.carrier = true}, set);
}

void EqElement::addBand(T_EQ_DATASET &dataset, Eq::Band band, int parallelGroup) const
{
    // In series each band is a group of its own, numbered by its place. Either way the numbers run
    // on from 0 without a gap, which computeResponse() needs, as it stops at the first empty
    // group.
    band.group = value(kEqTypeIndex) != 0 ? quint8(parallelGroup) : dataset.count;
    dataset.bands[dataset.count++] = band;
}

bool EqElement::isInputHighPass(int band) const
{
    return isInput() && band == kBandsInSet;
}

std::vector<TSingleBaseAddress> EqElement::observedAddresses() const
{
    std::vector<TSingleBaseAddress> addresses = addressesFrom(0, true);
    if (setCount() > 1)
        addresses.push_back(kBandPage);
    return addresses;
}

std::vector<TSingleBaseAddress> EqElement::bandAddresses(bool highPass) const
{
    return addressesFrom(kFirstSetIndex, highPass);
}

std::vector<TSingleBaseAddress> EqElement::addressesFrom(int first, bool highPass) const
{
    std::vector<TSingleBaseAddress> addresses;
    // Ends before the start of the set after the last: at 22 for one set, at 42 for two.
    for (int index = first; index < setIndex(setCount()); ++index)
        addresses.push_back(m_address.withIndex(index));
    if (highPass && isInput()) {
        addresses.push_back(highPassAddress(kHighPassOn));
        addresses.push_back(highPassAddress(kHighPassFrequency));
    }
    return addresses;
}

void EqElement::showPageOf(int band) const
{
    if (std::ranges::count(kPagedElements, m_address.element) > 0)
        m_api.writeValue(kBandPage, band >= kBandsInSet);
}

void EqElement::moveBand(int band, int frequency, int gain) const
{
    // The tag is taken once, when the lambda is made, so the frequency and the gain are written
    // under the same one.
    const auto write = [this, tag = m_api.MAPI_writeTag()](TSingleBaseAddress to, int newValue) {
        m_api.MAPI_setValue(to.element, to.index, to.channel, newValue, tag);
    };
    // Must be tested first: the input EQ has one set, so its band 4 would fail the range check
    // below and be ignored.
    if (isInputHighPass(band)) {
        write(highPassAddress(kHighPassFrequency), frequency);
    } else if (band < setCount() * kBandsInSet) {
        write(m_address.withIndex(fieldIndex(band, Frequency)), frequency);
        const int type = isOuter(band) ? value(typeIndex(band)) : 0;
        if (type != Pass && type != OtherPass)
            write(m_address.withIndex(fieldIndex(band, Gain)), gain);
    }
}

bool EqElement::isInput() const
{
    return m_address.element == kInputElement;
}

int EqElement::setCount() const
{
    return isInput() || m_address.element == kFourBandElement ? 1 : 2;
}

int EqElement::value(int index) const
{
    return m_api.readValue(m_address.withIndex(index));
}

TSingleBaseAddress EqElement::highPassAddress(int index) const
{
    return {kHighPassElement, index, m_address.channel};
}
