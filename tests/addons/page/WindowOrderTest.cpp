// The windows keep the order in which the user stacked them when a container opens over them and
// whenever they come back, and the window on top has the keyboard.

#include "interfaces/IEditorExtensions.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

/// Tells apart windows of one title too, since each is given a place of its own.
QString nameOf(const QWidget &editor)
{
    // The position is that of the frame in the workspace. A window titled T whose frame is at
    // 26,18 becomes "T at 26,18", so moving a window changes its name.
    const QPoint place = editor.parentWidget()->pos();
    return QString("%1 at %2,%3").arg(editor.windowTitle()).arg(place.x()).arg(place.y());
}

/// Back to front.
QStringList order(const TestHost &host)
{
    QStringList names;
    for (const QWidget *editor : host.editors())
        names.append(nameOf(*editor));
    return names;
}

/// Picks the windows in turn, and moves each to a place of its own. Returns their names, back to
/// front, as the user stacked them.
QStringList pickInTurn(TestHost &host, const QStringList &paths)
{
    // The list grows as the windows are placed: the first goes to 9,5, the second to 26,18, the
    // third to 43,31. The loop depends on this order of steps, because the old name must be looked
    // up before the move changes it.
    QStringList picked;
    for (const QString &path : paths) {
        QWidget *editor = host.pick(path);
        if (!editor)
            throw std::runtime_error("No window behind " + path.toStdString());
        // A path may lead to a window that is already in the list. Its entry is dropped here and
        // added again at the end, as the pick brings that window to the front. For a new window
        // nothing matches and nothing is removed.
        picked.removeOne(nameOf(*editor));
        editor->parentWidget()->move(17 * int(picked.size()) + 9, 13 * int(picked.size()) + 5);
        picked.append(nameOf(*editor));
    }
    return picked;
}

// Walks from the widget up through its parents, for failure messages. A line edit "a" in a widget
// "b" first gives ' in QLineEdit "a" in QWidget "b"', and cutting four characters removes the
// leading " in ".
QString describe(const QWidget *widget)
{
    if (!widget)
        return "nowhere";
    QString path;
    for (; widget; widget = widget->parentWidget())
        path +=
            QString(" in %1 \"%2\"").arg(widget->metaObject()->className(), widget->objectName());
    return path.mid(4);
}

// The area counts as lying in itself, and a null widget lies nowhere, so the result of
// focusWidget() can be passed in unchecked.
bool liesIn(const QWidget *widget, const QWidget &area)
{
    return widget && (widget == &area || area.isAncestorOf(widget));
}

/// The page that a container shows, or null for a window that holds no other editor.
const QWidget *currentPage(const QWidget &window)
{
    // Looks for any editor nested in the window, then climbs from it to the stack that holds it.
    // The answer is the page which that stack shows now, not the one where the editor was found:
    // if only the first page has an editor but the third is in front, the third is returned. The
    // climb ends at the window, since each child found is a descendant of it.
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (!dynamic_cast<const IEditorExtensions *>(child))
            continue;
        for (const QWidget *page = child; page != &window; page = page->parentWidget()) {
            if (const auto *pages = qobject_cast<const QStackedWidget *>(page->parentWidget()))
                return pages->currentWidget();
        }
    }
    return nullptr;
}

/// The window on top is the active one, and has the keyboard; a container in the page that it
/// shows.
testing::AssertionResult topWindowHasTheKeyboard(const TestHost &host)
{
    // The editors are listed back to front, so the last one must be what the services report as
    // active. The test for an empty list comes first because back() needs an element.
    const QList<QWidget *> editors = host.editors();
    QWidget *active = nullptr;
    host.services()->activeEditor(&active);
    if (editors.isEmpty() || active != editors.back())
        return testing::AssertionFailure()
               << "the active window is " << qPrintable(describe(active));

    const QWidget *focused = QApplication::focusWidget();
    // For a container it is not enough that the focus is somewhere in the window. Focus on its
    // tabs or on a page behind the current one counts as a failure.
    const QWidget *page = currentPage(*active);
    if (!liesIn(focused, page ? *page : *active))
        return testing::AssertionFailure()
               << "the keyboard is at " << qPrintable(describe(focused));
    return testing::AssertionSuccess();
}

// The picks are menu paths in the order in which they are made, so the last one ends on top. The
// name serves only the failure message.
struct Mix
{
    const char *name;
    QStringList picks;
};

void PrintTo(const Mix &mix, std::ostream *out)
{
    *out << mix.name;
}

const Mix kMixes[] = {
    {"scene over a library and a meter",
     {"Windows/Library/HA Library", "Windows/Meter/INPUT METER", "Windows/Scene/Fade Time"}},
    {"patch editor over a library and a meter",
     {"Windows/Library/HA Library", "Windows/Meter/INPUT METER", "Windows/Patch Editor/Input"}},
    {"meter over a library, a scene and a plain window",
     {"Windows/Utility/Preference", "Windows/Scene/Fade Time", "Windows/Library/HA Library",
      "Windows/Meter/INPUT METER"}},
    {"scene over a plain window, a meter and a library",
     {"Windows/Library/HA Library", "Windows/Meter/INPUT METER", "Windows/Utility/Preference",
      "Windows/Scene/Fade Time"}},
    {"plain window over a library and a meter",
     {"Windows/Library/HA Library", "Windows/Meter/INPUT METER", "Windows/Utility/Preference"}},
    {"DCA/mute over a library and a meter",
     {"Windows/Library/HA Library", "Windows/Meter/INPUT METER",
      "Windows/DCA/Mute Group/DCA Group Assign"}},
    {"pages other than the first on top",
     {"Windows/Meter/INPUT METER", "Windows/DCA/Mute Group/Mute Group Assign",
      "Windows/Scene/Scene Memory"}},
    {"DCA/mute on its second page over a scene",
     {"Windows/Scene/Scene Memory", "Windows/DCA/Mute Group/Mute Group Assign"}},
    {"DCA/mute over five others",
     {"Windows/Utility/Fader Mode Assign", "Windows/Meter/INPUT METER", "Windows/Scene/Fade Time",
      "Windows/Library/HA Library", "Windows/Utility/Preference", "Windows/Patch Editor/Input",
      "Windows/DCA/Mute Group/DCA Group Assign"}},
};

/// A way by which the windows on the screen are read and opened again.
struct Road
{
    // Each road starts with the windows open and has to leave them open again. The rounds repeat
    // it on the same host, so that a disorder which builds up or comes only now and then has a
    // chance to show.
    const char *name;
    int rounds;
    std::function<void(TestHost &)> bringBack;
};

const Road kRoads[] = {
    {"the page's return", 20,
     [](TestHost &host) {
         host.deactivate();
         host.activate();
     }},
    {"the host's session", 2,
     [](TestHost &host) {
         // The session is taken before the windows are closed, so the order found afterwards is
         // what the load restored and not what was left standing.
         const QByteArray session = host.saveSession();
         host.closeEditor(nullptr);
         // A failed assertion here only leaves the lambda. The test notices it through
         // HasFailure() after the round.
         ASSERT_EQ(host.loadSession(session), S_OK);
     }},
    {"the console model's layout", 2,
     [](TestHost &host) {
         QByteArray layout;
         QDataStream out(&layout, QIODevice::WriteOnly);
         // Goes straight to the console model's own stream calls, where the last road uses the
         // host's layout helpers. The extra settle() lets pending work finish before the order is
         // read.
         ASSERT_EQ(host.api()->MAPI_saveViaStream(out), S_OK);
         host.closeEditor(nullptr);
         QDataStream in(layout);
         ASSERT_EQ(host.api()->MAPI_loadViaStream(in), S_OK);
         host.settle();
     }},
    {"a layout closed and reopened", 2,
     [](TestHost &host) {
         const QByteArray layout = host.saveLayout();
         host.closeEditor(nullptr);
         host.loadLayout(layout);
     }},
};

class WindowOrder : public testing::TestWithParam<Mix>
{
protected:
    MessageAnswers user;
};

TEST_P(WindowOrder, HoldsAsTheWindowsOpenAndComeBack)
{
    TestHost host;
    const QStringList picked = pickInTurn(host, GetParam().picks);
    // Checked before any road is taken, so that a wrong order right after the picks is not blamed
    // on the first return.
    ASSERT_EQ(order(host), picked);
    EXPECT_TRUE(topWindowHasTheKeyboard(host));

    // All roads run on one host, one after the other, so each starts from what the one before it
    // brought back.
    for (const Road &road : kRoads) {
        for (int round = 1; round <= road.rounds; ++round) {
            SCOPED_TRACE(testing::Message() << road.name << ", round " << round);
            road.bringBack(host);
            EXPECT_EQ(order(host), picked);
            EXPECT_TRUE(topWindowHasTheKeyboard(host));
            // Stops at the first failing round. Later rounds would start from a wrong order and
            // only repeat the message.
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mixes, WindowOrder, testing::ValuesIn(kMixes));

TEST(EveryWindow, KeepsItsPlaceInTheOrderOverReturnsOfThePage)
{
    MessageAnswers user;
    TestHost host;
    // The returned names are not used, since the real stacking may differ from the order of the
    // picks. The order is read from the host instead and serves as the reference for the returns.
    pickInTurn(host, host.windowPaths());
    // The time code counter stays on top of the others.
    const QStringList picked = order(host);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(testing::Message() << "return " << round);
        host.deactivate();
        host.activate();
        ASSERT_EQ(order(host), picked);
        EXPECT_TRUE(topWindowHasTheKeyboard(host));
    }
}

/// Where the keyboard went while the window stayed active.
struct Elsewhere
{
    // The action gets both the host and a field in the host's window, so that one signature covers
    // a target inside the page and one outside it.
    const char *name;
    std::function<void(TestHost &, QLineEdit &hostField)> moveKeyboard;
};

// The path and the accelerator must lead to the same window, because the test uses them in turn
// and expects the same result.
struct Repick
{
    const char *path;
    QKeySequence accelerator;
    Elsewhere elsewhere;
};

void PrintTo(const Repick &repick, std::ostream *out)
{
    *out << repick.path << ", keyboard " << repick.elsewhere.name;
}

// These two stand above kRepicks because its entries copy them, and objects in one source file are
// initialised in the order of their definitions.
const Elsewhere kInTheWorkspace{"in the workspace",
                                [](TestHost &host, QLineEdit &) { host.workspace()->setFocus(); }};
const Elsewhere kInAFieldOfTheHost{"in a field of the host's window",
                                   [](TestHost &, QLineEdit &field) { field.setFocus(); }};

const Repick kRepicks[] = {
    {"Windows/Timecode Counter", QKeySequence("Ctrl+7"), kInTheWorkspace},
    {"Windows/Timecode Counter", QKeySequence("Ctrl+7"), kInAFieldOfTheHost},
    {"Windows/DCA/Mute Group/DCA Group Assign", QKeySequence("Ctrl+Alt+1"), kInTheWorkspace},
    {"Windows/DCA/Mute Group/DCA Group Assign", QKeySequence("Ctrl+Alt+1"), kInAFieldOfTheHost},
};

class Keyboard : public testing::TestWithParam<Repick>
{
protected:
    MessageAnswers user;
};

TEST_P(Keyboard, ComesBackWithAPickOfTheActiveWindow)
{
    TestHost host;
    // Declared after the host, so it is destroyed first and takes itself off its parent. The other
    // way round, the window would try to delete a child that lives on the stack.
    QLineEdit hostField(&host.window());
    hostField.show();
    // The plain window goes first, so the window under test is on top of another and is already
    // active when it is picked again.
    pickInTurn(host, {"Windows/Utility/Preference", GetParam().path});

    const std::vector<std::pair<const char *, std::function<void()>>> picks = {
        {"from the menu", [&] { host.pick(GetParam().path); }},
        {"by the accelerator", [&] {
             // The sequence has a single combination, so element 0 is all of it: "Ctrl+Alt+1"
             // gives the key 1 with Ctrl and Alt. The key is sent to the host's window, as the
             // keyboard may be outside the page at this point.
             const QKeyCombination keys = GetParam().accelerator[0];
             QTest::keyClick(host.window().windowHandle(), keys.key(), keys.keyboardModifiers());
             host.settle();
         }}};
    for (const auto &[how, pick] : picks) {
        SCOPED_TRACE(how);
        GetParam().elsewhere.moveKeyboard(host, hostField);
        host.settle();
        // Makes sure the keyboard really left the top window. Otherwise the check after the pick
        // would hold without the pick doing anything.
        ASSERT_FALSE(liesIn(QApplication::focusWidget(), *host.editors().back()));
        pick();
        // Still the two windows from the start: the pick must go back to the open one and not add
        // a third.
        EXPECT_EQ(host.editors().size(), 2);
        EXPECT_TRUE(topWindowHasTheKeyboard(host));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, Keyboard, testing::ValuesIn(kRepicks));

} // namespace
