/*
 * Checks how port identities are kept in the settings and how ports are listed from them. Devices
 * replaces the system's device list with given names, and list() makes a fresh accessor each time,
 * so whatever two accessors agree on has come through the settings. The identity tests read or
 * write the stored lists directly.
 */
#include "interfaces/HostPorts.h"
#include "tests/transport/Connection.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Two parallel lists: the id at one position belongs to the "number;name" text at the same
// position.
constexpr char kNames[] = "/preferences/SystemPorts/Input/portNames";
constexpr char kIds[] = "/preferences/SystemPorts/Input/portIds";

/// The same devices in both directions.
class Devices : public UniIMIDIPortAccessor
{
public:
    explicit Devices(QStringList names)
        : UniIMIDIPortAccessor("Test", "ports"), m_names(std::move(names))
    {}

    QString deviceName(int device, bool) override { return m_names[device]; }
    int deviceCount(bool) override { return int(m_names.size()); }

private:
    QStringList m_names;
};

auto list(const QStringList &names)
{
    std::unique_ptr<Devices, TPortAccessorReleaser> accessor(new Devices(names));
    // Called once the constructor is done, when virtual calls reach Devices and the names are in
    // place.
    accessor->init();
    return accessor;
}

TEST(PortAccessor, AnIdentityLastsWhileIndexAndNameDo)
{
    const QSettings settings("Test", "ports");
    const TSystemMIDIMap first = list({"A"})->plugs(false);
    EXPECT_EQ(list({"A"})->plugs(false), first);
    // This exact match needs the stored input list to be empty when the test starts.
    EXPECT_EQ(settings.value(kNames).toStringList(), QStringList{"1;A"});
    EXPECT_EQ(settings.value(kIds).toStringList(), QStringList{first.firstKey().toString()});

    EXPECT_NE(list({"A"})->plugs(true).firstKey(), first.firstKey());
    // A is now "2;A", a new pair of index and name, so it gets a new identity. "1;B" and "2;A"
    // join the stored "1;A", which makes three.
    EXPECT_FALSE(list({"B", "A"})->plugs(false).contains(first.firstKey()));
    EXPECT_EQ(settings.value(kNames).toStringList().size(), 3);
    // A bare name finds the input's identity here even with true, while a name with its number in
    // front finds nothing.
    EXPECT_EQ(list({"A"})->portIdentity("A", true), first.firstKey());
    EXPECT_TRUE(list({"A"})->portIdentity("1;A", false).isNull());
}

TEST(PortAccessor, SkipsUnnamedDevicesButNotThoseAfterThem)
{
    // The map is ordered by identity, which says nothing about the device order, hence the sort.
    // The third device keeps number 3 although the second is left out.
    QStringList values = list({"", "", "C"})->plugs(true).values();
    values.sort();
    EXPECT_EQ(values, (QStringList{"1;", "3;C"}));
}

TEST(PortAccessor, RecoversFromDamagedSettings)
{
    const QUuid known = QUuid::createUuid();
    QSettings settings("Test", "ports");
    settings.setValue(kNames, QStringList{"1;A", "2;B", "3;C", "4;D"});
    // A's id is valid but in capitals, B's is unreadable, C's repeats A's and D has none. A keeps
    // its id, and the other three get new ones.
    settings.setValue(kIds, QStringList{known.toString().toUpper(), "rubbish", known.toString()});

    const TSystemMIDIMap ports = list({"A", "B", "C", "D"})->plugs(false);
    EXPECT_EQ(ports.size(), 4);
    EXPECT_FALSE(ports.contains(QUuid()));
    EXPECT_EQ(ports.value(known), "1;A");
    // An equal second listing shows that the replacement ids were stored, not made up for one
    // call.
    EXPECT_EQ(list({"A", "B", "C", "D"})->plugs(false), ports);
    EXPECT_EQ(settings.value(kNames).toStringList().size(), 6);
}

TEST(PortAccessor, FillsAnEmptyPortListInTextOrder)
{
    const auto accessor = list(QString("A B C D E F G H I J K").split(u' '));
    TOwnedPortList ports;
    TMIDITransport::MIDIPorts(accessor.get(), true, &ports);
    // The list is already filled, so this call must leave it alone: no Z turns up below.
    TMIDITransport::MIDIPorts(list({"Z"}).get(), true, &ports);

    QStringList values;
    for (const TMPPortRecord &port : ports.ports()) {
        values << portMapValue(port.number, QString::fromUtf16(port.name));
        EXPECT_EQ(accessor->plugs(true).value(port.id), values.last());
    }
    // Text order puts "10;J" before "1;A", because the character 0 sorts before the semicolon.
    EXPECT_EQ(values.join(u' '), "10;J 11;K 1;A 2;B 3;C 4;D 5;E 6;F 7;G 8;H 9;I");

    TOwnedPortList none;
    TMIDITransport::MIDIPorts(list({}).get(), false, &none);
    EXPECT_EQ(none.records, nullptr);
}

} // namespace
