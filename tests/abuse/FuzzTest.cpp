/*
 * Feeds damaged session files, window layouts, pasted records, parameter names, MIDI messages and
 * port bytes to the code that reads them, and checks what gets through. The tests start from
 * well-formed samples, which Chance damages; where a length or checksum would turn the damage away
 * at once, part of the samples are sealed again, so that it reaches the reader behind. The Fuzz
 * tests share a fixture with an editor, whose tear-down judges the state that is left, while the
 * transport test works a MIDI device inside the process. Closing checks that something was
 * accepted, bound or changed keep a test from passing merely because all its input was refused.
 */
#include "console/link/Protocol.h"
#include "console/parameters/Numbers.h"
#include "console/session/SessionFile.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/TMemLock.h"
#include "platform/midi/MidiDevice.h"
#include "simulator/SimulatedConsole.h"
#include "tests/abuse/Chance.h"
#include "tests/abuse/Rounds.h"
#include "tests/abuse/Soundness.h"
#include "tests/support/Printers.h"
#include "tests/support/host/ConsoleMessages.h"
#include "tests/support/host/TestHost.h"
#include "tests/transport/Connection.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

using namespace Console;

namespace {

HRESULT decode(QByteArray file, Session &session)
{
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    return decodeSession(buffer, session);
}

/// Gives a session file the length and the checksum that fit it, so that its damage gets past them.
QByteArray resealed(QByteArray content)
{
    // The length stands in the last four bytes of the header and counts only what follows it: for
    // 100 bytes of content, 84 goes into bytes 12 to 15. Content cut to less than a header has no
    // room for it and gets the hash alone.
    constexpr qsizetype kHeaderSize = 16;
    if (content.size() >= kHeaderSize)
        qToBigEndian(quint32(content.size() - kHeaderSize), content.data() + kHeaderSize - 4);
    return content + QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

/// Likewise for a message, whose bytes it also cuts to seven bits.
QByteArray resealedMessage(QByteArray content)
{
    // Between the F0 and the F7 of a system exclusive message a byte with its top bit set would be
    // a status byte, so damage that sets that bit would break the message up.
    for (char &byte : content)
        byte &= 0x7F;
    // Taken after the bytes are cut to seven bits, as it must fit what is sent. Its low 14 bits go
    // out as two bytes, the high one first: 0x1234 becomes 0x24 0x34.
    const int checksum = qChecksum(content);
    return '\xF0' + content + char(checksum >> 7 & 0x7F) + char(checksum & 0x7F) + '\xF7';
}

// The windows, values and damage of a test come from the one `chance`, so an added or moved draw
// changes all later ones under the same seed.
class Fuzz : public testing::Test
{
protected:
    Fuzz()
    {
        // What the editor sends out is dropped here, so it gets no answers but those that a test
        // feeds in.
        host.site().setConsole([](const QByteArray &) {});
        // A window may have something to say about wild values when it closes.
        dismisser.callOnTimeout([] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        dismisser.start(10);
    }

    void TearDown() override
    {
        TestHost::settle();
        // Also catches what the last rounds of a test did after its own latest check.
        EXPECT_TRUE(isSound(stateOf(api)));
    }

    /// Closes the others. The windows come in turn.
    void openNextWindow()
    {
        host.closeEditor(nullptr);
        // The count starts at random and wraps around: with 5 paths and a start of 3, the turns
        // are 3, 4, 0, 1.
        const qsizetype turn = windowsOpened++ % host.windowPaths().size();
        // Some items are named after values, and are renamed as their menu opens.
        host.menuItem(host.windowPaths().at(turn));
        host.pick(host.windowPaths().at(turn));
    }

    /// Guarded, because a window may replace some of them when a value changes.
    QList<QPointer<QObject>> boundProxies()
    {
        QList<QPointer<QObject>> proxies;
        // The proxies are kept as QObjects because QPointer can guard nothing else. Whoever uses
        // one must cast it back to TMemProxy and expect null, as the object may be gone by then.
        for (QObject *object : host.window().findChildren<QObject *>()) {
            if (auto *proxy = dynamic_cast<TMemProxy *>(object); proxy && proxy->isBound())
                proxies.append(object);
        }
        return proxies;
    }

    std::vector<Assignment> someValues()
    {
        // Nought to three assignments. The addresses exist but may repeat, and the numbers take no
        // heed of a parameter's range.
        std::vector<Assignment> values(chance.below(4));
        for (Assignment &assignment : values)
            assignment = {chance.address(), chance.number()};
        return values;
    }

    Protocol::Body someMessage()
    {
        using namespace Protocol;
        const BlockId id = {chance.below(2), chance.below(4)};
        // The test must fill `streams` before it calls this, as IncomingMidi does: value() throws
        // if there is none to choose.
        const Address stream = chance.among(streams).value();
        // The cast keeps the low eight bits, so 256 becomes 0 and -1 becomes 255.
        const auto someByte = [this] { return quint8(chance.number()); };
        const Reading reading = {someByte(), someByte(), someByte(), someByte()};
        // Readings and change batches hold two of the ten lots each, 6 and 7 and 8 and 9; the
        // other cases hold one.
        switch (chance.below(10)) {
        case 0:
            return Hello{chance.oneIn(1000), {stream}};
        case 1:
            return Presence{{"1"}};
        case 2:
            return ChangeReceipt{chance.below(kSerials)};
        case 3:
            return Echo{chance.below(kSerials)};
        case 4:
            // As this case comes up one time in ten, a request makes up about one message in a
            // thousand.
            return chance.oneIn(100) ? Body(BlockRequest{id}) : BlockReceipt{id, chance.oneIn(2)};
        case 5:
            return Block{id, chance.below(200), someValues()};
        case 6:
        case 7:
            return Readings{stream.element, {{stream.index, {reading, reading}}}};
        default:
            return ChangeBatch{chance.below(kSerials), someValues()};
        }
    }

    Chance chance;
    // Declared before `host` and so destroyed after it: it can still close a box that comes up
    // while the host is being torn down.
    QTimer dismisser;
    TestHost host{{.midi = true}};
    IMemAPI &api = *host.api();
    int windowsOpened = chance.below(host.windowPaths().size());
    std::vector<Address> streams;
};

TEST_F(Fuzz, SessionFile)
{
    // Files of a few rows: in a whole one nearly all damage would fall on values.
    openNextWindow();
    // Puts something into the preferences, which the samples below take over from the whole
    // session.
    for (const int key : {ePrefMidiChannel, ePrefWorkspaceRed})
        api.MAPI_prefs()->setValue(key, 1);
    Session whole;
    // The host's stream starts with a four-byte length, which is not part of the session proper.
    ASSERT_EQ(decode(host.saveSession().sliced(sizeof(quint32)), whole), S_OK);
    QByteArrayList samples;
    for (int i = 0; i < 100; ++i) {
        // Twin elements lie kTwinDistance apart. Their values are drawn separately, so they differ
        // in about 99 samples of 100.
        const int twin = chance.between(kOmniOutElement, kTwoTrackOutElement);
        Session session = {someValues(), whole.preferences, i % 2 ? whole.layout : QByteArray()};
        session.values.push_back({{twin, 0, 0}, chance.below(100)});
        session.values.push_back({{twin + kTwinDistance, 0, 0}, chance.below(100)});
        session.values.push_back({{kEffectElement, kEffectTypeIndex, 0}, chance.below(70)});
        session.values.push_back({{kEffectElement, kFirstEffectParameterIndex, 0}, i});
        samples.append(encodeSession(session));
    }

    int accepted = 0;
    for (Rounds rounds(5000); rounds.next();) {
        const QByteArray sample = chance.among(samples).value();
        // Files damaged without a new seal try the checksum; the resealed ones try the decoding
        // behind it. The 32 bytes chopped off are the old SHA-256 hash, which resealed() replaces.
        const bool isResealed = chance.oneIn(2);
        const QByteArray file =
            isResealed ? resealed(chance.damaged(sample.chopped(32))) : chance.damaged(sample);
        Session session;
        if (decode(file, session) != S_OK) {
            // A refused file must leave nothing half read in the session.
            ASSERT_TRUE(session.values.empty() && session.layout.isEmpty());
            continue;
        }
        // Damage can leave a file as it was, for instance by setting a byte to the value it
        // already has. Only then may one that was not resealed be accepted.
        ASSERT_TRUE(isResealed || file == sample) << file.toHex().data();
        // The 1st, 201st, 401st accepted file and so on go on to be loaded into the editor.
        if (accepted++ % 200 != 0)
            continue;

        host.closeEditor(nullptr);
        QDataStream stream(file);
        ASSERT_EQ(api.MAPI_loadViaStream(stream), S_OK);
        TestHost::settle();
        const ConsoleState state = stateOf(api);
        // Loading through the editor must end with the very values that decodeSession read from
        // the same bytes.
        ASSERT_TRUE(isSound(state) && state.keptValues() == session.values) << file.toHex().data();
    }
    EXPECT_GT(accepted, 0);
}

TEST_F(Fuzz, Layout)
{
    // Those of the component's own streams and of the console model's.
    constexpr QDataStream::Version kVersions[] = {QDataStream::Qt_3_3, QDataStream::Qt_6_0};
    QList<std::pair<QDataStream::Version, QByteArray>> samples;
    // One round for each path, so every window gives a sample in both versions.
    for (qsizetype left = host.windowPaths().size(); left > 0; --left) {
        openNextWindow();
        for (const QDataStream::Version version : kVersions)
            samples.append({version, host.saveLayout(version)});
    }
    // A window's own data may be any of these.
    for (const QDataStream::Version version : kVersions) {
        // The stream writes straight into the list's last element. It has to be gone before the
        // next emplace_back, which may move the elements, and so it lives inside the loop.
        QDataStream nested(&samples.emplace_back(version, QByteArray()).second,
                           QIODevice::WriteOnly);
        nested.setVersion(version);
        // The four values stand in the order of a window's record: key, geometry, private data,
        // state.
        nested << QVariant("key") << QVariant(QRect())
               << QVariant(QVariantMap{{"a", QVariantList{1.0, QStringList{"b"}, QByteArray("c")}}})
               << QVariant(0U);
    }

    for (Rounds rounds(30'000); rounds.next();) {
        const auto [version, sample] = chance.among(samples).value();
        if (!rounds.every(2000)) {
            // A sample put twice in a row has more bytes where a layout would end.
            QDataStream stream(chance.damaged(chance.oneIn(4) ? sample + sample : sample));
            stream.setVersion(version);
            host.services()->loadLayout(&stream);
            continue;
        }

        // To reach the window, the damage spares its key and its length.
        QByteArray layout;
        // Drawn again until the size is the old one, because an insertion or a cut alone would no
        // longer match the stored length. In a sample without a '}' the start is -1 + 1 = 0, and
        // the damage may fall anywhere.
        do {
            layout = chance.damaged(sample, sample.indexOf('}') + 1);
        } while (layout.size() != sample.size());
        host.closeEditor(nullptr);
        host.loadLayout(layout, version);
        const qsizetype opened = host.editors().size();
        // What the editor saves after it has read wild data must be good itself: loaded again, it
        // has to open at least as many windows as the damaged layout did.
        layout = host.saveLayout(version);
        host.closeEditor(nullptr);
        host.loadLayout(layout, version);
        ASSERT_GE(host.editors().size(), opened);
    }
}

TEST_F(Fuzz, PastedRecords)
{
    QList<QPointer<QObject>> proxies;
    const ConsoleState before = stateOf(api);
    for (Rounds rounds(30'000); rounds.next();) {
        // A window may have no bound proxy at all, so windows are opened until one has.
        while (proxies.isEmpty()) {
            openNextWindow();
            proxies = boundProxies();
        }
        auto *target = dynamic_cast<TMemProxy *>(chance.among(proxies).value().data());
        auto *other = dynamic_cast<TMemProxy *>(chance.among(proxies).value().data());
        // Null when the object has been deleted since the list was made; the round then pastes
        // nothing.
        if (target) {
            // One time in four the records come from another proxy, so the target also meets
            // parameters that are not its own.
            QByteArray records;
            QDataStream copy(&records, QIODevice::WriteOnly);
            (other && chance.oneIn(4) ? other : target)->copyParameters(copy);
            QDataStream paste(chance.damaged(records));
            target->pasteParameters(paste);
        }

        if (rounds.every(2000)) {
            TestHost::settle();
            ASSERT_TRUE(isSound(stateOf(api)));
            // An empty list makes the next round open another window.
            proxies.clear();
        }
    }
    // Equal values would mean that not one paste had taken effect.
    EXPECT_TRUE(stateOf(api).keptValues() != before.keptValues());
}

TEST_F(Fuzz, NamedAddresses)
{
    const ParameterMap &map = ParameterMap::instance();
    const auto someName = [&] {
        // Two characters precede each name, and these include a blank and lower-case digits.
        const char *digits = chance.among(std::array{"00", "07", " 1", "3f", "FE", "FF"});
        return digits + map.name(chance.address()).toLatin1();
    };

    // One proxy serves the whole run, so each name is bound over whatever the one before it left.
    CSimpleNotifier proxy(nullptr);
    int bound = 0;
    for (Rounds rounds(20'000); rounds.next();) {
        QByteArray name = someName();
        // Mostly one to three names in a row, but now and then 301.
        for (int more = rounds.every(5000) ? 300 : chance.below(3); more > 0; --more) {
            name += chance.among(std::array{";00", ";08", ";FF"});
            name += someName();
        }
        // A quarter of the names stay whole, or hardly any would bind and the final count could be
        // 0.
        if (!chance.oneIn(4))
            name = chance.damaged(name);

        // The table takes a name without its two leading characters, which a name of two bytes or
        // fewer cannot spare. The empty entry ends the table.
        TNamedParam table[] = {{name.size() > 2 ? name.constData() + 2 : ""}, {}};
        api.MAPI_resolveAddressTable(table);
        // A damaged name may still resolve, but only to a parameter that exists; the same goes for
        // the proxy below, with its channel.
        ASSERT_TRUE(!table->isResolved() || map.parameter({table->element, table->index, 0}));

        proxy.setNamedAddress(QString::fromUtf8(name));
        api.MAPI_bindProxy(&proxy, chance.oneIn(2) ? chance.below(70) : chance.number());
        ASSERT_TRUE(!proxy.connected || map.parameter({proxy.element, proxy.index, proxy.channel}))
            << name.data();
        bound += proxy.connected;
        if (rounds.every(100))
            TestHost::settle();
    }
    EXPECT_GT(bound, 0);
}

TEST_F(Fuzz, IncomingMidi)
{
    using namespace Protocol;
    const ParameterMap &map = ParameterMap::instance();
    std::ranges::copy_if(map.addresses(), std::back_inserter(streams), [&](Address address) {
        return address.channel == 0 && map.hasRole(address, Role::Stream);
    });
    const auto receive = [this](const QByteArray &bytes) {
        const TMemLock lock(&api);
        api.MAPI_readMIDIFromPort(0, bytes.data(), int(bytes.size()), true, false);
    };

    // Gets the same bytes as the editor, so that both ends of the protocol are tried, with
    // messages of either sender.
    SimulatedConsole console;
    receive(ConsoleMessages::presence());
    for (Rounds rounds(50'000); rounds.next();) {
        const Sender sender = chance.oneIn(3) ? Sender::Editor : Sender::Console;
        QByteArray bytes = encode({.sender = sender, .body = someMessage()});
        // Half the messages are damaged inside and sealed again, a quarter are damaged as they
        // stand, and a quarter arrive whole. The slice takes off the F0, the two checksum bytes
        // and the F7, which resealedMessage() puts back.
        if (chance.oneIn(2))
            bytes = resealedMessage(chance.damaged(bytes.sliced(1).chopped(3)));
        else if (chance.oneIn(2))
            bytes = chance.damaged(bytes);
        receive(bytes);
        console.receive(bytes);

        if (rounds.every(5000))
            openNextWindow();
        if (rounds.every(500)) {
            TestHost::settle();
            receive(ConsoleMessages::presence());
        }
    }

    EXPECT_TRUE(isSound(console.state()));
    // Both ends must have moved away from the initial values, or no message would have been taken
    // in.
    for (const ConsoleState &state : {stateOf(api), console.state()})
        EXPECT_TRUE(state.keptValues() != ConsoleState().keptValues());
}

TEST(FuzzTransport, BytesFromAPort)
{
    const auto desk =
        MidiDevice::createInProcess("Desk", [](std::span<const quint8>) { return true; });
    Connection link;
    ASSERT_TRUE(link.transport->openInput(link.input("Desk")));
    const auto send = [&](const QByteArray &piece) {
        // An empty piece is skipped, as when the cut falls at either end; any other is offered
        // until the device takes it.
        const std::span bytes(reinterpret_cast<const quint8 *>(piece.data()), piece.size());
        while (!bytes.empty() && !desk->send(bytes))
            std::this_thread::yield();
    };

    Chance chance;
    const QByteArray samples[] = {exclusive(3), exclusive(20), exclusive(300), hex("90407f"),
                                  hex("f8f001f7f002f7")};
    const QByteArray marker = hex("f07e4d61726bf7");
    for (Rounds rounds(50'000); rounds.next();) {
        const QByteArray bytes = chance.damaged(chance.among(samples));
        // May be 0 or the full size. Anywhere between, a message arrives in two pieces that have
        // to be joined.
        const int cut = chance.below(bytes.size() + 1);
        send(bytes.first(cut));
        send(bytes.sliced(cut));
        if (!rounds.every(50))
            continue;

        // Whatever came before, only whole messages are handed on, and the next good one is too.
        send(marker);
        // Reads until the marker is the latest message. Taking nothing fails the test, so a lost
        // marker cannot keep the loop going.
        for (QByteArrayList messages; !messages.endsWith(marker);) {
            messages = link.inbox.take(1);
            ASSERT_FALSE(messages.isEmpty());
            for (const QByteArray &message : std::as_const(messages)) {
                // A message other than a system exclusive must come as four bytes, even if it has
                // fewer on the wire, as the three of 90 40 7f.
                ASSERT_TRUE(message.startsWith('\xF0') ? message.endsWith('\xF7')
                                                       : message.size() == 4)
                    << message.toHex().data();
            }
        }
    }
}

} // namespace
