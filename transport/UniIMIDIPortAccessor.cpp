/*
 * Lists the MIDI ports of each direction in a map from identity to port value, with the user's
 * settings as the memory between runs. init() fills the maps from the devices that deviceCount()
 * and deviceName() report and takes up the stored identities. A new identity exists only in the
 * maps until store() or Release() writes it down. portIdentity() searches the maps alone, so it
 * finds nothing before init().
 */
#include "transport/UniIMIDIPortAccessor.h"

#include <QSettings>

#include <algorithm>

namespace {

constexpr EMidiDirection kDirections[] = {eMidiInput, eMidiOutput};

/// The ports of one direction that have ever been seen.
class KnownPorts
{
public:
    KnownPorts(const QString &domain, const QString &product, EMidiDirection direction)
        : m_settings(QSettings::UserScope, domain, product)
    {
        m_settings.beginGroup(direction == eMidiOutput ? "/preferences/SystemPorts/Output"
                                                       : "/preferences/SystemPorts/Input");
        m_values = m_settings.value(kValuesKey).toStringList();
        m_ids = m_settings.value(kIdsKey).toStringList();

        // The lists are parallel, so the surplus of one would shift all that is appended.
        const qsizetype pairs = std::min(m_values.size(), m_ids.size());
        // With three names and two ids, two pairs are left, and the third port counts as unknown.
        // The shortened lists reach the settings only if remember() has something to add.
        m_values.resize(pairs);
        m_ids.resize(pairs);
    }

    /// The port's stored identity, or a new one when it has none that is sound and still free.
    QUuid identity(const QString &value, const TSystemMIDIMap &taken) const
    {
        // Text that is no valid UUID parses as null and is skipped, as is an id already given to
        // another port in this pass. The search then goes on, since a later entry may hold the
        // same value.
        for (qsizetype i = 0; i < m_values.size(); ++i) {
            const QUuid id(m_ids[i]);
            if (m_values[i] == value && !id.isNull() && !taken.contains(id))
                return id;
        }
        return QUuid::createUuid();
    }

    // Adds to the lists and removes nothing, so a port that is unplugged today gets its old
    // identity when it returns.
    void remember(const TSystemMIDIMap &ports)
    {
        const qsizetype known = m_ids.size();
        for (const auto &[id, value] : ports.asKeyValueRange()) {
            // Compares parsed ids, so a difference in case or braces does not store a port twice.
            const auto isThisPort = [&id](const QString &text) { return QUuid(text) == id; };
            if (std::ranges::none_of(m_ids, isThisPort)) {
                m_values.append(value);
                m_ids.append(id.toString());
            }
        }
        // The lists only grow here, so an equal count means that there is nothing to write.
        if (m_ids.size() == known)
            return;
        m_settings.setValue(kValuesKey, m_values);
        m_settings.setValue(kIdsKey, m_ids);
    }

private:
    static constexpr char kValuesKey[] = "portNames";
    static constexpr char kIdsKey[] = "portIds";

    QSettings m_settings;
    QStringList m_values;
    QStringList m_ids;
};

} // namespace

UniIMIDIPortAccessor::UniIMIDIPortAccessor(QString domain, QString product)
    : m_domain(std::move(domain)), m_product(std::move(product))
{}

void UniIMIDIPortAccessor::init()
{
    for (const EMidiDirection direction : kDirections) {
        const bool output = direction == eMidiOutput;
        const KnownPorts known(m_domain, m_product, direction);
        TSystemMIDIMap &ports = m_maps[direction];
        // Drops ports that are gone when the list is made again. A new port that was not stored in
        // between gets another identity then.
        ports.clear();

        for (int device = 0, count = deviceCount(output); device < count; ++device) {
            const QString name = deviceName(device, output);
            // A skipped device still uses up its number: if device 1 is nameless, device 2 remains
            // port 3. Device 0 is listed even without a name.
            if (name.isEmpty() && device > 0)
                continue;
            const QString value = portMapValue(device + 1, name);
            ports.insert(known.identity(value, ports), value);
        }
    }
}

void UniIMIDIPortAccessor::store() const
{
    // Reads the settings afresh, so entries added to them since init() are kept.
    for (const EMidiDirection direction : kDirections)
        KnownPorts(m_domain, m_product, direction).remember(m_maps[direction]);
}

void UniIMIDIPortAccessor::Release()
{
    // Must come first, as the maps go with the object. The accessor has to come from new, and no
    // pointer to it may be used afterwards.
    store();
    delete this;
}

QUuid UniIMIDIPortAccessor::portIdentity(const QString &name, bool /*output*/)
{
    for (const TSystemMIDIMap &ports : m_maps) {
        // The map is keyed by identity, so among ports of the same name the first one met need not
        // have the lowest number.
        for (const auto &[id, value] : ports.asKeyValueRange()) {
            if (portMapName(value) == name)
                return id;
        }
    }
    return {};
}
