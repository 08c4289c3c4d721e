/*
 * Checks how lists lay out and paint their columns and how selection, focus and scrolling act on
 * each other. A list empties its selection when the focus leaves and brings it back on return, so
 * most tests move the focus between a list, `elsewhere` and other windows and look at the
 * selection after each move. Paired lists must do this together. Clicks and keys go through Qt's
 * event handling, and rows are named by slot number, so dummy rows do not shift the numbers.
 */
#include "tests/widgets/lists/ListFixture.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/lists/CPairedListWidge.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using ListView = ListFixture;

TEST(ListColumns, FollowTheirDescription)
{
    CListWidge list;
    // Semicolons part columns, colons part sub-columns, and the width after "?" holds while a
    // sub-column is expanded. The digit after a point is a flag and adds no width, so column 1 is
    // 120 + 60 = 180 wide.
    list.setColSizes("40.1;120.2:60.3?90");
    // The doubled semicolon makes no column of its own. "Extra" makes a third column, which has no
    // size and so gets width 0.
    list.setColTitles("No.;;Name,First:,Short?Long;Extra");
    ASSERT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.columnWidth(0), 40);
    EXPECT_EQ(list.columnWidth(1), 180);
    EXPECT_EQ(list.columnWidth(2), 0);
    EXPECT_EQ(list.getTitleWidth(1), 120);
    EXPECT_TRUE(list.TitleCentred(0, 1) && !list.TitleCentred(1, 0) && list.TitleCentred(1, 1));
    EXPECT_TRUE(!list.ColumnDivide(0) && list.ColumnDivide(1) && !list.ColumnDivide(2));
    EXPECT_EQ(list.getColumnText(1, 0, false), "Name");
    EXPECT_EQ(list.getColumnText(1, 0, true), "First");
    EXPECT_EQ(list.getColumnText(1, 1, true), "Short");
    EXPECT_TRUE(list.getColumnText(1, 1, false).isNull());

    // The second sub-column grows from 60 to 90, which gives 120 + 90 = 210, and its title changes
    // with it.
    list.setExpanded(1, 1, true);
    EXPECT_EQ(list.columnWidth(1), 210);
    EXPECT_EQ(list.getColumnText(1, 1, true), "Long");

    list.setColSizes("10;20:20:20;30");
    // Real columns count the sub-columns before: 1 + 3 + 1 = 5.
    EXPECT_EQ(list.getRealColumn(2, 1), 5);
    list.setColSizes("10;20;30");
    // Counted afresh this would be 1 + 1 + 1 = 3, but sub-columns once made stay in the count.
    EXPECT_EQ(list.getRealColumn(2, 1), 5);
}

TEST_F(ListView, PaintsRowsAndHeaderInItsColours)
{
    CListWidge *list = addList();
    list->setColSizes("40.2;100:30");
    list->setColSelectBack(Qt::green);
    list->setVertLines(Qt::red);
    list->setHoriLines(Qt::blue);
    list->setcolTitleBorder(Qt::magenta);
    // Row 1 now covers y = 0 to 29 and row 2 covers y = 30 to 59, on which the points below
    // depend.
    list->setRowHeight(30);
    select(list, {2});

    const QImage rows = list->viewport()->grab().toImage();
    EXPECT_NE(rows.pixelColor(120, 15), Qt::green);
    EXPECT_EQ(rows.pixelColor(120, 45), Qt::green);
    // The first sub-column ends at 40 + 100 - 1 = 139, and row 2 has its last line at y = 59.
    EXPECT_EQ(rows.pixelColor(139, 45), Qt::red);
    EXPECT_EQ(rows.pixelColor(120, 59), Qt::blue);
    const QImage header = list->header()->grab().toImage();
    // Column 0 ends at x = 39 and has the ".2" that draws a divider. Column 1 ends at 40 + 130 - 1
    // = 169 without one, so the plain title colour shows there.
    EXPECT_EQ(header.pixelColor(39, 5), Qt::magenta);
    EXPECT_EQ(header.pixelColor(169, 5), list->getColTitle());
}

TEST_F(ListView, SelectionLeavesAndReturnsWithTheFocus)
{
    CListWidge *list = addList(0, 130);
    select(list, {1, 2, 3});
    elsewhere->setFocus();
    EXPECT_EQ(selection(list), QList<int>());

    // A saved row that is deleted while the focus is away must drop out of what comes back.
    delete row(list, 1);
    list->scrollToBottom();
    list->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(selection(list), QList({2, 3}));
    // Focus by mouse restores the selection without scrolling, so row 2 stays above the viewport.
    // Focus by Tab scrolls it into view.
    EXPECT_LT(cell(list, 2).y(), 0);

    elsewhere->setFocus();
    list->setFocus(Qt::TabFocusReason);
    EXPECT_GT(cell(list, 2).y(), 0);
}

TEST_F(ListView, FocusBringsBackNoRowThatTheUserDidNotChoose)
{
    auto *left = addList<CPairedListWidge>(0, 230);
    auto *right = addList<CPairedListWidge>(0, 230);
    left->setPair(right);
    right->setPair(left);
    CListWidge *single = addList(0, 230);
    // As the third list it was placed over the first, so it moves below.
    single->move(0, 240);
    auto *store = new COnOffButton(&window);
    for (CListWidge *list : std::initializer_list<CListWidge *>{left, right, single}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // The three lists share one button, which must stay disabled if none of them has a
        // selected row.
        list->setStore(store);
    }

    // The same steps run for the pair and then for a single list; first() is clicked and last()
    // gets the focus back.
    for (const QList<CListWidge *> &lists : {QList<CListWidge *>{left, right}, {single}}) {
        select(lists.first(), {4});
        elsewhere->setFocus();
        // The view would select the row after a removed current row.
        for (CListWidge *list : lists)
            delete row(list, 4);
        for (CListWidge *list : lists)
            EXPECT_EQ(selection(list), QList<int>());
        EXPECT_FALSE(store->isEnabled());

        lists.last()->setFocus(Qt::TabFocusReason);
        for (CListWidge *list : lists)
            EXPECT_EQ(selection(list), QList<int>());
        EXPECT_FALSE(store->isEnabled());
    }

    // With the focus, the view's own choice is seen where the user works.
    QTest::mouseClick(single->viewport(), Qt::LeftButton, {}, cell(single, 5));
    delete row(single, 5);
    EXPECT_EQ(selection(single), QList({6}));
}

TEST_F(ListView, RowPickedWithoutTheFocusWinsOverTheSavedOnes)
{
    CListWidge *list = addList(0, 130);
    QWidget other;
    other.resize(100, 100);
    other.show();
    const auto activate = [](QWidget &target) {
        target.activateWindow();
        return QTest::qWaitForWindowActive(&target);
    };

    for (const auto mode :
         {QAbstractItemView::SingleSelection, QAbstractItemView::ExtendedSelection,
          QAbstractItemView::MultiSelection}) {
        list->setSelectionMode(mode);
        // The round before left the list scrolled to the bottom.
        list->scrollToTop();
        select(list, {2});
        ASSERT_TRUE(activate(other));
        // Brings row 9 into reach and moves row 2, which was saved when the window lost the focus,
        // out of view.
        list->scrollToBottom();
        // A press into an inactive window reaches the list before the window becomes active.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell(list, 9));
        EXPECT_FALSE(list->hasFocus()) << mode;
        ASSERT_TRUE(activate(window));
        EXPECT_TRUE(list->hasFocus()) << mode;
        // The newly clicked row replaces the saved one in each mode, even in MultiSelection, where
        // a click would otherwise add to it.
        EXPECT_EQ(selection(list), QList({9})) << mode;
        EXPECT_TRUE(list->viewport()->rect().contains(cell(list, 9))) << mode;

        // A second trip shows that row 9 is now the saved row and that row 2 is forgotten.
        ASSERT_TRUE(activate(other));
        ASSERT_TRUE(activate(window));
        EXPECT_EQ(selection(list), QList({9})) << mode;
    }
}

TEST_F(ListView, KeysAndClicksKeepOffTheDummyRows)
{
    CListWidge *list = addList(3, 135);
    // With three rows of padding, this point lies on a dummy row, which must not become current.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(list->currentItem(), nullptr);

    // Each step starts where the one before ended. A page is four rows here, from 2 to 6, and
    // stops at row 10 when fewer are left.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Home, 1},     {Qt::Key_Up, 1},        {Qt::Key_Down, 2},  {Qt::Key_Space, 2},
        {Qt::Key_PageDown, 6}, {Qt::Key_Down, 7},      {Qt::Key_End, 10},  {Qt::Key_Down, 10},
        {Qt::Key_Up, 9},       {Qt::Key_PageDown, 10}, {Qt::Key_PageUp, 6}};
    for (const auto &[key, expected] : steps) {
        QTest::keyClick(list, key);
        EXPECT_EQ(selection(list), QList({expected})) << key;
        EXPECT_TRUE(list->viewport()->rect().contains(cell(list, expected))) << key;
    }
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selection(list), QList({5, 6}));

    CListWidge *other = addList();
    list->setOtherList(other);
    elsewhere->setFocusPolicy(Qt::TabFocus);
    // The tab order names `elsewhere`, but Tab must go to the other list once one is set.
    QWidget::setTabOrder(list, elsewhere);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(ListView, CentredModeScrollsByMovingTheSelection)
{
    CListWidge *list = addList(8);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDoCentreSel(true);
    list->resize(300, 160);
    // Eight dummy rows are more than this height needs for centring, so some of them are hidden.
    EXPECT_FALSE(list->topLevelItem(1)->isHidden());
    EXPECT_TRUE(list->topLevelItem(2)->isHidden());

    const auto expectCentred = [&](int number) {
        EXPECT_EQ(selection(list), QList({number}));
        // Centred means that the top of the row lies within one row height of the middle.
        EXPECT_NEAR(list->visualItemRect(row(list, number)).top(), list->viewport()->height() / 2,
                    list->getRowHeight());
    };
    const auto turnWheel = [&](int delta) {
        QWheelEvent wheel({10, 10}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    };
    QTest::keyClick(list, Qt::Key_End);
    // Row 10 is the last one, so turning the wheel down leaves it selected; turning it up goes to
    // row 9.
    turnWheel(-120);
    expectCentred(10);
    turnWheel(120);
    expectCentred(9);
    list->verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    // Even a jump to the scroll bar's minimum moves the selection by a single row.
    expectCentred(8);
    // Item 0 is a dummy row, and a click on it selects the nearest real row, 1.
    list->clickedSlot(list->topLevelItem(0));
    expectCentred(1);
    // The three row heights added here take the selection from row 1 to row 4.
    list->slotContentsMoving(0, list->verticalScrollBar()->value() / 2 + 3 * list->getRowHeight());
    expectCentred(4);

    // A centred list without rows still has to cope with a new size.
    list->clear();
    list->resize(300, 200);
}

TEST_F(ListView, SwitchingModesConnectsEachSignalOnce)
{
    struct Counting : CListWidge::ButtonEnablePred
    {
        explicit Counting(int &calls) : calls(calls) {}
        // Counts the calls and stays true, as the count is above zero after the first.
        bool enabled(const std::vector<CListWidgeItem *> &) override { return ++calls > 0; }
        int &calls;
    };
    int updates[2] = {};
    CListWidge *lists[] = {addList(), addList()};
    for (int i : {0, 1}) {
        lists[i]->setStore(new COnOffButton(&window));
        lists[i]->setStoreButtonEnablePred(new Counting(updates[i]));
    }
    // Repeats both values and ends uncentred like lists[0], which is left alone for comparison. A
    // connection made twice would show as a second click or as extra updates.
    for (const bool centred : {false, true, true, false, false})
        lists[1]->setDoCentreSel(centred);

    for (CListWidge *list : lists)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell(list, 3));
    EXPECT_EQ(row(lists[1], 3)->clicks, 1);
    // Keeps the comparison below from passing with two zeros.
    EXPECT_GT(updates[1], 0);
    EXPECT_EQ(updates[1], updates[0]);
}

TEST_F(ListView, PairedListsShareSelectionAndFocus)
{
    auto *left = addList<CPairedListWidge>();
    auto *right = addList<CPairedListWidge>();
    left->clearSelection();
    // Leaves row 10 of the left list without a counterpart, so selecting it there selects nothing
    // on the right.
    delete row(right, 10);
    left->setPair(right);
    right->setPair(left);
    left->setFocus();

    // The right list follows silently: a signal from it here could send the change back to the
    // left.
    const QSignalSpy echoes(right, qOverload<>(&CListWidge::selectionChanged));
    select(left, {10, 3});
    EXPECT_EQ(selection(right), QList({3}));
    EXPECT_EQ(right->currentItem(), row(right, 3));
    EXPECT_EQ(echoes.size(), 0);

    select(left, {3});
    elsewhere->setFocus();
    EXPECT_EQ(selection(left) + selection(right), QList<int>());
    // Focus on either list brings the selection back in both, though row 3 was selected in the
    // left one.
    right->setFocus();
    EXPECT_EQ(selection(left) + selection(right), QList({3, 3}));

    // The selection that was once saved does not come back a second time.
    QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, cell(right, 5));
    left->setFocus();
    EXPECT_EQ(selection(left) + selection(right), QList({5, 5}));

    // The right list must go on working when its partner is gone.
    delete left;
    select(right, {2});
    EXPECT_EQ(selection(right), QList({2}));
}

} // namespace
