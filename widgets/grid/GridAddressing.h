#pragma once

#include "memapi/Address.h"
#include "widgets/grid/GridCell.h"
#include "widgets/grid/GridTexts.h"

#include <QHash>
#include <QList>

#include <optional>

/// Knows which parameter, and which value of it, each crossing of a CGrid stands for. It reads no
/// memory. GUI thread only.
///
/// By default each channel has a parameter, found in the sections of the grid's named address,
/// which holds a mask of fields or the number of one field. Once an address is appended, each
/// field has a parameter instead, which holds the number of one channel.
class GridAddressing
{
public:
    static constexpr int kNoField = -1;

    explicit GridAddressing(const TParsedAddress &parsed) : m_parsed(parsed) {}

    /// `value` is a field's value index, and `channels` the grid's number of channels.
    std::optional<GridCell> cell(int channel, int value, int channels) const;
    /// The same as a bit of the channel's parameter, whatever the mode.
    std::optional<GridCell> maskCell(int channel, int value, int channels) const;

    /// The value index of a field: its number, counting the removed ranges too.
    int fieldToValue(int field) const;
    std::optional<TSingleBaseAddress> channelAddress(int channel, int channels) const;
    std::optional<TSingleBaseAddress> fieldAddress(int value) const;
    bool isMultiAddress() const { return !m_fieldAddresses.isEmpty(); }
    int offset(short element, int channel, bool noAlt) const;
    int swappedValue(int value) const { return m_valueSwaps.value(value, value); }

    void appendAddress(const TSingleBaseAddress &address, int offset, int altOffset);
    void appendBitOrders(const QString &text);
    void removeFieldRange(int first, int last);
    void remapFields(int firstField, int firstValue, int count, bool clearFirst);
    void swapChannels(int channel1, int value1, int channel2, int value2);

    bool valueAsBitMask = true;
    /// A mask stands for one switch a field, so that a bit beyond the last does not wrap around.
    bool multiMode = false;
    /// Field 0 is the bit before this one.
    int groupIndexStart = 1;
    /// The value index of the field that excludes all others.
    int allFieldIndex = kNoField;
    quint16 altChannelThreshold = 0xFFFF;

private:
    struct FieldRange
    {
        quint16 start;
        quint16 count;
    };

    int bitMask(int channel, int value) const;

    const TParsedAddress &m_parsed;
    QList<TSingleBaseAddress> m_fieldAddresses;
    QList<GridTexts::BitOrder> m_bitOrders;
    QList<FieldRange> m_removedFields;
    QHash<short, int> m_offsets;
    QHash<short, int> m_altOffsets;
    QHash<int, int> m_fieldRemap;
    QHash<int, int> m_channelSwaps;
    QHash<int, int> m_valueSwaps;
};
