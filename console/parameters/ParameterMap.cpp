/*
 * Joins the tables of all areas into one index that leads from names to addresses and from
 * addresses to rows, names and positions. It is built once, on first use, and stays constant
 * afterwards. Blocks keep pointers to the tables' rows, so the tables must outlive the map.
 */
#include "console/parameters/ParameterMap.h"

#include <algorithm>

namespace Console {

const ParameterMap &ParameterMap::instance()
{
    static const ParameterMap map = [] {
        std::vector<Element> elements;
        // This order decides the positions, which are handed out as the elements are added.
        for (const auto area :
             {channelElements(), processingElements(), groupElements(), patchElements(),
              sceneElements(), effectElements(), setupElements(), meterElements()})
            elements.insert(elements.end(), area.begin(), area.end());
        return ParameterMap(elements);
    }();
    return map;
}

ParameterMap::ParameterMap(std::span<const Element> elements)
{
    QSet<QByteArray> elementNames;
    for (const Element &element : elements)
        add(element, elementNames);
    // Until here the addresses are in the order of the tables, where element numbers need not
    // ascend.
    std::ranges::sort(m_addresses);
}

void ParameterMap::add(const Element &element, QSet<QByteArray> &elementNames)
{
    m_blocks.resize(std::max(elementCount(), element.number + 1));
    Block &block = m_blocks[element.number];
    // A channel count other than 0 marks a number as taken. The names have a set of their own
    // because m_byName lacks elements whose first address does not resolve.
    if (block.channels != 0 || elementNames.contains(element.name)
        || m_byName.contains(element.name))
        qFatal("The number or name of %s is already taken", element.name);
    elementNames.insert(element.name);

    block.channels = element.channels;
    block.firstPosition = m_positionCount;
    for (const Parameter &row : element.parameters) {
        // An index can skip forward, leaving null rows, but not back. In kEffect eight rows come
        // before kEffectType at 10, so 8 and 9 stay empty. Without an index, -1 changes nothing.
        block.rows.resize(std::max(int(block.rows.size()), row.index));
        block.names.resize(block.rows.size());
        for (int number = 1; number <= row.count; ++number) {
            const Address address = {element.number, int(block.rows.size()), 0};
            const QString suffix = row.count > 1 ? QString::number(number) : QString();
            block.rows.push_back(&row);
            block.names.push_back(QString("%1/%2%3").arg(element.name, row.name, suffix));
            if (element.channels > 0)
                m_byName.insert(block.names.back(), address);
            for (int channel = 0; channel < element.channels; ++channel)
                m_addresses.push_back(address.onChannel(channel));
        }
    }
    // Gaps take up positions too, which keeps the sum in `position` simple.
    m_positionCount += int(block.rows.size()) * element.channels;

    // Only names that resolve are kept, so that finding one need not look at the table as well.
    if (const Address first{element.number, 0, 0}; parameter(first))
        m_byName.insert(element.name, first);
}

const ParameterMap::Block &ParameterMap::block(int element) const
{
    return element >= 0 && element < elementCount() ? m_blocks[element] : m_noBlock;
}

// Null for an address out of range and also for a gap between rows, so callers must test the
// result.
const Parameter *ParameterMap::parameter(Address address) const
{
    const Block &found = block(address.element);
    if (address.channel < 0 || address.channel >= found.channels || address.index < 0
        || address.index >= int(found.rows.size()))
        return nullptr;
    return found.rows[address.index];
}

bool ParameterMap::hasRole(Address address, Role role) const
{
    const Parameter *row = parameter(address);
    return row && row->role == role;
}

int ParameterMap::position(Address address) const
{
    const Block &found = block(address.element);
    // Channels of one parameter lie side by side: with 8 channels, index 2 and channel 3 is 19
    // after the block's first. The address is not checked and must be one that resolves.
    return found.firstPosition + address.index * found.channels + address.channel;
}

std::optional<Address> ParameterMap::find(const QString &name) const
{
    const auto found = m_byName.constFind(name);
    if (found == m_byName.cend())
        return std::nullopt;
    return *found;
}

// For names that must exist, since an unknown one ends the program. The channel is not checked;
// find is for names that may be missing.
Address ParameterMap::at(const QString &name, int channel) const
{
    const std::optional<Address> address = find(name);
    if (!address)
        qFatal("There is no parameter %s", qPrintable(name));
    return address->onChannel(channel);
}

QString ParameterMap::name(Address address) const
{
    return parameter(address) ? block(address.element).names[address.index] : QString();
}

} // namespace Console
