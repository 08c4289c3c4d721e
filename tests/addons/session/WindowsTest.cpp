/*
 * Drives the preference and timecode windows through a TestHost, using real clicks, slot calls and
 * resizes. The checks then read either the widgets or the memory API behind them. Each test builds
 * its own host, and calls host.settle() after going on or offline so that the widgets have caught
 * up before they are read.
 */
#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPIxtnd.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/meters/CTimeDisplay.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr char kPreference[] = "Windows/Utility/Preference";

} // namespace

TEST(PreferenceWindow, TheConfirmationSwitchesAreThePreferencesAndNoUndoSteps)
{
    const std::pair<const char *, int> switches[] = {
        {"patchConfBtn", ePrefPatchConfirmation},
        {"storeConfBtn", ePrefStoreConfirmation},
        {"recallConfBtn", ePrefRecallConfirmation},
        {"stealPatchConfBtn", ePrefStealPatchConfirmation},
    };
    TestHost host;
    const QWidget *window = host.pick(kPreference);
    for (const auto &[name, key] : switches) {
        // Reading the value before the click keeps the check independent of the default: a switch
        // passes if the click flips its own preference.
        const bool before = host.api()->MAPI_prefs()->value(key).toBool();
        QTest::mouseClick(window->findChild<COnOffButton *>(name), Qt::LeftButton);
        EXPECT_NE(host.api()->MAPI_prefs()->value(key).toBool(), before) << name;
    }
    host.settle();
    EXPECT_FALSE(IMemAPIxtnd::of(host.api())->MAPI_undoAvailable());
}

TEST(PreferenceWindow, ShowsTheBatteryOnlyWhileOnline)
{
    TestHost host;
    host.api()->MAPI_setOnline(3);
    host.settle();
    QWidget *window = host.pick(kPreference);
    const auto *battery = window->findChild<StateDisplayWidget *>("batteryDisplay");
    EXPECT_TRUE(battery->isVisible());

    // The readings sit on both sides of each step: 290 gives 3 but 289 gives 2, 270 is the lowest
    // 2, and 250 is the lowest 1.
    for (const auto &[reading, state] :
         {std::pair{290, 3}, {289, 2}, {270, 2}, {269, 1}, {250, 1}, {249, 0}}) {
        // The slot is found by its name at run time, so renaming it or changing its int parameter
        // still compiles and shows only as wrong states.
        QMetaObject::invokeMethod(window, "slotUpdateBattery", Q_ARG(int, reading));
        EXPECT_EQ(battery->value(), state) << reading;
    }

    auto *version = window->findChild<CLabelDisplay *>("system_versionLabel");
    // A known text goes in first, so the dashes can only come from going offline.
    version->setText("1.00");
    host.api()->MAPI_setOnline(0);
    host.settle();
    EXPECT_FALSE(battery->isVisible());
    EXPECT_EQ(version->text(), "----");

    // The versions are read again once the console has said them.
    version->setText("stale");
    host.api()->MAPI_setOnline(3);
    host.settle();
    QString console;
    IMemAPIxtnd::of(host.api())->MAPI_versionString(0, &console);
    EXPECT_TRUE(battery->isVisible());
    EXPECT_EQ(version->text(), console.trimmed());
}

TEST(TimeCodeWindow, IsAsLargeAsItsDigitsAndStaysOnTop)
{
    TestHost host;
    const QWidget *window = host.pick("Windows/Timecode Counter");
    const auto *display = window->findChild<CTimeDisplay *>();
    EXPECT_EQ(display->font().pixelSize(), 48);
    EXPECT_EQ(window->size(), display->sizeHint());
    EXPECT_GE(display->width(), display->fontMetrics().horizontalAdvance("00:00:00.00."));

    QWidget *frame = window->parentWidget();
    // Enlarging the frame by 80 by 40 must not stretch the window inside it.
    frame->resize(frame->size() + QSize(80, 40));
    host.settle();
    EXPECT_EQ(window->size(), display->sizeHint());

    host.pick(kPreference);
    // The preference window was picked later, yet the timecode window is still last in the list.
    // Picking it again gives the same widget, so the count stays at 2.
    EXPECT_EQ(host.editors().last(), window);
    EXPECT_EQ(host.pick("Windows/Timecode Counter"), window);
    EXPECT_EQ(host.editors().size(), 2);
}
