#pragma once

#include "console/Export.h"
#include "console/parameters/Address.h"
#include "console/parameters/Element.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace Console {

/// The parameter table, indexed by number and by name. Every address in it has a position, by
/// which values and flags are kept in plain arrays. Immutable; any thread.
class CORVEX2_CONSOLE_EXPORT ParameterMap
{
public:
    /// The console's own table.
    static const ParameterMap &instance();

    explicit ParameterMap(std::span<const Element> elements);

    /// One more than the highest element number. Unused numbers have no indexes and no channels.
    int elementCount() const { return int(m_blocks.size()); }
    int indexCount(int element) const { return int(block(element).rows.size()); }
    int channelCount(int element) const { return block(element).channels; }

    /// Null outside the table.
    const Parameter *parameter(Address address) const;
    bool hasRole(Address address, Role role) const;

    int positionCount() const { return m_positionCount; }
    /// Only for an address inside the table.
    int position(Address address) const;

    /// Channel 0 of "kElement/kParameter". An element's name alone means its index 0.
    std::optional<Address> find(const QString &name) const;
    /// For a name that is written in the code, and so must exist.
    Address at(const QString &name, int channel = 0) const;
    /// Empty outside the table.
    QString name(Address address) const;

    /// Every address, by element, then index, then channel.
    const std::vector<Address> &addresses() const { return m_addresses; }

private:
    struct Block
    {
        int channels = 0;
        int firstPosition = 0;
        /// By index; null in a gap.
        std::vector<const Parameter *> rows;
        std::vector<QString> names;
    };

    /// `elementNames` holds those of the elements added so far.
    void add(const Element &element, QSet<QByteArray> &elementNames);
    const Block &block(int element) const;

    std::vector<Block> m_blocks;
    const Block m_noBlock = {};
    QHash<QString, Address> m_byName;
    std::vector<Address> m_addresses;
    int m_positionCount = 0;
};

} // namespace Console
