// While the host hides the page, keys typed into the host's window must reach nothing of it,
// whatever opens, closes or comes back there meanwhile.

#include "console/ParameterMemory.h"
#include "memapi/TMemLock.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/EmptyPages.h"
#include "tests/support/host/TestHost.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Wraps the menu path in a type of its own, so that the PrintTo below is found for it and a
// failing case is reported by its path.
struct Window
{
    const char *menuItem;
};

void PrintTo(const Window &window, std::ostream *out)
{
    *out << window.menuItem;
}

const Window kWindows[] = {
    {"Windows/Scene/Fade Time"},
    {"Windows/DCA/Mute Group/DCA Group Assign"},
    {"Windows/Patch Editor/Input"},
    {"Windows/Utility/Preference"},
};

class HiddenPage : public testing::Test
{
protected:
    /// What the user sees of the window afterwards.
    struct Place
    {
        QString title;
        QRect geometry;
        bool operator==(const Place &) const = default;
    };

    // Throws instead of returning null, because the tests dereference the result at once. The move
    // goes to the parent widget, since the editor sits in a frame and the frame is what has a
    // place in the workspace.
    QWidget *open(const char *menuItem)
    {
        QWidget *window = host.pick(menuItem);
        if (!window)
            throw std::runtime_error(std::string("No window behind ") + menuItem);
        // Somewhere the workspace would not choose by itself.
        window->parentWidget()->move(23, 41);
        return window;
    }

    // Takes the title from the editor but the geometry from the frame around it, so the window
    // must still have a parent when this is called.
    static Place placeOf(const QWidget &window)
    {
        return {window.windowTitle(), window.parentWidget()->geometry()};
    }

    // Holds the lock for the whole read. The cast is to a reference, so a host that runs on
    // another kind of console model ends the test with std::bad_cast instead of comparing nothing.
    std::vector<Console::Assignment> values() const
    {
        const TMemLock lock(host.api());
        return dynamic_cast<Console::ParameterMemory &>(*host.api()).state().keptValues();
    }

    /// What a user types who looks at the host's window and not at the page.
    void typeIntoHostWindow()
    {
        // The keys go to the native window and not to a widget, so Qt itself chooses the receiver
        // from the open popup and the focus. Sending them to a widget would bypass the very
        // routing under test.
        QWindow *window = host.window().windowHandle();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_5})
            QTest::keyClick(window, key);
        // Return comes last, so that an entry begun by the digit would be confirmed and show up in
        // the values.
        QTest::keyClick(window, Qt::Key_Return);
        host.settle();
    }

    /// The keyboard is the host's, and a key typed there changes nothing of the console.
    void expectKeysToReachNothingOfThePage()
    {
        // Focus and popup are checked before the typing, which could itself move them. An open
        // popup receives keys even while the focus widget is another one, hence the second check.
        EXPECT_EQ(QApplication::focusWidget(), &host.window())
            << "the keyboard is with " << QApplication::focusWidget();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        const auto before = values();
        // Every write takes a tag of its own.
        const int tag = host.api()->MAPI_writeTag();
        typeIntoHostWindow();
        EXPECT_TRUE(values() == before) << "a key changed the console";
        EXPECT_EQ(host.api()->MAPI_writeTag(), tag + 1) << "a key wrote to the console";
    }

    /// The page comes back with the window where it was, and a show gives it the keyboard.
    void expectToComeBackWith(const Place &place)
    {
        host.page()->Show(SW_SHOW);
        host.settle();
        const QList<QWidget *> editors = host.editors();
        // Leaves this function only, not the test that called it. The lines below take the first
        // editor and need the list not to be empty.
        ASSERT_EQ(editors.size(), 1);
        EXPECT_EQ(placeOf(*editors.first()), place);
        EXPECT_EQ(emptyPages(*editors.first()), QStringList());
        const QWidget *frame = editors.first()->parentWidget();
        const QWidget *focused = QApplication::focusWidget();
        // The keyboard may be on the frame itself or on something inside it. With no focus at all
        // both halves are false, so that fails too.
        EXPECT_TRUE(focused == frame || frame->isAncestorOf(focused))
            << "the keyboard is with " << focused;
    }

    TestHost host;
    MessageAnswers user;
};

// Adds the parameter to the plain fixture, so the tests on HiddenPage run once and those on this
// class once for each entry of kWindows.
class AHiddenPage : public HiddenPage, public testing::WithParamInterface<Window>
{};

TEST_P(AHiddenPage, TakesNoKeysFromAWindowReopenedAfterTheHostHidItAgain)
{
    const Place place = placeOf(*open(GetParam().menuItem));
    host.returnHidden();
    expectKeysToReachNothingOfThePage();
    expectToComeBackWith(place);
}

TEST_P(AHiddenPage, TakesNoKeysFromTheWindowsOfALayoutLoadedMeanwhile)
{
    QWidget *window = open(GetParam().menuItem);
    const Place place = placeOf(*window);
    // The layout is saved while the window is open, and the window is closed before the page is
    // hidden. Whatever is open afterwards can therefore only come from the load.
    const QByteArray layout = host.saveLayout();
    host.closeEditor(window);
    host.hidePage();
    host.loadLayout(layout);
    expectKeysToReachNothingOfThePage();
    expectToComeBackWith(place);
}

TEST_P(AHiddenPage, TakesNoKeysFromTheWindowsOfASessionLoadedMeanwhile)
{
    QWidget *window = open(GetParam().menuItem);
    const Place place = placeOf(*window);
    const QByteArray session = host.saveSession();
    host.closeEditor(window);
    host.hidePage();

    ASSERT_EQ(host.loadSessionLeavingThePage(session), S_OK);
    expectKeysToReachNothingOfThePage();
    expectToComeBackWith(place);
}

TEST_P(AHiddenPage, KeepsNoKeysWhenAWindowClosesThere)
{
    open(GetParam().menuItem);
    // A second window is needed so that closing it leaves another one to which the focus could
    // pass while the page is hidden.
    QWidget *other = open("Windows/System/Output Port Att");
    host.hidePage();
    host.closeEditor(other);
    expectKeysToReachNothingOfThePage();

    host.closeEditor(nullptr);
    expectKeysToReachNothingOfThePage();
}

INSTANTIATE_TEST_SUITE_P(Windows, AHiddenPage, testing::ValuesIn(kWindows));

TEST_F(HiddenPage, ClosesThePopupThatWasOpenInIt)
{
    QWidget *window = open("Windows/Utility/Preference");
    QTest::mouseClick(window->findChild<QWidget *>("dcaMuteTargetPopup"), Qt::LeftButton);
    host.settle();
    // Without an open popup at this point the rest would pass without having tested anything.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    host.hidePage();
    expectKeysToReachNothingOfThePage();
}

TEST_F(HiddenPage, OpensNoMenuForAButtonStillHeldOnItsMenuBar)
{
    open("Windows/Utility/Preference");
    const QMenuBar *bar = host.menuBar();
    // Compares titles without the mnemonic mark, so "&File" is found as "File". The centre of the
    // item is mapped to the host's window because the mouse events below are sent there.
    const auto itemAt = [&](const QString &title) {
        for (QAction *item : bar->actions()) {
            if (item->text().remove(u'&') == title)
                return bar->mapTo(&host.window(), bar->actionGeometry(item).center());
        }
        throw std::runtime_error("No menu " + title.toStdString());
    };
    QWindow *window = host.window().windowHandle();
    // Only pressed, not released: dragging to another title with the button held is how a menu bar
    // moves from one open menu to the next.
    QTest::mousePress(window, Qt::LeftButton, {}, itemAt("File"));
    host.settle();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    host.hidePage();
    QTest::mouseMove(window, itemAt("Edit"));
    host.settle();
    expectKeysToReachNothingOfThePage();
    // The release comes after the checks and ends the simulated press, so that no button stays
    // down in Qt's state for later tests.
    QTest::mouseRelease(window, Qt::LeftButton, {}, itemAt("Edit"));
}

TEST_F(HiddenPage, TakesNoKeysHoweverOftenTheHostHidesItBeforeItsWindowsReopen)
{
    const Place place = placeOf(*open(kWindows[0].menuItem));
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        host.returnHidden();
        expectKeysToReachNothingOfThePage();
        host.page()->Show(SW_SHOW);
        host.settle();
        ASSERT_EQ(host.editors().size(), 1);
        EXPECT_EQ(placeOf(*host.editors().first()), place);
    }
}

} // namespace
