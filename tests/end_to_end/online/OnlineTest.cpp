/*
 * Runs the editor against a simulated console, once inside this process and once as a separate
 * program on JACK ports. Both tests start the window through the fixture, wait for its labels to
 * show that it is online, and then follow fader values in both directions. Nothing arrives at
 * once, so results are polled with soon(), which keeps processing events while it waits.
 */
#include "host/HostBar.h"
#include "host/PortBox.h"
#include "memapi/CSimpleNotifier.h"
#include "simulator/SimulatedConsole.h"
#include "simulator/Simulator.h"
#include "tests/host/HostFixture.h"
#include "tests/support/jack/JackServer.h"
#include "utilities/TDocuSaveLoad.h"

#include <QLabel>
#include <QProcess>
#include <QTest>

using namespace Console;

namespace {

// An upper bound only: a condition that holds sooner ends the wait sooner.
constexpr int kPatienceMs = 30'000;

template<typename Condition>
bool soon(Condition condition)
{
    return QTest::qWaitFor(condition, kPatienceMs);
}

class Online : public HostFixture
{
protected:
    // The window belongs to the base class and would outlive m_jack, so it is taken down here
    // while the server still runs.
    ~Online() override { m_window.reset(); }

    bool shows(const char *label, const QString &text)
    {
        return soon([&] { return find<QLabel>(label)->text() == text; });
    }

    bool recall(bool toConsole)
    {
        // The answer is arranged before the signal is emitted, since a message box would hold up
        // the emit until someone answers it.
        m_user.press(QMessageBox::Ok);
        emit find<HostBar>()->recallRequested(toConsole);
        return shows("message", "Total recall complete.");
    }

    JackServer m_jack;
};

TEST_F(Online, AFirstStartFindsTheSimulatedConsoleAndValuesTravelBothWays)
{
    Simulator simulator;
    ASSERT_EQ(start(), "");
    EXPECT_TRUE(shows("onlineState", "Online"));
    for (const EMidiDirection direction : {eMidiInput, eMidiOutput})
        EXPECT_EQ(find<HostBar>()->portBox(direction)->currentText(), "Simulated console");
    EXPECT_FALSE(m_window->editor().isModified());

    const Address address = ParameterMap::instance().at("kInputFader/kFader");
    int reported = 0;
    CSimpleNotifier::Create(model(), m_window.get(), QString("00kInputFader/kFader"), 0,
                            [&](int value) { reported = value; });
    simulator.visit([&](SimulatedConsole &console) { console.operate(address, 100); });
    EXPECT_TRUE(soon([&] { return reported == 100; }));

    moveFader(200);
    EXPECT_TRUE(soon([&] {
        int held = 0;
        simulator.visit([&](SimulatedConsole &console) { held = console.state().value(address); });
        return held == 200;
    }));
    // The window must go before the locals do: the notifier writes to reported, and the fixture
    // would otherwise keep the window beyond both it and the simulator.
    m_window.reset();
}

TEST_F(Online, EditorAndSimulatorMeetAsTwoProcessesOnRealPorts)
{
    ASSERT_TRUE(m_jack.start());
    QProcess simulator;
    JackServer::endWithThisProcess(simulator);
    // It gives up while the server is not ready, and prints a line once it has its ports.
    ASSERT_TRUE(soon([&] {
        // Each try starts the program afresh, as an earlier one may have ended without printing.
        simulator.start(CORVEX2_SIMULATOR_FILE, {});
        return simulator.waitForReadyRead(kPatienceMs);
    }));

    StartOptions options;
    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        for (const MidiPort &port : MidiPorts().list(direction)) {
            if (port.name.contains("CORVEX2 Simulator"))
                options.portNames[direction] = port.name;
        }
    }
    ASSERT_EQ(start(options), "");
    EXPECT_TRUE(shows("onlineState", "Online"));

    // A new session does not reach the console, so a recall brings the old one back.
    auto &document = dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*model().MAPI_qself());
    moveFader(300);
    ASSERT_TRUE(recall(true));
    document.DSL_setDocumentDirty(false);
    ASSERT_EQ(document.DSL_newDocument(), S_OK);
    // This shows that the value really was lost from the session, so the 300 read after the second
    // recall can only have come from the console.
    EXPECT_NE(fader(), 300);
    ASSERT_TRUE(recall(false));
    EXPECT_EQ(fader(), 300);

    simulator.terminate();
    EXPECT_TRUE(simulator.waitForFinished());
    EXPECT_TRUE(shows("onlineState", "Offline"));
}

} // namespace
