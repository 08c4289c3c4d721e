/*
 * Translates a crossing of channel and value index into a parameter address and the code that
 * marks the crossing in it. Appended addresses take precedence: the field then picks the parameter
 * and the code is a channel number. Otherwise the channel picks the parameter through the address
 * sections, and the code is either a bit or a field number. Swaps, remaps, bit orders and removed
 * ranges are tables consulted at each lookup, so a change to them takes effect with the next one.
 */
#include "widgets/grid/GridAddressing.h"

#include <algorithm>

using GridTexts::kMaskBits;

std::optional<GridCell> GridAddressing::cell(int channel, int value, int channels) const
{
    if (isMultiAddress()) {
        const auto address = fieldAddress(value);
        if (!address)
            return std::nullopt;
        // The swap comes before the offset, which is chosen for the exchanged channel. With
        // channels 2 and 5 swapped and an offset of 1, channel 2 is stored as 6.
        const int source = m_channelSwaps.value(channel, channel);
        return GridCell{.address = *address,
                        .code = source + offset(address->element, source, false)};
    }
    if (valueAsBitMask)
        return maskCell(channel, value, channels);

    const auto address = channelAddress(channel, channels);
    if (!address)
        return std::nullopt;
    // The added 1 keeps 0 free for "no field". After remapFields(4, 10, 3, ...), value index 5
    // maps to 11 and is stored as 12.
    return GridCell{.address = *address, .code = m_fieldRemap.value(value, value) + 1};
}

std::optional<GridCell> GridAddressing::maskCell(int channel, int value, int channels) const
{
    const auto address = channelAddress(channel, channels);
    const int mask = bitMask(channel, value);
    if (!address || mask == 0)
        return std::nullopt;

    GridCell cell{.address = *address, .isBitMask = true, .code = mask};
    // The excluding field keeps nothing but its own bit, and any other field keeps everything
    // except that bit.
    if (allFieldIndex != kNoField)
        cell.keptBits = value == allFieldIndex ? mask : ~bitMask(channel, allFieldIndex);
    return cell;
}

int GridAddressing::bitMask(int channel, int value) const
{
    const auto order = std::find_if(m_bitOrders.begin(), m_bitOrders.end(), [channel](auto &entry) {
        return entry.firstChannel <= channel && channel <= entry.lastChannel;
    });
    const bool reordered = order != m_bitOrders.end() && value >= 0 && value < kMaskBits;
    // With a groupIndexStart of 3, value index 2 gives bit 4 and the mask 16. A sum below zero
    // becomes a huge unsigned number, so multi mode rejects it along with bits that are too high,
    // while otherwise it wraps round.
    const uint bit = uint(reordered ? order->bits[value] : value) + uint(groupIndexStart) - 1;
    if (multiMode && bit >= kMaskBits)
        return 0;
    return int(1U << bit % kMaskBits);
}

// Each range is compared with the value already shifted by those before it, hence the ascending
// order. With 3 to 4 and 8 to 9 removed, field 6 becomes 8 and then 10. In the reverse order it
// would stop at 8, which is removed.
int GridAddressing::fieldToValue(int field) const
{
    auto value = quint16(field);
    for (const FieldRange &range : m_removedFields) {
        if (value >= range.start)
            value += range.count;
    }
    return value;
}

std::optional<TSingleBaseAddress> GridAddressing::channelAddress(int channel, int channels) const
{
    const auto &sections = m_parsed.sections;
    if (channel < 0)
        return std::nullopt;
    // A lone section is not limited by the grid's channel count.
    if (sections.size() == 1)
        return sections.front().withChannel(channel);
    if (channel >= channels)
        return std::nullopt;

    for (const TAddressSection &section : sections) {
        // For a section of 16 channels at offset 8 in a grid of 16, the stride is 16 / 8 = 2, so
        // channel 10 reads the section's channel 4. The divisor is at least 1, because the offset
        // is at most `channel`, which is below `channels`. A section smaller than its room gives
        // 0, which is raised to 1.
        const int within = channel - section.channelOffset;
        if (within < 0 || within >= section.channelCount)
            continue;
        // A section with more channels than the grid has room for shows every n-th of them.
        const int stride = section.channelCount / (channels - section.channelOffset);
        return section.withChannel(within * std::max(stride, 1));
    }
    return std::nullopt;
}

std::optional<TSingleBaseAddress> GridAddressing::fieldAddress(int value) const
{
    if (value < 0 || value >= m_fieldAddresses.size())
        return std::nullopt;
    return m_fieldAddresses[value];
}

int GridAddressing::offset(short element, int channel, bool noAlt) const
{
    const int normal = m_offsets.value(element);
    return !noAlt && channel >= altChannelThreshold ? m_altOffsets.value(element, normal) : normal;
}

// Offsets belong to the element, so a later address with the same element replaces the offset for
// the earlier ones too. An `altOffset` of 0 or less leaves an existing one in place.
void GridAddressing::appendAddress(const TSingleBaseAddress &address, int offset, int altOffset)
{
    m_fieldAddresses.append(address);
    m_offsets[address.element] = offset;
    if (altOffset > 0)
        m_altOffsets[address.element] = altOffset;
}

void GridAddressing::appendBitOrders(const QString &text)
{
    m_bitOrders += GridTexts::parseBitOrders(text);
}

void GridAddressing::removeFieldRange(int first, int last)
{
    if (last >= first)
        m_removedFields.append({.start = quint16(first), .count = quint16(last - first + 1)});
}

void GridAddressing::remapFields(int firstField, int firstValue, int count, bool clearFirst)
{
    if (clearFirst)
        m_fieldRemap.clear();
    for (int k = 0; k < count; ++k)
        m_fieldRemap[firstField + k] = firstValue + k;
}

void GridAddressing::swapChannels(int channel1, int value1, int channel2, int value2)
{
    // Both directions are entered, so either channel finds the other. The values are stored
    // numbers with their offset included, since getValue() exchanges them before taking it off.
    m_channelSwaps[channel1] = channel2;
    m_channelSwaps[channel2] = channel1;
    m_valueSwaps[value1] = value2;
    m_valueSwaps[value2] = value1;
}
