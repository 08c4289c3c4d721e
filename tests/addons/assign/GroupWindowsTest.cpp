/*
 * Tests the windows that assign channels to mute groups and DCA groups, each a grid with channels
 * as columns and groups as rows. GroupSection runs the same checks on one row of each of four
 * sections, taken from kRows, while GroupWindows holds what concerns one window only. An
 * assignment is one bit in a parameter of the channel, so a click or a clear has to leave the
 * other bits alone. Tests read parameters directly after a click, but wait with EXPECT_SOON when a
 * change must come back to a widget.
 */
#include "tests/addons/assign/AssignFixture.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/grid/CGrid.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr char kDca[] = "Windows/DCA/Mute Group/DCA Group Assign";
constexpr char kMute[] = "Windows/DCA/Mute Group/Mute Group Assign";

/// A section, and one of its rows.
struct Row
{
    const char *menuItem;
    QString section;
    // Counted from zero within the section, whereas the clear buttons count from one.
    int row;
    // The group's bit in each channel's parameter. It cannot be derived from the row alone: row 0
    // of dcag_out is DCA 7, bit 0x40.
    int bit;
    const char *question;
    /// Some columns, each with its parameter.
    QList<std::pair<int, QString>> columns;
};

// Found by GoogleTest through the argument's type, so a failure names the section and does not
// dump bytes.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << qPrintable(row.section);
}

// The columns sit at the edges between channel kinds. In the outputs 23 is the last mix ("17" in
// hexadecimal), 24 the first matrix, 31 the last matrix and 32 the first stereo channel; column 33
// belongs to stereo channel "02".
const Row kRows[] = {
    {.menuItem = kMute,
     .section = "mutg_in",
     .row = 0,
     .bit = 0x01,
     .question = "Clear MUTE MASTER 1 Assigns?",
     .columns = {{0, "00kInputMute/kMuteAssign"}, {63, "3FkInputMute/kMuteAssign"}}},
    {.menuItem = kMute,
     .section = "mutg_out",
     .row = 7,
     .bit = 0x80,
     .question = "Clear MUTE MASTER 8 Assigns?",
     .columns = {{23, "17kMixGroup/kMuteAssign"},
                 {24, "00kMatrixGroup/kMuteAssign"},
                 {32, "00kStereoGroup/kMuteAssign"},
                 {33, "02kStereoGroup/kMuteAssign"}}},
    {.menuItem = kDca,
     .section = "dcag_in",
     .row = 4,
     .bit = 0x10,
     .question = "Clear DCA 5 Assigns?",
     .columns = {{0, "00kInputDCA/kDCAAssign"}, {63, "3FkInputDCA/kDCAAssign"}}},
    {.menuItem = kDca,
     .section = "dcag_out",
     .row = 0,
     .bit = 0x40,
     .question = "Clear DCA 7 Assigns?",
     .columns = {{0, "00kMixDCA/kDCAAssign"},
                 {31, "07kMatrixDCA/kDCAAssign"},
                 {33, "02kStereoDCA/kDCAAssign"}}},
};

class GroupSection : public AssignFixture, public testing::WithParamInterface<Row>
{
protected:
    void SetUp() override
    {
        window = host.pick(row.menuItem);
        grid = find<CGrid>(row.section + "_cGrid");
        // Climbs from the grid to its container, to the viewport and to the scroll area. Another
        // widget in between would make the cast give null.
        view = qobject_cast<QScrollArea *>(grid->parent()->parent()->parent());
    }

    // The point is in the grid's own coordinates, which is what both the click and the paint
    // region use.
    QPoint centreOf(int column) const
    {
        QRect cell;
        grid->index2PixelRect({column, row.row}, cell);
        return cell.center();
    }

    void setAll(int value)
    {
        for (const auto &[column, parameter] : row.columns)
            set(parameter, value);
    }

    void expectAll(int value) const
    {
        for (const auto &[column, parameter] : row.columns)
            EXPECT_EQ(get(parameter), value) << qPrintable(parameter);
    }

    const Row &row = GetParam();
    // Uses row, so it must be declared after it. Row 0 of mutg_in gives "mutg_in_clear1".
    const QString clearButton = row.section + "_clear" + QString::number(row.row + 1);
    CGrid *grid = nullptr;
    QScrollArea *view = nullptr;
};

class PaintWatcher : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the grid handle the event as usual; the watcher only adds up the painted
        // regions.
        return false;
    }

    QRegion painted;
};

using GroupWindows = AssignFixture;

} // namespace

INSTANTIATE_TEST_SUITE_P(All, GroupSection, testing::ValuesIn(kRows));

TEST_P(GroupSection, AClickTogglesTheGroupOfItsChannel)
{
    // 0x02 belongs to none of the tested rows, so it shows whether a click keeps the other groups:
    // with bit 0x80 the result must be 0x82.
    setAll(0x02);
    for (const auto &[column, parameter] : row.columns)
        click(grid->objectName(), centreOf(column));
    expectAll(0x02 | row.bit);
}

TEST_P(GroupSection, AChangeElsewhereRepaintsItsCell)
{
    // A cell scrolled out of view gets no paint event, so the last column is brought into view
    // first.
    view->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    host.settle();
    // Installed after settling, so that the painting caused by scrolling does not count as the
    // repaint of the cell.
    PaintWatcher watcher;
    grid->installEventFilter(&watcher);

    const auto &last = row.columns.last();
    set(last.second, row.bit);
    EXPECT_SOON(watcher.painted.contains(centreOf(last.first)));
}

TEST_P(GroupSection, ClearingAsksFirstAndIsOneUndoStep)
{
    setAll(0xFF);
    user.press(QMessageBox::No);
    click(clearButton);
    // Escape has to mean no, just like the No button before it.
    user.pressEscape();
    click(clearButton);
    expectAll(0xFF);

    user.press(QMessageBox::Yes);
    click(clearButton);
    EXPECT_EQ(user.seen().last().caption, "CONFIRMATION");
    EXPECT_EQ(user.lastText(), row.question);
    EXPECT_FALSE(find<COnOffButton>(clearButton)->isChecked());
    // Only the row's own bit may go: for 0x10, 0xFF becomes 0xEF in each listed channel.
    expectAll(0xFF & ~row.bit);

    host.api()->MAPI_performUndoRedo(true);
    expectAll(0xFF);
}

TEST_P(GroupSection, TheViewShowsEveryRowAndFollowsTheKeyboardCursor)
{
    const QScrollBar *bar = view->horizontalScrollBar();
    // The contents fit in height, so no row is cut off and only sideways scrolling remains.
    EXPECT_GE(view->viewport()->height(), view->widget()->height());
    EXPECT_EQ(bar->visibleRegion(), bar->rect());
    // With nothing to scroll, both ends would be 0 and the loop below would prove nothing.
    ASSERT_GT(bar->maximum(), 0);

    for (const auto &[key, end] : {std::pair{Qt::Key_Right, bar->maximum()}, {Qt::Key_Left, 0}}) {
        // One key press for each column is enough to cross the whole grid from wherever the cursor
        // stands; verCount serves as the number of columns.
        for (int column = 0; column < grid->verCount(); ++column)
            QTest::keyClick(grid, key);
        EXPECT_EQ(bar->value(), end);
    }
}

TEST_F(GroupWindows, TheWindowMayCloseWhileItAsks)
{
    window = host.pick(kMute);
    set("00kInputMute/kMuteAssign", 1);
    // Deletes the window while the click is still waiting for its answer. The fixture's pointer is
    // not reset by that, so only the parameter is read afterwards.
    user.respond([this](QMessageBox &) { delete window; });
    click("mutg_in_clear1");
    EXPECT_EQ(get("00kInputMute/kMuteAssign"), 1);
}

TEST_F(GroupWindows, EachSafeButtonStandsUnderItsChannel)
{
    const struct
    {
        const char *button;
        int column;
        const char *parameter;
    } safes[] = {
        {"mutg_in_safe_11", 10, "0AkMuteSafeInput"},
        {"mutg_in_safe_1L", 48, "30kMuteSafeInput"},
        {"mutg_in_safe_F4R", 63, "3FkMuteSafeInput"},
        {"mutg_out_safe_17", 16, "10kMuteSafeMix"},
        {"mutg_out_safe_M8", 31, "07kMuteSafeMatrix"},
        {"mutg_out_safe_STB", 33, "02kMuteSafeStereo"},
    };
    // Buttons and addresses count differently: column 10 is input "0A", and column 31 is matrix
    // "07" because the matrix channels start at column 24.
    window = host.pick(kMute);
    for (const auto &safe : safes) {
        click(safe.button);
        EXPECT_EQ(get(QString(safe.parameter) + "/kMuteSafeOn"), 1) << safe.button;
        QRect cell;
        // The columns of mutg_in_cGrid are the measure for the output buttons too, so both
        // sections have to keep the same column positions.
        find<CGrid>("mutg_in_cGrid")->index2PixelRect({safe.column, 0}, cell);
        EXPECT_EQ(find(safe.button)->x(), cell.x()) << safe.button;
    }
}

TEST_F(GroupWindows, BothButtonsOfAMuteMasterAgree)
{
    window = host.pick(kMute);
    click("mutg_in_mute5_2");
    EXPECT_EQ(get("04kSceneMuteMaster/kMuteMaster"), 1);
    // The click was on the button in the input section; the one in the output section learns of it
    // through the model.
    EXPECT_SOON(find<COnOffButton>("mutg_out_mute5")->isChecked());
}

TEST_F(GroupWindows, ThePairModeRenumbersTheInputs)
{
    window = host.pick(kMute);
    for (const char *name : {"mutg_in_label", "dcag_in_label"}) {
        auto *header = find<StateDisplayWidget>(name);
        // The picture is taken before the switch. The mode is flipped between 0 and 1, so the
        // second header is tested while switching back.
        const QImage before = header->grab().toImage();
        set("00kSetupPairMode/kPairMode", 1 - get("00kSetupPairMode/kPairMode"));
        EXPECT_SOON(header->grab().toImage() != before);
        // Lets the switch finish, so that the next header's first picture is not taken halfway
        // through it.
        host.settle();
    }
}

TEST_F(GroupWindows, ADcaNameHasFourCharactersAndShowsInBothSections)
{
    window = host.pick(kDca);
    auto *field = find<CNameEditor>("dcag_out_name2");
    field->selectAll();
    // The fifth character must be dropped and Return ends the edit, leaving "BAND", or 0x42414E44.
    // The outputs start at DCA 7, so their second name is DCA 8, stored under "07".
    QTest::keyClicks(field, "BAND1\r");
    EXPECT_EQ(get("07kDCAName/kNameShort"), 0x42414E44);
    EXPECT_SOON(find<CNameEditor>("dcag_in_name8")->text() == "BAND");
}

TEST_F(GroupWindows, AHiddenPageEndsTheNameInEditAndTakesNoKeys)
{
    window = host.pick(kDca);
    auto *field = find<CNameEditor>("dcag_out_name2");
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, "KEEP");
    // Without the focus in the field, hiding the page would have no edit to end.
    ASSERT_TRUE(field->hasFocus());

    host.page()->Show(SW_HIDE);
    // Hiding alone must store the name, as no Return was typed: 0x4B454550 is "KEEP".
    EXPECT_EQ(get("07kDCAName/kNameShort"), 0x4B454550);
    // The key goes to the host's window while the page is hidden. If it still reached the field,
    // "KEEP" would lose its last letter, which the checks after showing the page would reveal.
    QTest::keyClick(host.window().windowHandle(), Qt::Key_Backspace);
    // The host's window gets the keyboard back, as after a dialog of its own.
    host.window().setFocus();
    host.settle();
    // The hidden page must not pull the focus back from the host's window.
    EXPECT_EQ(QApplication::focusWidget(), &host.window());

    host.page()->Show(SW_SHOW);
    host.settle();
    EXPECT_EQ(field->text(), "KEEP");
    EXPECT_EQ(get("07kDCAName/kNameShort"), 0x4B454550);
    EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget())) << "the keyboard is back";
}
