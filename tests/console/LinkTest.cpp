/*
 * Runs an editor model against a simulated console over a cable and checks that both sides agree
 * after edits, losses, crossing changes, recalls and silence. The fixture gives the two sides
 * different values before they go online, so a test can tell where a value came from. A filter on
 * the cable sees the messages and returns true to let one through or false to lose it. It works on
 * the link's thread, so counts are atomic and results are awaited with EXPECT_SOON.
 */
#include "console/Errors.h"
#include "tests/console/Probe.h"
#include "tests/support/Printers.h"
#include "tests/support/link/TestCable.h"
#include "tests/support/model/TestModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

using namespace Console;
using namespace Console::Protocol;

namespace {

constexpr char kFader[] = "00kMixFader/kFader";
constexpr char kOther[] = "01kMixFader/kFader";

// Waits up to ten seconds and processes events meanwhile, so the condition may depend on work
// queued for this thread. It is evaluated repeatedly and has to bear that.
#define EXPECT_SOON(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 10'000))

// The sender is compared as well as the kind, because both sides can send the same kind, such as a
// ChangeBatch.
template<typename Kind>
bool is(const Message &message, Sender sender)
{
    return message.sender == sender && std::holds_alternative<Kind>(message.body);
}

/// The two sides start with different sessions.
class Link : public testing::Test
{
protected:
    void SetUp() override
    {
        // The editor calls only when the event loop runs, so these are made offline.
        cable.operate(kOther, 200);
        cable.operate("00kPatchInOMNIOutSrc/kPatchOut", 93);
        model.set(kFader, 100);
        model.set("03kEffect/kEffectType", 53);
        ASSERT_TRUE(cable.waitUntilOnline());
    }

    // Runs before the members are destroyed, so no filter of a test is left to touch the count or
    // the model while the fixture goes.
    void TearDown() override { cable.setFilter({}); }

    std::unique_ptr<Probe> meter(const QString &name)
    {
        auto probe = std::make_unique<Probe>(name);
        model.bind(probe.get());
        // Has to follow the binding, which fills in the model pointer and the address that
        // requestStream() uses.
        probe->requestStream(true);
        return probe;
    }

    std::atomic<int> count = 0;
    TestModel model;
    // Declared last and so destroyed first, before the model it refers to and the count that
    // filters change.
    TestCable cable{model};
};

// A level arrives as two seven-bit halves, the high one first: {1, 2} gives 1 * 128 + 2 = 130.
int levelOf(const Reading &reading)
{
    return reading[0] << 7 | reading[1];
}

TEST(LinkOffline, EditsStayInTheEditor)
{
    TestModel model;
    model.edit(kFader, 1);
    EXPECT_TRUE(model.sentMessages().isEmpty());
    EXPECT_EQ(model->MAPI_sendMessage("\xF0\xF7", 2), E_FAIL);
    EXPECT_EQ(model->MAPI_totalRecall(nullptr, true, 0, nullptr), kConsoleOffline);
}

TEST(Protocol, TheDocumentedExample)
{
    // Data bytes between F0 and F7 must keep their top bit clear, so numbers are cut into groups
    // of seven bits. Element 152 is 1 * 128 + 24 and becomes 01 18. The value -6 is taken as 32
    // bits and fills five groups, 0F 7F 7F 7F 7A.
    const QByteArray bytes = encode({.body = ChangeBatch{5, {{{152, 0, 9}, -6}}}});
    EXPECT_EQ(bytes.toHex(' ').toUpper(),
              "F0 7D 43 00 03 05 01 01 18 00 09 0F 7F 7F 7F 7A 40 7B F7");
    // Tries each length from empty to one byte short; a decoder that took such a piece would act
    // on half a message.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(decode(bytes.first(size)));
    for (const Block &block : cutIntoBlocks(0, ConsoleState().keptValues()))
        EXPECT_LE(encode({.body = block}).size(), kLargestBlock);
}

TEST_F(Link, GoingOnlineMovesOnlyTheConsolesStatus)
{
    QString version;
    model->MAPI_versionString(11, &version);
    EXPECT_EQ(version, "1.01");
    EXPECT_EQ(model.get("00kBackupBattery/kBattery"), 305);
    // SetUp gave the console 200 for kOther and the editor 100 for kFader. Each side still shows
    // its own 823 for the other's change, so going online has not carried a session across in
    // either direction.
    EXPECT_EQ(model.get(kOther), 823);
    EXPECT_EQ(cable.get(kFader), 823);
}

TEST_F(Link, AConsolesChangeIsShownButNeitherEchoedNorUndoable)
{
    cable.setFilter([&](const Message &message) {
        count += is<ChangeBatch>(message, Sender::Editor);
        return true;
    });
    Probe probe(kFader);
    model.bind(&probe);
    cable.operate(kFader, 5);
    EXPECT_SOON(probe.values.back() == 5);
    // Gives an echo that is still pending the chance to leave before the count is read.
    model.settle();
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(model->MAPI_undoAvailable());
}

TEST_F(Link, TheLastValueArrivesThoughWritesMergeAndMessagesAreLost)
{
    cable.setFilter([&](const Message &message) {
        // Loses the editor's first two change batches and passes them from the third on. Other
        // messages go through uncounted, because the || stops early.
        return !is<ChangeBatch>(message, Sender::Editor) || ++count > 2;
    });
    // These are 501 writes; fewer than 100 batches can carry them because later values replace
    // earlier ones that have not left yet.
    for (int value = 0; value <= 500; ++value)
        model->writeValue(model.address(kFader), value);
    EXPECT_SOON(cable.get(kFader) == 500);
    EXPECT_LT(count, 100);
}

TEST_F(Link, AnUndoneTypeChangeLeavesBothSidesAlike)
{
    // SetUp made the sides differ, so they are levelled first; otherwise sidesAreEqual() could not
    // become true at the end.
    ASSERT_EQ(cable.recall(true), S_OK);
    model.edit("03kEffect/kTitle1", packCharacters("Mine"));
    model.edit("03kEffect/kEffectParam2", 7);
    // Leaving type 53 resets the title and the parameter written just before, so the undo has to
    // bring those back too, on the console as well as here.
    model.edit("03kEffect/kEffectType", 0);
    EXPECT_SOON(cable.get("03kEffect/kEffectType") == 0);
    model.undo();
    EXPECT_SOON(cable.sidesAreEqual());
}

TEST_F(Link, ChangesThatCrossEndAlike)
{
    cable.setFilter(
        [](const Message &message) { return !is<ChangeBatch>(message, Sender::Editor); });
    model.edit(kFader, 1);
    cable.operate(kFader, 2);
    cable.operate(kOther, 3);
    // The console sent its 3 after its 2, so once the 3 shows, the editor has dealt with the
    // conflicting 2 as well.
    EXPECT_SOON(model.get(kOther) == 3);
    cable.setFilter({});
    EXPECT_SOON(cable.get(kFader) == 1);
    // The editor's unconfirmed 1 outlasts the console's 2 on both sides.
    EXPECT_EQ(model.get(kFader), 1);
}

TEST_F(Link, SourcesThatCrossOnTheirWayToOneOutputEndAlike)
{
    ASSERT_EQ(cable.recall(true), S_OK);
    // Without receipts the editor goes on treating its 93 as unconfirmed, although the console has
    // taken it.
    cable.setFilter(
        [](const Message &message) { return !is<ChangeReceipt>(message, Sender::Console); });
    model.edit("00kPatchInD2trSrc/kD2trOut", 93);
    EXPECT_SOON(cable.get("00kPatchInD2trSrc/kD2trOut") == 93);

    // What the console sent just before that arrived.
    const TSingleBaseAddress twin = model.address("00kPatchOutD2trSrc/kD2trOut");
    // A source in one grid clears the other grid's source for the same output, so this 5 competes
    // with the 93 that the console already holds.
    const QByteArray crossed =
        encode({.sender = Sender::Console, .body = ChangeBatch{0, {{{twin.element, 0, 0}, 5}}}});
    cable.read(int(crossed.size()), crossed.data(), true, false);
    cable.setFilter({});
    EXPECT_SOON(cable.sidesAreEqual());
}

TEST_F(Link, ChangesGoOnWhenEveryReceiptIsLate)
{
    cable.setFilter([&](const Message &message) {
        if (!is<ChangeReceipt>(message, Sender::Console))
            return true;
        // The filter runs on the link's thread; the timer is started where the model lives.
        QObject *const home = model->MAPI_qself();
        // The message is encoded into bytes that the lambda owns, since the queued call runs after
        // the filter has returned.
        QMetaObject::invokeMethod(home, [home, api = model.api(), bytes = encode(message)] {
            QTimer::singleShot(300, home, [api, bytes] {
                api->MAPI_receiveMIDI(bytes.data(), int(bytes.size()), true, false);
            });
        });
        // Holds back the original, so the copy sent 300 ms later is the one the editor gets.
        return false;
    });
    model.edit(kFader, 1);
    model.edit(kOther, 2);
    EXPECT_SOON(cable.get(kOther) == 2);
}

TEST_F(Link, ASilentConsoleGoesOfflineAndComesBack)
{
    // Created after SetUp has gone online, so the list starts with the loss of the connection.
    const QSignalSpy online(model->MAPI_qself(), SIGNAL(onlineChanged(bool)));
    const QSignalSpy versions(model->MAPI_qself(), SIGNAL(softVersionChanged()));
    const auto probe = meter("00kMeterMixRaw/kMeterOutPreEQ");
    cable.setFilter([&](const Message &message) {
        count += is<Hello>(message, Sender::Editor) && !std::get<Hello>(message.body).isNew;
        return false;
    });
    EXPECT_SOON(online.count() == 1);
    // Measures the time until the editor gives up in hellos sent and not by the clock, so a slow
    // machine does not fail the test.
    EXPECT_LT(count.load() * kHelloInterval, std::chrono::seconds(3));
    EXPECT_EQ(model->MAPI_online(), 0U);
    model.edit(kFader, 1);

    // Emptied so that new readings prove the stream came back without a second request.
    probe->readings.clear();
    cable.setFilter({});
    EXPECT_SOON(versions.count() == 1 && !probe->readings.empty());
    EXPECT_EQ(online, (QList<QVariantList>{{false}, {true}}));
    // The edit made while offline is not sent on the return, so the console keeps its 823.
    EXPECT_EQ(cable.get(kFader), 823);
}

TEST_F(Link, TotalRecallGoesTheChosenWayDespiteLosses)
{
    for (const bool toConsole : {true, false}) {
        // The first round carries the editor's 1 to the console. In the second the editor holds 2
        // and the console's 1 has to come back, which is why 1 is expected both times.
        model.set(kFader, toConsole ? 1 : 2);

        count = 0;
        cable.setFilter([&](const Message &message) {
            // Relies on the order of the alternatives in Body: kinds before BlockRequest pass
            // uncounted, and of the others messages 21, 42 and so on are lost.
            return message.body.index() < Body(BlockRequest()).index() || ++count % 21 != 0;
        });
        std::pair<int, int> last;
        EXPECT_EQ(cable.recall(toConsole,
                               [&](int done, int total) {
                                   last = {done, total};
                               }),
                  S_OK);
        EXPECT_TRUE(cable.sidesAreEqual());
        EXPECT_EQ(model.get(kFader), 1);
        EXPECT_GT(last.first, 1);
        EXPECT_EQ(last.first, last.second);
    }
}

TEST_F(Link, EditsDuringARecallSurviveOnBothSides)
{
    const TSingleBaseAddress fader = model.address(kFader);
    for (const bool toConsole : {false, true}) {
        // Gives 300 in the first round and 301 in the second, so a value left over from the first
        // cannot satisfy the second.
        const int value = 300 + toConsole;
        const auto editHalfway = [&](int done, int total) {
            // One edit on each side at the same moment: whichever way the recall goes, one of them
            // is made on the side that is about to be overwritten.
            if (done == total / 2) {
                model->writeValue(fader, value);
                cable.operate(kOther, value);
            }
        };
        EXPECT_EQ(cable.recall(toConsole, editHalfway), S_OK);
        EXPECT_SOON(cable.sidesAreEqual());
        EXPECT_EQ(model.get(kFader), value);
    }
}

TEST_F(Link, ARecallThatIsCancelledOrCutChangesNeitherSide)
{
    const auto cancel = [&](int done, int) {
        if (done == 5)
            model->MAPI_cancelRecall();
    };
    EXPECT_EQ(cable.recall(false, cancel), E_ABORT);
    EXPECT_EQ(cable.recall(true, cancel), E_ABORT);
    // Silences the line one step before the end. A recall that applied its blocks as they came in
    // would by then have changed values in the editor; nothing may be applied until the whole has
    // arrived.
    const auto cut = [&](int done, int total) {
        if (done == total - 1)
            cable.setFilter([](const Message &) { return false; });
    };
    EXPECT_EQ(cable.recall(false, cut), kConsoleSilent);
    EXPECT_EQ(model.get(kOther), 823);
    EXPECT_EQ(cable.get(kFader), 823);
}

TEST_F(Link, ARecallThatTheConsoleHasAppliedIsNotReportedAsCancelled)
{
    cable.setFilter([&](const Message &message) {
        const auto *block = std::get_if<Block>(&message.body);
        // Blocks are numbered from 0, so of 40 the last is 39. A cancellation at that point comes
        // too late, and reporting it as an abort would hide that the console has new values.
        if (block && block->id.number + 1 == block->count)
            model->MAPI_cancelRecall();
        return true;
    });
    EXPECT_EQ(cable.recall(true), S_OK);
    EXPECT_TRUE(cable.sidesAreEqual());
}

TEST_F(Link, OpeningASessionCancelsARecallAndSendsNothing)
{
    QByteArray session;
    QDataStream saved(&session, QIODevice::WriteOnly);
    ASSERT_EQ(model->MAPI_saveViaStream(saved), S_OK);
    // Keeps the edit below unconfirmed, so that something is still waiting to be sent when the
    // session is opened.
    cable.setFilter(
        [](const Message &message) { return !is<ChangeBatch>(message, Sender::Editor); });
    model.edit(kFader, 1);

    const auto open = [&](int done, int) {
        if (QDataStream stream(session); done == 5)
            model->MAPI_loadViaStream(stream);
    };
    EXPECT_EQ(cable.recall(false, open), E_ABORT);
    // The session was saved while the fader stood at 100, so it replaces both the edit and what
    // the recall had fetched so far.
    EXPECT_EQ(model.get(kFader), 100);

    cable.setFilter({});
    model.edit(kOther, 2);
    EXPECT_SOON(cable.get(kOther) == 2);
    // Had the waiting 1 or the session's 100 been sent, the console would no longer show 823. The
    // change of kOther before it proves that the line was working again.
    EXPECT_EQ(cable.get(kFader), 823);
}

TEST_F(Link, MetersFollowMutesAndStopWithTheirLastSubscriber)
{
    auto preFader = meter("04kMeterInputRaw/kMeterInPreFader");
    auto postOn = meter("04kMeterInputRaw/kMeterInPostOn");
    // Waits for a level above zero first, so that the zero further down can be put down to the
    // mute.
    EXPECT_SOON(!postOn->readings.empty() && levelOf(postOn->readings.back()) > 0);

    // Bit 2 assigns the channel to mute master 02: 1 << 2 is 0b100.
    model.edit("04kInputMute/kMuteAssign", 0b100);
    model.edit("02kSceneMuteMaster/kMuteMaster", 1);
    EXPECT_SOON(postOn->readings.back() == Reading());
    EXPECT_GT(levelOf(preFader->readings.back()), 0);

    cable.setFilter([&](const Message &message) {
        // The value -1 marks a hello without streams, while 0 means that none has been seen, so
        // the wait below cannot end too early.
        if (is<Hello>(message, Sender::Editor))
            count = std::get<Hello>(message.body).streams.empty() ? -1 : 1;
        return true;
    });
    preFader->requestStream(false);
    // This subscriber ends by being destroyed, the other by asking; both ways have to take the
    // stream off the list.
    postOn.reset();
    EXPECT_SOON(count == -1);
}

TEST_F(Link, TheEditorReturnsTheEchoBehindAFrame)
{
    cable.setFilter([&](const Message &message) {
        count += is<Echo>(message, Sender::Editor);
        return true;
    });
    const auto probe = meter("00kMeterInputRaw/kMeterInPreFader");
    EXPECT_SOON(count > 0);
}

TEST_F(Link, TimeCodeRunsAndFreezeTriggerStartsTheRecordTimer)
{
    // Needs no name or binding, because process() stores raw data before it looks at the
    // parameter.
    Probe display;
    model->MAPI_reqTimeCodeCounter(true, &display);
    EXPECT_SOON(display.readings.size() > 1 && display.readings.back() > display.readings.front());

    const QByteArray trigger = QByteArray::fromHex("F043103E0F00") + "ModFxTrgFRZREC__\x02\x01\xF7";
    EXPECT_EQ(model->MAPI_sendMessage(trigger.data(), int(trigger.size())), S_OK);
    EXPECT_SOON(model.get("02kBackupEffect/kEffectRecTimer") > 0);
}

TEST_F(Link, AClickOnPlayEndsTheRecordingAndRunsOn)
{
    // The command fills eight characters, padded with underscores, and the byte behind it is 1 for
    // pressing and 0 for releasing.
    const auto trigger = [&](const QByteArray &command, char pressed) {
        const QByteArray message =
            QByteArray::fromHex("F043103E0F00") + "ModFxTrg" + command + '\x02' + pressed + '\xF7';
        model->MAPI_sendMessage(message.data(), int(message.size()));
    };
    const auto position = [&] { return model.get("02kBackupEffect/kEffectRecTimer"); };
    trigger("FRZREC__", 1);
    model.edit("02kBackupEffect/kEffectRecFlag", 1);
    EXPECT_SOON(position() > 10'000);

    trigger("FRZPLAY_", 1);
    trigger("FRZPLAY_", 0);
    EXPECT_SOON(model.get("02kBackupEffect/kEffectRecFlag") == 0);
    // Read after the flag has dropped, so a further 10,000 shows the position moving on after the
    // recording and not during it.
    const int reached = position();
    EXPECT_SOON(position() > reached + 10'000);
}

} // namespace
