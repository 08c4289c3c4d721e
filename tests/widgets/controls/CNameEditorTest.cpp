/*
 * Drives a CNameEditor with synthetic keys, clicks and focus changes, alone or bound to a name in
 * the model. The fixture logs each end of an edit as one character, '+' for accepted and '-' for
 * aborted, and the tests compare the whole log, so a missing or doubled signal shows. The log is
 * not cleared within a test, which makes the order of the steps part of what is expected.
 */
#include "widgets/controls/CNameEditor.h"
#include "artwork/theme/Fonts.h"
#include "memapi/TNameObserver.h"
#include "tests/widgets/controls/ButtonFixture.h"

#include <QContextMenuEvent>

namespace {

class NameEditor : public ButtonFixture
{
protected:
    NameEditor()
    {
        // The window is already visible, and Qt does not show a child that is added to a visible
        // parent.
        editor->show();
        QObject::connect(editor, &CNameEditor::acceptEdit, &receiver, [this] { ends += '+'; });
        QObject::connect(editor, &CNameEditor::abortEdit, &receiver, [this] { ends += '-'; });
    }

    // The window owns the editor and deletes it after the members below are gone.
    CNameEditor *editor = new CNameEditor(&window);
    QString ends;
    // Context of both connections. Being declared after the log, it is destroyed first and cuts
    // them, so an edit that ends while the window is torn down cannot append to a dead string.
    QObject receiver;
};

TEST_F(NameEditor, TakesOnlyTheConsolesCharacters)
{
    QString refused;
    for (char16_t code = u' '; code <= u'\u00ff'; ++code) {
        editor->clear();
        editor->insert(QChar(code));
        // Collects surprises in both directions: a character below 0x7f that was refused, or one
        // from 0x7f up that was accepted. '{' is 0x7b and leaves the field empty, so true == true
        // adds it; a refused 0xe9 gives true == false and is left out.
        if (editor->text().isEmpty() == (code < 0x7f))
            refused += QChar(code);
    }
    EXPECT_EQ(refused, "{|}~");
}

TEST_F(NameEditor, TrimsByItsMode)
{
    const char *const expected[] = {"  a b ", "a b ", "  a b", "a b"};
    for (int mode = 0; mode < 4; ++mode) {
        // setProperty() returns true only for a declared property, so a misspelt name stops the
        // test here instead of creating a dynamic property.
        ASSERT_TRUE(editor->setProperty("trancateMode", mode));
        editor->setText("  a b ");
        EXPECT_EQ(editor->text(), expected[mode]);
        editor->setText("  ");
        // Mode 1 trims the start, mode 2 the end and mode 3 both, but a text of nothing but spaces
        // is emptied by mode 3 alone.
        EXPECT_EQ(editor->text(), mode == 3 ? "" : "  ");
    }
}

TEST_F(NameEditor, EachEditEndsExactlyOnce)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        editor->setFocus();
        QTest::keyClick(editor, key);
        EXPECT_TRUE(window.hasFocus());
        // The edit is over and the focus is back on the window, so this second key must add
        // nothing to the log.
        QTest::keyClick(editor, key);
    }
    editor->setFocus();
    window.setFocus();
    // Escape gives '-', Return and Enter give '+', and the last '+' comes from the loss of focus.
    EXPECT_EQ(ends, "-+++");
}

TEST_F(NameEditor, ContextMenuEndsTheEditUnlessToldOtherwise)
{
    editor->setFocus();
    // The case that goes on must come first: the other one ends the edit, and its '+' would stay
    // in the log.
    for (const bool goesOn : {true, false}) {
        editor->setUsePopupMenuMode(goesOn);
        QContextMenuEvent event(QContextMenuEvent::Mouse, {1, 1},
                                editor->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(editor, &event);
        ASSERT_TRUE(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
        EXPECT_EQ(ends, goesOn ? "" : "+");
    }
}

TEST_F(NameEditor, APaddedNameLeavesRoomToTypeAndIsNotRewrittenUntouched)
{
    const QString name = "00kDCAName/kNameShort";
    window.setFocus();
    editor->setMaxLength(TNameObserver::kShortNameLength);
    TNameObserver::CreateAndConnect(editor, name, false);
    model.bind(editor);
    model.setText(name, "AB  ");
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model.writeCount(), 0);

    // The padding must go when the edit starts: "A   " fills all four places, yet " B" still fits
    // behind the A and gives "A B".
    for (const auto &[stored, expected] : {std::pair{"A   ", "A B "}, {"    ", " B  "}}) {
        model.setText(name, stored);
        editor->setFocus();
        QTest::keyClicks(editor, " B");
        QTest::keyClick(editor, Qt::Key_Return);
        model.settle();
        // Padding both ways to four makes the check independent of whether the stored name keeps
        // its trailing spaces.
        EXPECT_EQ(model.getText(name).leftJustified(4), expected);
    }

    editor->setFocus();
    // The focus is already in the field here, so the padding has to be dropped from an incoming
    // text as well.
    model.setText(name, "X   ");
    QTest::keyClicks(editor, "Y");
    EXPECT_EQ(editor->text(), "XY") << "a name that arrives during the edit";
}

TEST_F(NameEditor, AClickIntoTheFieldSelectsTheWholeNameToBeTypedOver)
{
    const QString name = "00kDCAName/kNameShort";
    editor->setMaxLength(TNameObserver::kShortNameLength);
    TNameObserver::CreateAndConnect(editor, name, false);
    model.bind(editor);
    model.setText(name, "DCA1");
    const QPoint middle = editor->rect().center();
    const auto moveTo = [this](const QPoint &at) {
        // A move is caused by no button, hence NoButton, but the left one is reported as held,
        // which makes it a drag.
        QMouseEvent move(QEvent::MouseMove, at, editor->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(editor, &move);
    };

    window.setFocus();
    QTest::mousePress(editor, Qt::LeftButton, {}, middle);
    // A hand that shakes by one pixel between press and release must not turn the click into a
    // drag selection.
    moveTo(middle + QPoint(1, 1));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, middle + QPoint(1, 1));
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->selectedText(), "DCA1");
    QTest::keyClicks(editor, "Kick");
    QTest::keyClick(editor, Qt::Key_Return);
    model.settle();
    EXPECT_EQ(model.getText(name), "Kick");

    // A drag selects from where it starts, and a click within the edit places the caret.
    editor->setAlignment(Qt::AlignCenter);
    editor->repaint(); // which places the centred text
    QTest::mousePress(editor, Qt::LeftButton, {}, middle);
    // From the middle of the centred "Kick" to the left edge lie the first two letters.
    moveTo({0, middle.y()});
    QTest::mouseRelease(editor, Qt::LeftButton, {}, {0, middle.y()});
    EXPECT_EQ(editor->selectedText(), "Ki");
    QTest::mouseClick(editor, Qt::LeftButton, {}, middle);
    EXPECT_FALSE(editor->hasSelectedText());
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(ends, "+-");
}

TEST_F(NameEditor, AClickIntoAWindowThatIsNotActiveSelectsTheWholeName)
{
    const QString name = "00kDCAName/kNameShort";
    editor->setMaxLength(TNameObserver::kShortNameLength);
    TNameObserver::CreateAndConnect(editor, name, false);
    model.bind(editor);
    QWidget other;
    other.setGeometry(400, 100, 100, 100);
    other.show();
    const auto activate = [](QWidget &target) {
        target.activateWindow();
        return QTest::qWaitForWindowActive(&target);
    };
    const QPoint middle = editor->rect().center();

    // The press may come before the window is active, and the focus after it.
    model.setText(name, "DCA1");
    ASSERT_TRUE(activate(other));
    // The window is activated between press and release, so the focus change falls in the middle
    // of the click.
    QTest::mousePress(editor, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(activate(window));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, middle);
    EXPECT_EQ(editor->selectedText(), "DCA1");
    QTest::keyClicks(editor, "Kick");
    QTest::keyClick(editor, Qt::Key_Return);
    model.settle();
    EXPECT_EQ(model.getText(name), "Kick");

    // The field that had the focus when the user left gets it back before the press.
    editor->setFocus();
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(window));
    ASSERT_TRUE(editor->hasFocus());
    QTest::mouseClick(editor, Qt::LeftButton, {}, middle);
    EXPECT_EQ(editor->selectedText(), "Kick");
    QTest::keyClicks(editor, "Snr");
    QTest::keyClick(editor, Qt::Key_Return);
    model.settle();
    EXPECT_EQ(model.getText(name).trimmed(), "Snr");

    // Once the user has typed, a click places the caret.
    editor->setFocus();
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(window));
    // End changes no text, yet it counts as typing and turns the next click into one that places
    // the caret.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::mouseClick(editor, Qt::LeftButton, {}, middle);
    EXPECT_FALSE(editor->hasSelectedText());
    // Two edits end with Return and two by leaving for the other window; the last edit is still
    // open.
    EXPECT_EQ(ends, "++++");
}

// The text drawn in 21 pixels is the measure, and 9 pixels may lose at most a fiftieth of it: of
// 5000, 100. The frame is off and the focus elsewhere, since a border or caret would count as ink.
TEST_F(NameEditor, DescendersAreWholeInAFieldOfNinePixels)
{
    window.setFocus();
    editor->setFrame(false);
    editor->setFont(Theme::namedFont(Theme::kDotFont1));
    editor->setText("Hgpy");
    const int whole = ink(*editor, 21);
    EXPECT_NEAR(ink(*editor, 9), whole, whole / 50.0);
}

} // namespace
