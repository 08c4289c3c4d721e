/*
 * Writes window layouts and preferences in three QDataStream versions, reads them back whole, cut
 * short and with falsified contents, and checks what survives. A layout is a run of groups of four
 * variants, key, geometry, private data and state, closed by an end as long as four empty
 * variants. Every test runs once per version, and the fixture's helpers set that version on their
 * streams, since the bytes of a variant depend on it. The rule under test is that whole windows
 * and whole pairs before a fault are kept and the broken one is dropped.
 */
#include "genericeditor/EditorIPrefsQuery.h"
#include "genericeditor/ui/WindowLayout.h"
#include "interfaces/EditorSettings.h"
#include "tests/support/Printers.h"
#include "tests/support/bridge/BridgeRig.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>

namespace {

struct Version
{
    const char *name;
    QDataStream::Version number;
};

// GoogleTest finds this through the argument's namespace, so a failure prints the version's name
// rather than its raw bytes.
void PrintTo(const Version &version, std::ostream *out)
{
    *out << version.name;
}

/// Those of the component's own streams and of the console model's, and that of a plain stream.
constexpr Version kVersions[] = {
    {.name = "Qt_3_3", .number = QDataStream::Qt_3_3},
    {.name = "Qt_6_0", .number = QDataStream::Qt_6_0},
    {.name = "Default", .number = QDataStream::Qt_DefaultCompiledVersion},
};

/// Values that lie about their size, as Qt 3 and as later versions lay them out.
struct Hostile
{
    const char *what;
    const char *qt3;
    const char *later;
    int repeated = 1;
};

// A value starts with its type number, followed in the later layout by a null flag. So 00000009 00
// fffffff0 is a list that claims 4294967280 entries, and 00000009 00 00000001 a list of one entry;
// repeated, each is the entry of the one before it, 200000 deep.
constexpr Hostile kHostile[] = {
    {.what = "a huge list", .qt3 = "00000002 fffffff0", .later = "00000009 00 fffffff0"},
    {.what = "a huge map", .qt3 = "00000001 fffffff0", .later = "00000008 00 fffffff0"},
    {.what = "a huge list of texts", .qt3 = "00000004 fffffff0", .later = "0000000b 00 fffffff0"},
    {.what = "a huge text", .qt3 = "00000003 fffffff0", .later = "0000000a 00 fffffff0"},
    {.what = "a type that is not read",
     .qt3 = "00000005 00000000",
     .later = "000010e1 00 00000000"},
    {.what = "endless nesting",
     .qt3 = "00000002 00000001",
     .later = "00000009 00 00000001",
     .repeated = 200000},
};

QString keyOf(int index)
{
    return QString::number(index) + ";{6d1c0a2e-5b7f-4c41-9a3e-2f8b1d0c7e55}";
}

/// The add-ons keep a number for a window, or nothing; the rest is what a window may keep besides.
const WindowLayout kWindows = {
    {.key = keyOf(1), .geometry = {10, 20, 300, 200}},
    {.key = keyOf(2), .geometry = {-40, 0, 870, 600}, .privateData = -7, .state = 2},
    {.key = keyOf(3), .geometry = {0, 5, 1, 2}, .privateData = 9U, .state = 8},
    {.key = keyOf(4),
     .privateData = QVariantMap{{"page", "mix"},
                                {"rows", QVariantList{1, QStringList{"a", {}, ""}, true}},
                                {"at", QRect(1, 2, 3, 4)}}},
    {.key = keyOf(5),
     .privateData = QVariantList{qint64(-50'000'000'000), quint64(1) << 40, 2.5,
                                 QByteArray("\0\1", 2), QPoint(3, -4), QSize(5, 6)}},
    {.key = keyOf(6), .privateData = QUuid(0x1f0e2d3c, 0x4b5a, 0x6978, 1, 2, 3, 4, 5, 6, 7, 8)},
};

QStringList texts(const WindowLayout &layout)
{
    QStringList texts;
    for (const SavedWindow &window : layout) {
        texts << QString("%1 %2 %3 %4")
                     .arg(window.key, QDebug::toString(window.geometry),
                          QDebug::toString(window.privateData))
                     .arg(window.state);
    }
    return texts;
}

const std::pair<int, QVariant> kPreferences[] = {
    {ePrefMidiChannel, 3},
    {ePrefWorkspaceGreen, 99},
    {ePrefInputPort, BridgeRig::portId(1).toString()},
    {11, "text"},
};

class StoredStreams : public testing::TestWithParam<Version>
{
protected:
    template<typename Write>
    QByteArray written(Write write) const
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(GetParam().number);
        write(stream);
        return bytes;
    }

    // The bytes follow from the static types, so callers spell out quint32, qint32 or QVariant; a
    // plain 3 would lack the variant's type number.
    template<typename... Values>
    QByteArray streamed(const Values &...values) const
    {
        return written([&](QDataStream &stream) { (stream << ... << values); });
    }

    // An unsound stream must also end with an error status, so that a truncated layout cannot pass
    // for a complete one. A sound one must be read to its last byte.
    WindowLayout layoutIn(const QByteArray &bytes, bool sound) const
    {
        QDataStream stream(bytes);
        stream.setVersion(GetParam().number);
        WindowLayout layout = readLayout(stream);
        EXPECT_EQ(stream.status() == QDataStream::Ok, sound);
        EXPECT_TRUE(!sound || stream.atEnd());
        return layout;
    }

    /// With the ports.
    void load(EditorIPrefsQuery &preferences, const QByteArray &bytes) const
    {
        QDataStream stream(bytes);
        stream.setVersion(GetParam().number);
        EXPECT_EQ(preferences.loadFromStream(&stream, 1), S_OK);
    }

    QByteArray savedLayout() const
    {
        return written([](QDataStream &stream) { writeLayout(stream, kWindows); });
    }

    /// The groups of those windows, without the end.
    QByteArray groupsOf(const WindowLayout &windows) const
    {
        // The end is measured in the same version, as the size of an empty variant differs between
        // versions.
        return written([&](QDataStream &stream) { writeLayout(stream, windows); })
            .chopped(streamed(QVariant(), QVariant(), QVariant(), QVariant()).size());
    }

    QByteArray hostile(const Hostile &value) const
    {
        const bool qt3 = GetParam().number < QDataStream::Qt_4_0;
        return QByteArray::fromHex(qt3 ? value.qt3 : value.later).repeated(value.repeated);
    }

    BridgeRig rig;
};

INSTANTIATE_TEST_SUITE_P(Versions, StoredStreams, testing::ValuesIn(kVersions),
                         [](const testing::TestParamInfo<Version> &info) {
                             // This becomes part of the test's name, as in
                             // Versions/StoredStreams.ANullKeyEndsTheLayout/Qt_3_3, so it may hold
                             // just letters, digits and underscores.
                             return info.param.name;
                         });

TEST_P(StoredStreams, WholeOnesComeBackAsTheyWereWritten)
{
    WindowLayout expected = kWindows;
    if (GetParam().number < QDataStream::Qt_5_0)
        expected.last().privateData = {}; // Identifiers have a type number only since then.
    const WindowLayout read = layoutIn(savedLayout(), true);
    EXPECT_EQ(texts(read), texts(expected));
    // The text form shows a null string like an empty one, so the second and third entries of the
    // list are told apart here.
    const QStringList names = read[3].privateData.toMap()["rows"].toList()[1].toStringList();
    EXPECT_TRUE(names[1].isNull());
    EXPECT_FALSE(names[2].isNull());

    EditorIPrefsQuery saved(rig);
    for (const auto &[key, value] : kPreferences)
        saved.setValue(key, value);
    EditorIPrefsQuery loaded(rig);
    load(loaded, written([&](QDataStream &stream) { saved.saveToStream(&stream, true); }));
    for (const auto &[key, value] : kPreferences)
        EXPECT_EQ(loaded.value(key), value) << key;
}

TEST_P(StoredStreams, HostileOnesGiveWhatComesBeforeTheLie)
{
    const QByteArray sound = groupsOf({kWindows[1]});
    // Key and geometry of a further window; the hostile value then stands where its private data
    // belongs.
    const QByteArray head = streamed(QVariant(keyOf(6)), QVariant(QRect(0, 0, 9, 9)));
    for (const Hostile &value : kHostile) {
        SCOPED_TRACE(value.what);
        EXPECT_EQ(texts(layoutIn(sound + head + hostile(value), false)), texts({kWindows[1]}));

        EditorIPrefsQuery fresh(rig);
        // Two pairs are announced: the first is whole, the second has its key and then the hostile
        // value, so green stays at its default of 168.
        load(fresh, streamed(quint32(2), qint32(ePrefMidiChannel), QVariant(3),
                             qint32(ePrefWorkspaceGreen))
                        + hostile(value));
        EXPECT_EQ(fresh.value(ePrefMidiChannel), 3);
        EXPECT_EQ(fresh.value(ePrefWorkspaceGreen), 168);
    }
}

TEST_P(StoredStreams, ANullKeyEndsTheLayout)
{
    // A whole group after the null key, which would turn up in the result if reading went on.
    const QByteArray rest = groupsOf({kWindows[2]});
    // The other values are of the kinds a group holds, so it is the null key that ends the
    // reading.
    const QByteArray nullKey =
        streamed(QVariant(QString()), QVariant(QRect(0, 0, 9, 9)), QVariant(), QVariant(0U));
    QDataStream stream(groupsOf({kWindows[1]}) + nullKey + rest);
    stream.setVersion(GetParam().number);
    EXPECT_EQ(texts(readLayout(stream)), texts({kWindows[1]}));
}

TEST_P(StoredStreams, CutOnesGiveTheirWholeWindowsAndPairs)
{
    const QByteArray layout = savedLayout();
    QList<qsizetype> windowEnds;
    for (qsizetype count = 1; count <= kWindows.size(); ++count)
        windowEnds << groupsOf(kWindows.first(count)).size();
    // A cut one byte before the first of these ends gives no window, a cut right at it gives one.
    // Even with all six windows whole the status is an error, because the layout's own end is
    // missing or cut.
    for (qsizetype size = 0; size < layout.size(); ++size) {
        const WindowLayout read = layoutIn(layout.first(size), false);
        const auto whole =
            std::ranges::count_if(windowEnds, [&](qsizetype end) { return end <= size; });
        // Compared with the whole layout as read, not with kWindows, whose last window loses its
        // private data in versions before Qt 5.0.
        ASSERT_EQ(texts(read), texts(layoutIn(layout, true).first(whole))) << size;
    }

    const QByteArray preferences = streamed(quint32(2), qint32(ePrefMidiChannel), QVariant(3),
                                            qint32(ePrefInputPort), QVariant(keyOf(1)));
    const qsizetype firstPairEnd =
        streamed(quint32(2), qint32(ePrefMidiChannel), QVariant(3)).size();
    for (qsizetype size = 0; size < preferences.size(); ++size) {
        EditorIPrefsQuery fresh(rig);
        load(fresh, preferences.first(size));
        EXPECT_EQ(fresh.value(ePrefMidiChannel), size < firstPairEnd ? 0 : 3) << size;
        EXPECT_TRUE(fresh.portId(false).isNull()) << size;
    }
}

} // namespace
