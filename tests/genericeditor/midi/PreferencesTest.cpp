/*
 * Exercises the editor's preferences: values by numbered key, their defaults, and their two stored
 * forms, a binary stream and the settings. The tests compare saved bytes with those of a plain
 * QMap, which holds the format to a count followed by pairs of key and value. The rig counts
 * colour updates and can lend a console model, in which some of the keys live.
 */
#include "genericeditor/EditorIPrefsQuery.h"
#include "interfaces/EditorSettings.h"
#include "tests/support/Printers.h"
#include "tests/support/bridge/BridgeRig.h"
#include "tests/support/model/TestModel.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>

namespace {

using Values = QMap<qint32, QVariant>;

QByteArray streamed(const Values &values)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << values;
    return data;
}

class Preferences : public testing::Test
{
protected:
    QByteArray saved(bool withPorts)
    {
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        m_prefs.saveToStream(&stream, withPorts);
        return data;
    }

    // Loading reports S_OK even for cut or damaged data. Of the values for withPorts, 1 takes in a
    // stored port and 2 leaves it out.
    void load(const QByteArray &data, int withPorts = 0)
    {
        QDataStream stream(data);
        EXPECT_EQ(m_prefs.loadFromStream(&stream, withPorts), S_OK);
    }

    const QString m_port = BridgeRig::portId(1).toString();
    BridgeRig m_rig;
    EditorIPrefsQuery m_prefs{m_rig};
};

TEST_F(Preferences, EachSetFallsBackOnTheDefaults)
{
    EXPECT_EQ(m_prefs.value(ePrefWorkspaceGreen), 168);
    EXPECT_EQ(m_prefs.value(ePrefOutputPort), "{00000000-0000-0000-0000-000000000000}");
    for (const int key : {5, 11, 26, 1025})
        EXPECT_FALSE(m_prefs.value(key).isValid()) << key;

    m_prefs.setValue(22, 0);
    EXPECT_EQ(m_rig.colorUpdates, 0);
    m_prefs.setValue(ePrefWorkspaceGreen, 1);
    EXPECT_EQ(m_rig.colorUpdates, 1);
    // The alternate set has its own values, so green is at its default there, and the 1 reappears
    // with the first set.
    m_prefs.useAlternateSet(true);
    EXPECT_EQ(m_prefs.value(ePrefWorkspaceGreen), 168);
    m_prefs.useAlternateSet(false);
    EXPECT_EQ(m_prefs.value(ePrefWorkspaceGreen), 1);
}

TEST_F(Preferences, OnlySomeOfWhatWasSetTravelsInAStream)
{
    // Defaults are not written: with nothing set the stream is an empty map.
    EXPECT_EQ(saved(true), streamed({}));

    const Values values{{0, 3}, {5, 1}, {8, m_port}, {22, 0}, {25, 7}, {99, 1}, {1025, "/shows"}};
    load(streamed(values), 2);
    EXPECT_EQ(saved(true), streamed({{0, 3}, {25, 7}}));
    // Key 22 was 0 in the stream but is not taken from there, so its default of 1 stays.
    EXPECT_EQ(m_prefs.value(22), 1);
    EXPECT_EQ(m_rig.colorUpdates, 1);
    load(streamed(values), 1);
    EXPECT_EQ(m_prefs.portId(false), BridgeRig::portId(1));

    for (const auto [key, value] : values.asKeyValueRange())
        m_prefs.setValue(key, value);
    EXPECT_EQ(saved(false), streamed({{0, 3}, {25, 7}}));
    EXPECT_EQ(saved(true), streamed({{0, 3}, {8, m_port}, {25, 7}}));
}

TEST_F(Preferences, ADamagedStreamGivesItsWholePairs)
{
    const QByteArray whole = streamed({{0, 3}, {23, 0x01020304}});
    const qsizetype firstPairEnd = streamed({{0, 3}}).size();
    // The first pair ends after 17 bytes: 4 for the count, 4 for the key and 9 for the variant.
    // Sizes below that leave key 0 at 0 and from 17 on it is 3, while the value of key 23 lacks at
    // least its last byte throughout.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        load(whole.left(size));
        EXPECT_EQ(m_prefs.value(0), size < firstPairEnd ? 0 : 3) << size;
        EXPECT_EQ(m_prefs.value(23), 172) << size;
    }

    // Two thousand million pairs, the first of them a list that claims as many entries.
    load(QByteArray::fromHex("7fffffff 00000017 00000009 00 7fffffff"));
    EXPECT_EQ(m_prefs.value(23), 172);
}

TEST_F(Preferences, SettingsKeepEveryKeyAndSurviveNonsense)
{
    QSettings settings = editorSettings();
    m_prefs.setValue(22, 0);
    m_prefs.setValue(ePrefOutputPort, m_port);
    m_prefs.setValue(ePrefWorkingFolder, "/shows");
    m_prefs.saveSettings(&settings);
    EXPECT_EQ(settings.allKeys().size(), 27);
    // Text that is no number or no identifier has to give way to the default when it is loaded.
    settings.setValue("/preferences/enum23", "red");
    settings.setValue("/preferences/enum8", "no identity");

    EditorIPrefsQuery next(m_rig);
    next.loadSettings(&settings);
    EXPECT_EQ(next.value(22), 0);
    EXPECT_EQ(next.value(ePrefWorkingFolder), "/shows");
    EXPECT_EQ(next.portId(true), BridgeRig::portId(1));
    EXPECT_EQ(next.value(ePrefWorkspaceRed), 172);
    EXPECT_TRUE(next.portId(false).isNull());
}

TEST_F(Preferences, TheConfirmationsLiveInTheConsole)
{
    constexpr std::pair<int, const char *> kSwitches[] = {
        {5, "0B"}, {6, "09"}, {7, "0A"}, {13, "0C"}};
    TestModel model;
    m_rig.model = model.api();
    QSettings settings = editorSettings();

    for (const auto &[key, channel] : kSwitches) {
        const QString name = QString(channel) + "kSetupPreference/kPreference";
        // Starting from the opposite of the present state makes sure that a load which does
        // nothing fails the test.
        const int flipped = !model.get(name);
        settings.setValue(preferenceSettingsKey(key), flipped);
        m_prefs.loadSettings(&settings);
        EXPECT_EQ(model.get(name), flipped) << key;
        // Changed behind the preferences' back, to show that value() reads the model and keeps no
        // copy.
        model.set(name, !flipped);
        EXPECT_EQ(m_prefs.value(key), int(!flipped)) << key;
    }
    EXPECT_TRUE(FAILED(m_prefs.setValue(ePrefPatchConfirmation, 2)));
}

} // namespace
