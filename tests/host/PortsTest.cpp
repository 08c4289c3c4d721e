/*
 * Runs the host window against simulated consoles on in-process MIDI ports, and checks how ports
 * are chosen, remembered, lost and found again, and how a total recall goes. A Desk answers from
 * its device's callback, while the tests act on the widgets and wait with a running event loop
 * until a label or box shows the outcome. A test makes a port come or go by creating or destroying
 * a Desk.
 */
#include "console/link/Protocol.h"
#include "genericeditor/com/CompIMPInitialise.h"
#include "host/HostBar.h"
#include "host/PortBox.h"
#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPIxtnd.h"
#include "platform/midi/MidiDevice.h"
#include "tests/host/HostFixture.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <atomic>

namespace {

using namespace Console::Protocol;

/// A console on a pair of ports. It answers the editor's call, and takes as many blocks of a total
/// recall as it is told to. Its MIDI clock ticks in the middle of every answer.
class Desk
{
public:
    explicit Desk(const QString &name)
        : m_device(MidiDevice::createInProcess(
            name, [this](std::span<const quint8> bytes) { return receive(bytes); }))
    {}

    // Atomic, so that a test may change it while the callback reads it. With 10, blocks 0 to 9 get
    // a receipt and block 10 gets no answer, which leaves the recall waiting.
    std::atomic<int> blocksToTake = 0;

private:
    bool receive(std::span<const quint8> bytes)
    {
        const std::optional<Message> message = decode({bytes.data(), qsizetype(bytes.size())});
        EXPECT_TRUE(message && bytes.front() == kSysExStart);
        if (!message)
            return false;
        if (std::holds_alternative<Hello>(message->body))
            answer(Presence{QStringList(IMemAPIxtnd::kVersionStringCount, "V1")});
        else if (const auto *block = std::get_if<Block>(&message->body);
                 block && block->id.number < blocksToTake)
            answer(BlockReceipt{block->id, true});
        return true;
    }

    void answer(Body body)
    {
        QByteArray bytes = encode({.sender = Sender::Console, .body = std::move(body)});
        // Index 2 puts the clock byte inside the message, behind its first two bytes. MIDI lets
        // real-time bytes interrupt a system exclusive message, so the editor has to read around
        // it.
        bytes.insert(2, char(0xF8));
        m_device->send({reinterpret_cast<const quint8 *>(bytes.data()), std::size_t(bytes.size())});
    }

    // Declared last, so blocksToTake exists before the callback can run and outlasts the device.
    const std::unique_ptr<MidiDevice> m_device;
};

class Ports : public HostFixture
{
protected:
    PortBox &box(EMidiDirection direction) const { return *find<HostBar>()->portBox(direction); }

    QString shownPorts() const
    {
        return box(eMidiInput).currentText() + '/' + box(eMidiOutput).currentText();
    }

    void choose(const QString &name) const
    {
        for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
            ASSERT_GE(box(direction).findText(name), 0);
            // The signal is emitted by hand, as for a pick by the user, after the check that the
            // name is listed at all.
            emit box(direction).activated(box(direction).findText(name));
        }
    }

    [[nodiscard]] bool shows(const QString &label, const QString &text) const
    {
        // Returns as soon as the text matches and gives up after 20 seconds; the event loop runs
        // meanwhile, so the window can react.
        return QTest::qWaitFor([&] { return find<QLabel>(label)->text() == text; }, 20'000);
    }
    [[nodiscard]] bool comesOnline() const { return shows("onlineState", "Online"); }

    void recallToConsole(QMessageBox::StandardButton answer)
    {
        // The answer is lined up before the action that leads to the question.
        m_user.press(answer);
        find<QPushButton>("recall")->menu()->actions().at(1)->trigger();
    }
};

TEST_F(Ports, AChoiceTakesEffectAtOnceAndIsRemembered)
{
    const Desk desk("Desk");
    start();
    choose("None");
    EXPECT_TRUE(shows("onlineState", "Offline"));
    EXPECT_FALSE(find<QPushButton>("recall")->isEnabled());

    choose("Desk");
    EXPECT_TRUE(comesOnline());
    EXPECT_TRUE(find<QPushButton>("recall")->isEnabled());
    EXPECT_FALSE(model().MAPI_prefs()->portId(true).isNull());
    EXPECT_EQ(model().MAPI_prefs()->portId(true), model().MAPI_ioProxy()->portId(eMidiOutput));

    // An offline run shows and assigns no ports, yet leaves the remembered choice alone: the next
    // plain start is back on Desk.
    start({.offline = true});
    EXPECT_EQ(shownPorts(), "None/None");
    EXPECT_TRUE(model().MAPI_ioProxy()->portId(eMidiOutput).isNull());

    start();
    EXPECT_EQ(shownPorts(), "Desk/Desk");
    EXPECT_TRUE(comesOnline());
}

TEST_F(Ports, TheCommandLineChoosesForOneRun)
{
    const Desk desk("Desk");
    const Desk spare("Spare");
    start();
    choose("Desk");

    EXPECT_EQ(start({.portNames = {"Spare", "Spare"}}), "");
    EXPECT_EQ(shownPorts(), "Spare/Spare");
    EXPECT_TRUE(comesOnline());
    // One letter too many: the start fails, and its sentence names the output that was not found.
    EXPECT_TRUE(start({.portNames = {"Spare", "Sparse"}}).contains("output named \"Sparse\""));

    // Neither the ports of the good run nor the failed start have replaced the remembered Desk.
    start();
    EXPECT_EQ(shownPorts(), "Desk/Desk");
}

TEST_F(Ports, AConsoleIsFoundAgainWhenItIsPluggedBackInElsewhere)
{
    auto desk = std::make_unique<Desk>("Desk");
    start({.portNames = {"Desk", "Desk"}});
    ASSERT_TRUE(comesOnline());

    desk.reset();
    ASSERT_TRUE(shows("onlineState", "Offline"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPorts() == "Missing: Desk/Missing: Desk"; }));
    EXPECT_TRUE(shows("message", "The MIDI ports are missing."));

    // Comes before the desk returns, so the desk need not get its old place in the list back.
    const Desk keyboard("Keyboard");
    desk = std::make_unique<Desk>("Desk");
    EXPECT_TRUE(comesOnline());
    EXPECT_EQ(shownPorts(), "Desk/Desk");
    EXPECT_TRUE(shows("message", ""));
}

TEST_F(Ports, AnInputThatGoesIsReported)
{
    const Desk desk("Desk");
    auto cable = std::make_unique<Desk>("Cable");
    start({.portNames = {"Cable", "Desk"}});

    cable.reset();
    EXPECT_TRUE(shows("message", "The MIDI input is missing."));
    EXPECT_EQ(shownPorts(), "Missing: Cable/Desk");
}

TEST_F(Ports, ABoxFitsItsLongestNameWithinReason)
{
    const auto startAtDefaultWidth = [this](const QString &input, const QString &output) {
        start({.portNames = {input, output}});
        // The window's width when it first opens on a screen large enough for it.
        m_window->setWindowState(Qt::WindowNoState);
        m_window->resize(CompIMPInitialise::kDefaultPageSize.width(), m_window->height());
    };
    const auto showsWhole = [this](EMidiDirection direction, const QString &name) {
        return QTest::qWaitFor([&] { return box(direction).shownText() == name; });
    };

    // Names as a JACK server gives them.
    for (const QString name : {"CORVEX2 Simulator out:out", "CORVEX2 Simulator in:in",
                               "system:midi_capture_1", "Midi Through:Midi Through Port-0"}) {
        const Desk desk(name);
        startAtDefaultWidth(name, name);
        EXPECT_TRUE(showsWhole(eMidiInput, name)) << qPrintable(box(eMidiInput).shownText());
        EXPECT_TRUE(showsWhole(eMidiOutput, name)) << qPrintable(box(eMidiOutput).shownText());
    }

    const QString name = "CORVEX2 Simulator out:out";
    const QString endless = "a2j:USB MIDI Interface [24] (capture): USB MIDI Interface MIDI 1";
    const Desk desk(name);
    const Desk interface(endless);
    startAtDefaultWidth(endless, name);
    // The overlong input name must not cost the output box its full text.
    EXPECT_TRUE(showsWhole(eMidiOutput, name)) << qPrintable(box(eMidiOutput).shownText());
    // The input box shortens the name with an ellipsis, stays narrower than the whole name and
    // offers the whole in its tooltip.
    EXPECT_TRUE(box(eMidiInput).shownText().contains(u'\u2026'));
    EXPECT_LT(box(eMidiInput).width(), box(eMidiInput).fontMetrics().horizontalAdvance(endless));
    EXPECT_EQ(box(eMidiInput).toolTip(), endless);
}

TEST_F(Ports, OpenPortsOutliveTheComingOfOthers)
{
    Desk desk("Desk");
    start({.portNames = {"Desk", "Desk"}});
    ASSERT_TRUE(comesOnline());

    const Desk keyboard("Keyboard");
    // Has the box look for ports anew, which must not disturb the open ones; the recall below
    // shows that they still work.
    emit box(eMidiInput).aboutToShowPorts();
    EXPECT_TRUE(QTest::qWaitFor([&] { return box(eMidiInput).findText("Keyboard") >= 0; }));

    // High enough that every block of the recall gets its receipt.
    desk.blocksToTake = 1'000'000;
    recallToConsole(QMessageBox::Ok);
    EXPECT_TRUE(shows("message", "Total recall complete."));
}

TEST_F(Ports, ARecallIsConfirmedShowsItsProgressAndCanBeCancelled)
{
    Desk desk("Desk");
    // After ten blocks the desk falls silent, so a recall stays under way long enough to be
    // cancelled, and fails when it is left alone.
    desk.blocksToTake = 10;
    start({.portNames = {"Desk", "Desk"}});
    ASSERT_TRUE(comesOnline());
    const auto *progress = find<HostBar>()->findChild<QProgressBar *>();

    recallToConsole(QMessageBox::Cancel);
    EXPECT_FALSE(progress->isVisible());

    recallToConsole(QMessageBox::Ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible() && progress->value() > 0; }));
    // The output cannot be changed while a recall is using it.
    EXPECT_FALSE(box(eMidiOutput).isEnabled());
    QTest::mouseClick(find<QPushButton>("cancel"), Qt::LeftButton);
    EXPECT_TRUE(shows("message", "Total recall cancelled."));
    EXPECT_FALSE(progress->isVisible());

    recallToConsole(QMessageBox::Ok);
    EXPECT_TRUE(shows("message", "Total recall failed. Check the connection."));

    // Quitting in the middle of one must not hang.
    recallToConsole(QMessageBox::Ok);
    m_window.reset();
}

} // namespace
