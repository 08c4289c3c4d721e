/*
 * Exercises CPopup from its labels to its open grid: what it writes, which signals it sends, how
 * it maps labels to values, and where and how the grid lays out its cells. Tests open the grid
 * with a real press, click or walk its cells, and compare the model's write log. A label's
 * position and its value differ once entries are removed or remapped, which many expected numbers
 * depend on. Labels come either from a string or from a table that the model supplies.
 */
#include "widgets/controls/CPopup.h"
#include "tests/widgets/controls/ButtonFixture.h"
#include "utilities/IConfirmUserAction.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

constexpr auto kAssignment = "00kSetupDCAAssign/kDCAAssign1";
// The id under which the model hands out the labels for the address above.
constexpr int kAssignmentTable = 29;

// Logs each question as two numbers in a flat list, the current and then the proposed value, so
// {1, 2, 2, 3} is two questions.
struct Question final : NS_Utilities::IConfirmUserAction
{
    HRESULT confirm(QWidget *, int current, int proposed) override
    {
        // Logged before the answer runs, because an answer may delete the popup.
        asked << current << proposed;
        return answer();
    }

    std::function<HRESULT()> answer = [] { return S_OK; };
    QList<int> asked;
};

class Popup : public ButtonFixture
{
protected:
    Popup()
    {
        popup->resize(60, 12);
        popup->setLabels("A;B;C;D;");
        popup->show();
    }

    // Only presses, since the press is what opens the grid. The result is null if none opened.
    CPopupItem *open()
    {
        QTest::mousePress(popup, Qt::LeftButton);
        return popup->PopupItem();
    }

    // Counts the cells of the open grid, not values: after an entry is removed, the cells behind
    // it move up. The grid must be open.
    CPopupLabel *cell(int index)
    {
        return popup->PopupItem()->findChildren<CPopupLabel *>()[index];
    }

    // A failed ASSERT ends this helper but not the test.
    void pick(int index)
    {
        ASSERT_TRUE(open());
        QTest::mouseClick(cell(index), Qt::LeftButton);
    }

    // Asks the model afresh at each call, so the result follows a change that renames the entries.
    QStringList assignments()
    {
        QStringList table;
        model->MAPI_stringList(kAssignmentTable, &table);
        return table;
    }

    CPopup *popup = new CPopup(&window);
};

TEST_F(Popup, SelectionWritesOnceAndEmitsInOrder)
{
    bind(popup, kLevel);
    QStringList log;
    const auto note = [&](const char *name) {
        return [&log, name](int value) { log << name + QString::number(value); };
    };
    // Connected in the reverse of the expected order, so the log shows the order of emission and
    // not that of connection.
    QObject::connect(popup, qOverload<int, CPopup *>(&CPopup::rawSelectionChanged), note("R"));
    QObject::connect(popup, qOverload<int>(&CPopup::rawSelectionChanged), note("r"));
    QObject::connect(popup, qOverload<int, CPopup *>(&CPopup::selectionChanged), note("S"));
    QObject::connect(popup, qOverload<int>(&CPopup::selectionChanged), note("s"));

    // Four labels make 0 to 3 valid: 4 and -1 are ignored, the first 1 selects, and the second
    // changes nothing.
    for (const int index : {4, -1, 1, 1})
        popup->setSelection(index);
    model.settle();
    EXPECT_EQ(log.join(' '), "s1 S1 r1 R1");
    EXPECT_EQ(popup->text(), "B");
    // The range starts at -9, so index 1 is written as 1 - 9 = -8.
    EXPECT_EQ(takeWrites(), QList{1 + kLevelMinimum});

    model.set(kLevel, 2 + kLevelMinimum);
    EXPECT_EQ(log.last(), "R2");
    popup->setAlwaysEmitSelectionChanged(true);
    copy(*popup);
    EXPECT_TRUE(takeWrites().isEmpty());
    // Index 2 is already selected; only the setting above makes this write again.
    popup->setSelection(2);
    EXPECT_EQ(takeWrites(), QList{2 + kLevelMinimum});
}

TEST_F(Popup, RemovedAndRemappedEntriesKeepTheirValues)
{
    model.set(kPoint, 2);
    const QByteArray unlisted = copy(*bind(popup, kPoint));
    // From here on label 3 stands for the value 4 in memory, as the last write below shows.
    popup->setRemapParams(3, 4, 1, true);
    model.set(kPoint, 4);
    popup->removeMenuRange(1, 2);
    EXPECT_EQ(popup->labels(), "A;D");
    EXPECT_EQ(popup->currentSelection(), 1);
    // D is now second in the list, but its raw index is still 3.
    EXPECT_EQ(popup->currentRawSelection(), 3);

    // The record holds 2, the value of the removed C, so the paste has no entry to select and
    // writes nothing.
    paste(*popup, unlisted);
    EXPECT_EQ(popup->text(), "D");
    popup->reset2defaults();
    pick(1);
    // The 0 is from the reset; the pick of D goes through the remapping and gives 4.
    EXPECT_EQ(takeWrites(), (QList{0, 4}));
}

TEST_F(Popup, TableIsFetchedAndPrunedBeforeTheFirstValueIsShown)
{
    popup->setTableId(kAssignmentTable);
    // Connected before binding, since that is when the table is fetched and the entries must be
    // gone before a value is looked up.
    QObject::connect(popup, &CPopup::dynamicListCreated, [](CPopup *created) {
        created->removeMenuRange(318, 319);
        created->removeMenuRange(212, 213);
    });
    popup->setSelection(0);
    model.set(kAssignment, 300);
    bind(popup, kAssignment);
    // The complement of the id marks a table that has been fetched.
    EXPECT_EQ(popup->tableId(), ~kAssignmentTable);
    // Of the four removed entries two lie below 300, hence 300 - 2 = 298.
    EXPECT_EQ(popup->currentSelection(), 298);
    EXPECT_EQ(popup->text(), assignments()[300]);

    model.set(kAssignment, 212);
    EXPECT_EQ(popup->currentSelection(), -1);
    // A pruned value has no place in the list but still shows its own name from the table.
    EXPECT_EQ(popup->text(), assignments()[212]);
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(Popup, RebuildingShowsTheNewLabelAndWritesNothing)
{
    popup->setTableId(kAssignmentTable);
    model.set(kAssignment, 3);
    bind(popup, kAssignment);
    const QString before = popup->text();
    // This gives the table other names; the earlier label was read before it.
    model.set("00kSetupPairMode/kPairMode", 1);
    const QSignalSpy selections(popup, qOverload<int>(&CPopup::selectionChanged));
    open();
    popup->forceDynamicListRecreation(1);
    EXPECT_FALSE(popup->PopupItem());
    EXPECT_NE(popup->text(), before);
    EXPECT_EQ(popup->text(), assignments()[3]);
    // The rebuild reports the selection once although the value is the same, and it must not reach
    // memory.
    EXPECT_EQ(selections, QList<QVariantList>{{3}});

    popup->setEnabled(false);
    popup->forceDynamicListRecreation(1);
    EXPECT_EQ(popup->currentSelection(), 3);
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(Popup, CatchesUpWhenEnabledAgain)
{
    bind(popup, kPoint);
    popup->setEnabled(false);
    model.set(kPoint, 2);
    // A disabled popup hides its label; with grey-on-disable, tested below, it keeps the label and
    // follows memory.
    EXPECT_EQ(popup->text(), "---");
    popup->setEnabled(true);
    EXPECT_EQ(popup->text(), "C");

    popup->setGreyOnDisable(true);
    popup->setEnabled(false);
    model.set(kPoint, 3);
    EXPECT_EQ(popup->text(), "D");
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(Popup, PickGoesByCellAndOpeningWritesNothing)
{
    popup->setLabels("X & Y;X & Y;Z");
    model.set(kPoint, 1);
    bind(popup, kPoint);
    // Qt takes an ampersand in a button's text for a shortcut, which a label must not create.
    EXPECT_TRUE(popup->shortcut().isEmpty());
    const QSignalSpy closes(popup, qOverload<bool>(&CPopup::closePopup));
    QTest::keyClick(open(), Qt::Key_Escape);
    // The point lies outside the grid, which closes it without a choice.
    QTest::mouseClick(open(), Qt::LeftButton, {}, {-20, -20});
    EXPECT_TRUE(takeWrites().isEmpty());

    pick(0);
    pick(1);
    // The first two labels are identical, so only the cell can tell 0 from 1.
    EXPECT_EQ(takeWrites(), (QList{0, 1}));
    // The flag is true when a cell was picked and false when the grid was dismissed.
    EXPECT_EQ(closes, (QList<QVariantList>{{false}, {false}, {true}, {true}}));
    EXPECT_FALSE(popup->isDown());
}

TEST_F(Popup, OpenGridFollowsMemory)
{
    bind(popup, kPoint);
    open();
    model.set(kPoint, 2);
    ASSERT_TRUE(popup->PopupItem());
    EXPECT_EQ(popup->PopupItem()->selectedItem(), 2);
}

TEST_F(Popup, ConfirmationDecidesAPick)
{
    Question question;
    popup->setUserConfirmAction(&question);
    pick(1);
    model.set(kPoint, 4);
    bind(popup, kPoint);
    // Memory holds 4 but the labels end at 3, so this pick is neither asked about nor carried out.
    pick(1);
    EXPECT_TRUE(question.asked.isEmpty()) << "no label stands for the current value";
    EXPECT_EQ(popup->currentSelection(), -1);

    model.set(kPoint, 1);
    question.answer = [] { return E_FAIL; };
    pick(2);
    EXPECT_FALSE(popup->PopupItem());
    EXPECT_TRUE(takeWrites().isEmpty());

    // The dialog runs its own event loop inside the pick, which has to finish correctly
    // afterwards.
    question.answer = [] {
        QDialog box;
        QTimer::singleShot(0, &box, &QDialog::accept);
        return box.exec() == QDialog::Accepted ? S_OK : E_FAIL;
    };
    pick(2);
    EXPECT_EQ(takeWrites(), QList{2});

    // With a value list, the value that no label stands for is asked about.
    popup->removeMenuRange(1, 1);
    model.set(kPoint, 1);
    // With B gone the cells stand for 0, 2 and 3, so cell 1 proposes 2 against the current 1.
    pick(1);
    EXPECT_EQ(takeWrites(), QList{2});

    // After this answer the popup no longer exists, so the agreed pick must neither write nor
    // touch it.
    question.answer = [this] {
        delete popup;
        return S_OK;
    };
    pick(2);
    EXPECT_TRUE(takeWrites().isEmpty());
    EXPECT_EQ(question.asked, (QList{1, 2, 1, 2, 1, 2, 2, 3}));
}

TEST_F(Popup, GridSpreadsGroupsOverRows)
{
    const struct
    {
        QString labels;
        bool grouping;
        // Row sizes from the top, the last one repeating: "4;3" splits twelve cells into 4, 3, 3
        // and 2. Left empty, the grid divides by itself: "1-1;1-2;2-1" breaks where the leading
        // number changes.
        QString sizes;
        QList<int> rows;
    } cases[] = {
        {QString("x;").repeated(13), false, "", {7, 6}},
        {QString("x;").repeated(25), true, "", {9, 8, 8}},
        {"1-1;1-2;2-1", true, "", {2, 1}},
        {QString("x;").repeated(12), true, "4;3", {4, 3, 3, 2}},
        {"a;b;c1;c2;d", true, "2;0", {2, 2, 1}},
    };
    for (const auto &row : cases) {
        popup->setLabels(row.labels);
        popup->setGrouping(row.grouping);
        popup->setGroupOverride(row.sizes);
        // Keyed by vertical position, so the counts come out from the top row down.
        QMap<int, int> cellsAt;
        for (const CPopupLabel *label : open()->findChildren<CPopupLabel *>())
            ++cellsAt[label->y()];
        EXPECT_EQ(cellsAt.values(), row.rows) << qPrintable(row.labels);
        // Closing is needed before the next press can open a new grid; cancel() returns false when
        // none is open.
        EXPECT_TRUE(popup->cancel());
    }
    EXPECT_FALSE(popup->cancel());
}

TEST_F(Popup, KeyboardWalksTheGridAndCannotChooseADisabledCell)
{
    // 0 1 2
    // 3 4
    // 5 6
    popup->setLabels(QString("x;").repeated(7));
    popup->setColumnsCount(3);
    popup->setSelection(0);
    // Has no lasting effect, as the grid is not open yet: Enter chooses cell 1 at the end. Cell 2
    // is disabled from aboutToShow, which is in time.
    popup->setItemEnabled(1, false);
    QObject::connect(popup, &CPopup::aboutToShow, [this] { popup->setItemEnabled(2, false); });
    CPopupItem *grid = open();
    // Left and Right run through the cells in order and wrap. Up and Down go on in the
    // neighbouring column: Up from 0 lands on 2, the only cell of the last column, and Down from 5
    // on 1. Space and Return on the disabled 2 do nothing.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Left, 6},  {Qt::Key_Right, 0},  {Qt::Key_Up, 2},   {Qt::Key_Down, 0},
        {Qt::Key_Down, 3},  {Qt::Key_Down, 5},   {Qt::Key_Down, 1}, {Qt::Key_Right, 2},
        {Qt::Key_Space, 2}, {Qt::Key_Return, 2}, {Qt::Key_Left, 1},
    };
    for (const auto &[key, hovered] : steps) {
        QTest::keyClick(grid, key);
        ASSERT_EQ(grid->hoveredItem(), hovered);
    }
    EXPECT_EQ(popup->currentSelection(), 0);
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(popup->currentSelection(), 1);
    EXPECT_FALSE(popup->PopupItem());
}

TEST_F(Popup, GridOpensBelowTheButtonAndStaysOnTheScreen)
{
    // One pixel less than the height, so the grid overlaps the button's bottom edge.
    EXPECT_EQ(open()->pos(), popup->mapToGlobal(QPoint(0, popup->height() - 1)));
    popup->cancel();

    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.bottomRight() - QPoint(25, 25));
    // With only 25 pixels left the grid does not fit, so it is shifted until the two corners meet.
    EXPECT_EQ(open()->geometry().bottomRight(), screen.bottomRight());
}

TEST_F(Popup, RightPopupAndLabelAreaChangeWhatAPressDoes)
{
    const QSignalSpy edits(popup, &CPopup::labelEdit);
    popup->setRightPopup(true);
    popup->setLabelContains({0, 0, 5, 5});
    QTest::mouseClick(popup, Qt::LeftButton);
    // Inside the 5 by 5 label area, so no grid opens; the press below has no position, falls on
    // the centre and opens one.
    QTest::mouseClick(popup, Qt::RightButton, {}, {2, 2});
    EXPECT_FALSE(popup->PopupItem());
    EXPECT_EQ(edits.size(), 1);
    QTest::mousePress(popup, Qt::RightButton);
    EXPECT_TRUE(popup->PopupItem());
}

TEST_F(Popup, AValuePrunedByARebuildDoesNotTakeItsNeighboursLabel)
{
    popup->setTableId(kAssignmentTable);
    model.set(kAssignment, 3);
    bind(popup, kAssignment);
    QObject::connect(popup, &CPopup::dynamicListCreated, [this] {
        // Without an address the rebuild cannot get the value from memory again.
        popup->setNamedAddress({});
        // The entry for 4 now sits at position 3, so looking up the old 3 by position would find
        // the wrong label.
        popup->removeMenuRange(3, 3);
    });
    popup->forceDynamicListRecreation();
    EXPECT_EQ(popup->currentSelection(), -1);
    EXPECT_EQ(popup->text(), assignments()[3]);
}

} // namespace
