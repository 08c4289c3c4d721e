/*
 * Checks a small number editor that opens a line edit over a field. The fixture writes down each
 * proposed, accepted or aborted number in one list, so the order and the count of the signals can
 * be compared as a whole. Opening the editor selects its text, and typing therefore replaces it.
 * Return or a lost focus then ends the input.
 */
#include "tests/support/Printers.h"
#include "utilities/CNumEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using NS_Utilities::CNumEdit;

class NumEdit : public testing::Test
{
protected:
    void SetUp() override
    {
        // German writes a decimal comma, so code that wrongly follows the locale would show up
        // here.
        QLocale::setDefault(QLocale::German);
        const auto note = [this](auto signal, const QString &name) {
            QObject::connect(editor, signal, [this, name](double number) {
                // Looked up while the signal is being handled, so the list also tells whether the
                // editor was still open at that moment.
                const bool open = field->findChild<QLineEdit *>()->isVisible();
                events << QString("%1 %2%3").arg(name).arg(number).arg(open ? " open" : "");
            });
        };
        note(&CNumEdit::numberProposed, "proposed");
        note(&CNumEdit::inputAccepted, "accepted");
        note(&CNumEdit::inputAborted, "aborted");
        window.show();
        window.activateWindow();
        // Keys and focus reach the line edit only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QStringList events;
    QWidget window;
    QWidget *field = new QWidget(&window);
    QWidget *other = new QWidget(&window);
    CNumEdit *editor = new CNumEdit(field);
};

TEST_F(NumEdit, StartsWithTheNumberOfTheTextSelected)
{
    EXPECT_EQ(editor->doEdit("-12.54 dB", "%.1f")->selectedText(), "-12.5");
    EXPECT_EQ(editor->doEdit("7", "%.2f")->selectedText(), "7.00");
    // With no number in the text, what stands before the unit is kept as it is.
    EXPECT_EQ(editor->doEdit("-€dB", "%.1f")->selectedText(), "-€");
    // A second editor on the same field finds the line edit that is already there.
    EXPECT_EQ(CNumEdit(field).doEdit("1", "%.0f"), field->findChild<QLineEdit *>());
    EXPECT_EQ(CNumEdit(nullptr).doEdit("1", "%.0f"), nullptr);
}

TEST_F(NumEdit, TakesOnlyPlainNumbersInAnyLocale)
{
    // The seventh digit is refused, and so are letters and the comma: "1e3x" leaves "13" and "1,5"
    // leaves "15".
    const std::pair<const char *, const char *> cases[] = {
        {"-12.5", "-12.5"}, {"1234567", "123456"}, {"1e3x", "13"}, {"1,5", "15"}};
    for (const auto &[typed, shown] : cases) {
        QLineEdit *edit = editor->doEdit("0", "%.1f");
        QTest::keyClicks(edit, typed);
        EXPECT_EQ(edit->text(), shown);
    }
}

TEST_F(NumEdit, ReturnAcceptsWithoutAbortingThoughTheReceiverTakesTheFocus)
{
    // Moving the focus would normally abort. Here it happens between the proposal and the
    // acceptance, and it must not add an abort.
    QObject::connect(editor, &CNumEdit::numberProposed, [this] { field->setFocus(); });
    QLineEdit *edit = editor->doEdit("0", "%.1f");
    QTest::keyClicks(edit, "-3.5\r");
    EXPECT_EQ(events, (QStringList{"proposed -3.5 open", "accepted -3.5"}));
}

TEST_F(NumEdit, LosingTheFocusAbortsOnce)
{
    ASSERT_TRUE(editor->doEdit("4", "%.1f")->hasFocus());
    other->setFocus();
    EXPECT_EQ(events, QStringList{"aborted 4"});
    // The focus goes back to the field, even though another widget had asked for it.
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(NumEdit, AFieldThatCannotBeSeenGetsNoFocusBack)
{
    auto *panel = new QWidget(&window);
    field->setParent(panel);
    panel->show();
    QLineEdit *edit = editor->doEdit("4", "%.1f");
    panel->hide();
    // Hiding the panel and clearing the focus must together cause one abort, not two.
    edit->clearFocus();
    EXPECT_EQ(events, QStringList{"aborted 4"});
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(NumEdit, ReturnLeavesAClosedFaderClosedUntilANumberIsTyped)
{
    QLineEdit *edit = editor->doEdit("-∞  ", "%.2f");
    // The text holds no number, so Return sends no signal and selects the text again, ready to be
    // typed over.
    QTest::keyClicks(edit, "\r");
    EXPECT_EQ(edit->selectedText(), "-∞  ");
    EXPECT_TRUE(events.isEmpty());
    QTest::keyClicks(edit, "-6\r");
    EXPECT_EQ(events, (QStringList{"proposed -6 open", "accepted -6"}));
}

TEST_F(NumEdit, NeverProposesWhatIsNoNumber)
{
    QTest::keyClicks(editor->doEdit("4", "%.1f"), "-\r");
    EXPECT_TRUE(events.isEmpty());
    // Unlike Return, a direct call ends the input, and as "-" is no number it ends as an abort
    // with 0.
    editor->acceptInput();
    EXPECT_EQ(events, QStringList{"aborted 0"});
}

} // namespace
