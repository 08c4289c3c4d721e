/*
 * Tests the tape deck editor on unit 3 inside a TestHost, from its opening through the effect
 * editor to its closing with its frame. The fixture gives the unit the tape deck's type before a
 * test opens anything. Tests then click controls or write parameters, and compare the widgets with
 * the values in the model. Changes written straight to the model may reach the window later, so
 * those are waited for with qWaitFor.
 */
#include "memapi/IMemAPIxtnd.h"
#include "tests/addons/addon_effects/EffectFixture.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/meters/CMovieWidget.h"
#include "widgets/meters/CPixmapMeter.h"

#include <QMdiSubWindow>
#include <QMovie>

namespace {

constexpr GUID kSpoolet{"{FDD285FC-BE8E-41D6-8F59-DE259561EB2D}"};
constexpr int kUnit = 3;
constexpr int kTapeDeckType = 53;

/// The tape deck on unit 3 of the real component.
class TapeDeck : public testing::Test
{
protected:
    // The host member is fully built before this body runs, so the type can be set through its API
    // here.
    TapeDeck() { changeType(kTapeDeckType); }

    void changeType(int type)
    {
        // The call takes the type plus one and the unit from zero: type 53 on unit 3 is passed as
        // 54 and 2.
        IMemAPIxtnd::of(host.api())->MAPI_changeEffectType(type + 1, kUnit - 1);
    }

    TSingleBaseAddress address(const char *name) const
    {
        // The empty second entry ends the table. Resolving fills in the first entry, from which
        // at(2) picks the address for unit 3.
        TNamedParam table[] = {{name}, {}};
        EXPECT_EQ(host.api()->MAPI_resolveAddressTable(table), S_OK);
        return table[0].at(kUnit - 1);
    }

    int get(const char *name) const { return host.api()->readValue(address(name)); }
    void set(const char *name, int value) { host.api()->writeValue(address(name), value); }

    void open() { window = host.openEditor(kSpoolet, kUnit); }
    void click(const char *name) { child<QAbstractButton>(window, name).click(); }

    QColor textColor(const char *display) const
    {
        return child(window, display).palette().color(QPalette::WindowText);
    }

    CPixmapMeter &secondLadder() const { return child<CPixmapMeter>(window, "LevelMeter2"); }

    TestHost host;
    QPointer<QWidget> window;
};

TEST_F(TapeDeck, TheEffectEditorHandsItsUnitOver)
{
    window = host.pick("Windows/Effect Editor/3 - Spoolet");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), "SPOOLET");
    // Asking for the same editor and unit again must return the open window and not a second one.
    EXPECT_EQ(host.openEditor(kSpoolet, kUnit), window);
}

TEST_F(TapeDeck, TheMetersTakeTheLookAndTheStreamsOfTheActiveDeck)
{
    constexpr char kLeftDisplay[] = "lHighDisplay";
    constexpr char kAdjustDisplay[] = "lHighDisplay_2_2_2";
    set("kEffect/kEffectParam5", 0);
    open();
    auto &rightFace = child<CPixmapSwitcher>(window, "rightPixmapSwitcher");
    EXPECT_EQ(rightFace.getCurrentImageID(), 0);
    EXPECT_EQ(textColor(kLeftDisplay), Qt::red);

    // Calls indexChanged directly, in place of a choice made in the menu.
    child<CPullDownMenu>(window, "leftPullDownMenu").indexChanged(2);
    EXPECT_EQ(get("kEffect/kEffectParam1"), 2);
    EXPECT_EQ(textColor(kLeftDisplay), Qt::white);
    EXPECT_EQ(textColor(kAdjustDisplay), Qt::white);
    // The second ladder changes its picture and its stream together: image 2 with kMeterVU4 here,
    // image 0 with kMeterVU6 once record is on.
    EXPECT_EQ(secondLadder().currentImage(), 2);
    EXPECT_EQ(secondLadder().address(), address("kMeterEffectRaw/kMeterVU4"));

    click("recordToggleControl");
    EXPECT_EQ(get("kBackupEffect/kEffectVUType"), 1);
    EXPECT_EQ(rightFace.geometry(), QRect(190, 23, 317, 177));
    EXPECT_EQ(child(window, "leftPixmapSwitcher").width(), 165);
    EXPECT_EQ(textColor(kAdjustDisplay), Qt::red);
    EXPECT_EQ(secondLadder().currentImage(), 0);
    EXPECT_EQ(secondLadder().address(), address("kMeterEffectRaw/kMeterVU6"));

    set("kBackupEffect/kEffectVUType", 0);
    // A change of the VU type from outside must move the face back as well, from x 190 in record
    // to 343.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rightFace.x() == 343; }));
}

TEST_F(TapeDeck, TheAdjustDialStandsInForTheSecondMetersThroughEveryRebinding)
{
    // The dial and the second pair of meters share a place, so exactly one side may be visible.
    // Settling first lets a pending rebinding finish.
    const auto expectAdjusting = [&](bool on) {
        host.settle();
        EXPECT_EQ(child(window, "vuAdjustDial").isVisible(), on);
        EXPECT_EQ(child(window, "VuMeter2").isVisible(), !on);
        EXPECT_EQ(secondLadder().isVisible(), !on);
    };
    open();
    expectAdjusting(false);
    click("vuAdjustToggle");
    expectAdjusting(true);
    EXPECT_EQ(child<CLabelDisplay>(window, "lHighDisplay_2_2_2").text(), "0.00dB");

    click("recordToggleControl");
    expectAdjusting(true);
    // Opening the editor again while it is open must not bring the second meters back over the
    // dial.
    EXPECT_EQ(host.openEditor(kSpoolet, kUnit), window);
    expectAdjusting(true);
    click("vuAdjustToggle");
    expectAdjusting(false);
}

TEST_F(TapeDeck, TheReelsTurnWithTheChosenTapeAndSpeed)
{
    open();
    const auto &tape = child<CMovieWidget>(window, "tapeMovie");
    ASSERT_TRUE(tape.movie());
    EXPECT_TRUE(tape.movie()->fileName().endsWith("tapeAnimOld.mng"));
    EXPECT_EQ(tape.movie()->speed(), 50);
    // A QImage held by value keeps the first frame while the movie runs on, so a difference shows
    // that the reels turn.
    const QImage first = tape.movie()->currentImage();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tape.movie()->currentImage() != first; }));

    // Speed and tape are separate parameters: the click sets kEffectParam9 and doubles the speed
    // from 50 to 100 percent, while kEffectParam10 picks the movie file.
    click("speedToggleControl");
    set("kEffect/kEffectParam10", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tape.movie()->fileName().endsWith("New.mng"); }));
    EXPECT_EQ(tape.movie()->speed(), 100);
    EXPECT_EQ(get("kEffect/kEffectParam9"), 1);
}

TEST_F(TapeDeck, ComesBackFromALayoutInRecordAndClosesWithItsFrameEvenWhenMinimised)
{
    set("kBackupEffect/kEffectVUType", 1);
    open();
    const QByteArray layout = host.saveLayout();
    // The old window is closed before loading, so the one editor found afterwards comes from the
    // layout.
    host.closeEditor(nullptr);
    host.loadLayout(layout);
    ASSERT_EQ(host.editors().size(), 1);
    window = host.editors().first();
    EXPECT_EQ(window->windowTitle(), "Spoolet [Unit 3] [Locked]");
    // 190 is the position of the right face in record, so the restored window has read the VU type
    // and did not start from the playback look.
    EXPECT_EQ(child(window, "rightPixmapSwitcher").x(), 190);

    // The parent is the MDI frame. Both it and the window have to go when the type changes, even
    // though the window is not visible then.
    window->parentWidget()->showMinimized();
    changeType(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.workspace()->subWindowList().isEmpty(); }));
    EXPECT_FALSE(window);
}

} // namespace
