/*
 * Drags rows between lists whose rows stand for numbered slots, and checks the slots, the
 * selection and the drop marks afterwards. Dropping above or below a row moves the block and
 * shifts the slots between; dropping onto a row copies the contents over it and its followers.
 * Data from another list, or from one that is gone, can only replace, except between two paired
 * lists. A refused drop must leave the slots and the undo as they were.
 */
#include "tests/widgets/lists/ListFixture.h"
#include "widgets/lists/CPairedListWidge.h"

#include <QScrollBar>

namespace {

using ListDrop = ListFixture;
constexpr auto kFormat = "corvex_type:-1";

TEST_F(ListDrop, MovesOrCopiesTheDraggedSlots)
{
    const struct
    {
        QList<int> dragged;
        int target;
        Zone zone;
        const char *expected;
        QList<int> selected;
    } cases[] = {
        {{2, 3}, 6, Below, "14562378-X", {5, 6}},    {{2, 3}, 7, Above, "14562378-X", {5, 6}},
        {{2, 3}, 1, Above, "23145678-X", {1, 2}},    {{1}, 10, Below, "2345678-X1", {10}},
        {{9, 10}, 2, Below, "12-X345678", {4}},      {{2, 3, 4}, 3, Below, "12345678-X", {2, 3, 4}},
        {{2, 3}, 4, Above, "12345678-X", {2, 3}},    {{2, 3}, 1, Below, "12345678-X", {2, 3}},
        {{2, 4}, 6, Onto, "12345248-X", {6, 7}},     {{8, 9}, 1, Onto, "8-345678-X", {1}},
        {{1, 2, 3}, 9, Onto, "1234567812", {9, 10}}, {{1, 2, 3}, 2, Onto, "11235678-X", {2, 3, 4}},
    };
    CListWidge *list = addList(2);
    for (const auto &[dragged, target, zone, expected, selected] : cases) {
        refill();
        slot(9).level = {};
        pickUp(list, dragged);
        drop(list, target, zone);
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(selection(list), selected) << expected;
        EXPECT_EQ(row(list, target)->getDragLocation(), CListWidgeItem::eNoDrop);
    }
}

TEST_F(ListDrop, AnUnsteadyClickStartsNoDrag)
{
    pickUp(addList(), {2, 3}, 2);
    EXPECT_EQ(drag.data, nullptr);
}

TEST_F(ListDrop, ABlockLeavesOneRowSelectedInASingleSelection)
{
    CListWidge *list = addList();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    pickUp(addList(), {1, 2});
    // Slots 5 and 6 are overwritten, but a single selection can hold only the last of them.
    drop(list, 5, Onto);
    EXPECT_EQ(names(), "123412789X");
    EXPECT_EQ(selection(list), QList({6}));
}

TEST_F(ListDrop, RefusalsChangeNothingAndKeepTheUndo)
{
    CListWidge *list = addList(2);
    // Gives slot 1 an undo, which any store would put at risk.
    slot(1).undo = slot(1).level;
    const auto expectRefused = [&](const QList<int> &dragged, int target, Zone zone,
                                   const char *text) {
        pickUp(list, dragged);
        // Arranged before the drop, because the message box opens during it and waits for a key.
        user.pressEscape();
        drop(list, target, zone);
        EXPECT_EQ(user.lastText(), text);
        EXPECT_EQ(names(), "123456789X") << text;
        EXPECT_TRUE(list->isUndoAvailable(false)) << text;
        reactivate();
    };
    expectRefused({2, 4}, 7, Above, "Unsupported Operation: Separated rows cannot be inserted.");
    row(list, 4)->failing = true;
    // Neither dragged nor target, but slot 4 lies between 2 and 6 and would have to shift.
    expectRefused({2}, 6, Below, "(4) Cannot be read");
    slot(5).preset = true;
    // Moving 8 above 3 shifts slots 3 to 7, so the protected slot 5 blocks it.
    expectRefused({8}, 3, Above, "(5) Is Read only or Protected");
    slot(7).level.locked = true;
    // The copy would cover 6 and 7, and one protected slot refuses the whole block.
    expectRefused({1, 2}, 6, Onto, "(7) Is Read only or Protected");

    model.preferences().setValue(ePrefStoreConfirmation, 1);
    expectRefused({1}, 9, Onto, "Store to Level #009?");
    expectRefused({1, 2}, 9, Onto, "Store to multiple locations");
    // Only two of the three rows fit from slot 9 on, which brings up a different question.
    expectRefused({1, 2, 3}, 9, Onto, "Too many rows are selected. \nStore anyway?");

    pickUp(list, {1});
    // The slot becomes protected while the question is open, so protection has to be checked again
    // after the Yes. The Escape then closes the refusal.
    answer(QMessageBox::Yes, [&] { slot(9).level.locked = true; });
    user.pressEscape();
    drop(list, 9, Onto);
    reactivate();

    list->setDragMoveAllowPred(new Veto<CListWidge::OperationAllowPred>);
    pickUp(list, {1});
    drop(list, 2, Below);
    // Without the confirmation, the veto alone has to stop the copy.
    model.preferences().setValue(ePrefStoreConfirmation, 0);
    list->setDragMoveAllowPred(nullptr);
    list->setDragCopyAllowPred(new Veto<CListWidge::OperationAllowPred>);
    pickUp(list, {1});
    drop(list, 2, Onto);
    EXPECT_EQ(names(), "123456789X");
    EXPECT_TRUE(list->isUndoAvailable(false));
}

TEST_F(ListDrop, AProtectedSlotIsCopiedUnprotectedButShiftsAsItIs)
{
    CListWidge *list = addList();
    slot(2).level.locked = true;
    pickUp(list, {2});
    // A locked slot may not leave its place, so the drag offers only a copy, and even a drop above
    // row 5 replaces it.
    EXPECT_EQ(drag.action, Qt::CopyAction);
    drop(list, 5, Above);
    EXPECT_EQ(names(), "123426789X");
    EXPECT_FALSE(slot(5).level.locked);

    slot(4).preset = true;
    pickUp(list, {1});
    // Only slots 1 to 3 shift, so the protected slot 4 does not stand in the way. The lock travels
    // with its contents from slot 2 to slot 1.
    drop(list, 3, Below);
    EXPECT_EQ(names(), "231426789X");
    EXPECT_TRUE(slot(1).level.locked && !slot(2).level.locked);

    row(list, 6)->setDragEnabled(false);
    // One row that cannot be dragged holds back the whole selection.
    pickUp(list, {5, 6});
    EXPECT_EQ(drag.data, nullptr);
}

TEST_F(ListDrop, RefusesDamagedAndOrphanedData)
{
    CListWidge *source = addList();
    CListWidge *list = addList();
    slot(2).level = {};
    pickUp(source, {2});
    const QByteArray good = drag.data->data(kFormat);
    ASSERT_EQ(good.toHex(), "040000000100000001000000ff");

    // The good record cut short, altered or with bytes added; each must be refused as a whole.
    for (const char *damaged :
         {"", "0400", "040000000100000002000000ff", "0400000001000000",
          "0400000001000000ffffffffff", "040000000100000000000000",
          "040000000100000001000000ff01000000ff", "040000000100000001000000ff00"}) {
        drag.data->setData(kFormat, QByteArray::fromHex(damaged));
        drop(list, 5, Onto);
        EXPECT_EQ(names(), "1-3456789X") << damaged;
    }
    drag.data->setData(kFormat, QByteArray::fromHex("04000000ffffff7f01000000ff"));
    drop(source, 5, Below);

    drag.data->setData(kFormat, good);
    EXPECT_TRUE(hover(list, 5, Above));
    EXPECT_EQ(row(list, 5)->getDragLocation(), CListWidgeItem::eReplace);
    // The list's content type no longer matches the one in the format's name.
    list->setContentType(3);
    drop(list, 5, Onto);
    list->setContentType(-1);

    // An insert needs the dragged rows where they were.
    pickUp(list, {3});
    EXPECT_TRUE(hover(list, 5, Below));
    EXPECT_EQ(row(list, 5)->getDragLocation(), CListWidgeItem::eInsertBelow);
    delete row(list, 1);
    // Sent straight after the row has gone, so the list must notice the change at the drop itself.
    QDropEvent event(cell(list, 5), drag.action, drag.data.get(), Qt::NoButton, {});
    QApplication::sendEvent(list->viewport(), &event);
    // Covers the drops since the loop, none of which may store anything.
    EXPECT_EQ(names(), "1-3456789X");
}

TEST_F(ListDrop, CopiesSlotsWhoseListIsGoneOrInAnotherProgram)
{
    CListWidge *source = addList();
    CListWidge *list = addList();
    pickUp(source, {2, 3});
    const QByteArray good = drag.data->data(kFormat);
    delete source;
    // Without the rows it came from, only the contents can be placed.
    EXPECT_TRUE(hover(list, 5, Above));
    EXPECT_EQ(row(list, 5)->getDragLocation(), CListWidgeItem::eReplace);
    drop(list, 5, Onto);
    EXPECT_EQ(names(), "123423789X");

    refill();
    // A new object with nothing but the bytes, as a drag from another program would deliver it.
    drag.data = std::make_unique<QMimeData>();
    drag.data->setData(kFormat, good);
    EXPECT_TRUE(hover(list, 8, Below));
    // Below row 8 still means replacing, so 8 and 9 receive the contents.
    drop(list, 8, Below);
    EXPECT_EQ(names(), "123456723X");
    EXPECT_EQ(selection(list), QList({8, 9}));

    drag.data->setData(kFormat, good.chopped(1));
    drop(list, 1, Onto);
    EXPECT_EQ(names(), "123456723X");
}

TEST_F(ListDrop, MovesABlockFromOneListOfAPairIntoTheOther)
{
    auto *left = addList<CPairedListWidge>();
    auto *right = addList<CPairedListWidge>();
    left->setPair(right);
    right->setPair(left);
    pickUp(left, {2, 3});
    EXPECT_FALSE(hover(right, 2, Onto));

    // Each zone is reached from the one that marks the same row differently.
    for (const auto &[number, zone] : {std::pair(5, Below), {6, Onto}, {6, Above}, {6, Below}})
        EXPECT_TRUE(hover(right, number, zone));
    // Both lists mark the gap from both sides, below 6 and above 7, and earlier marks are gone.
    for (const CListWidge *list : {left, right}) {
        EXPECT_EQ(row(list, 5)->getDragLocation(), CListWidgeItem::eNoDrop);
        EXPECT_EQ(row(list, 6)->getDragLocation(), CListWidgeItem::eInsertBelow);
        EXPECT_EQ(row(list, 7)->getDragLocation(), CListWidgeItem::eInsertAbove);
    }
    drop(right, 6, Below);
    EXPECT_EQ(names(), "145623789X");
    EXPECT_EQ(selection(left), QList({5, 6}));
    EXPECT_EQ(left->dragStartItem(), nullptr);
}

TEST_F(ListDrop, APairTellsItsUserOfAnInsertWithinTheBlock)
{
    auto *left = addList<CPairedListWidge>();
    auto *right = addList<CPairedListWidge>();
    left->setPair(right);
    right->setPair(left);
    const QByteArrayList twoToFour{QByteArray::fromHex("010000000200000003000000")};
    for (int target = 1; target <= 5; ++target) {
        // Rows 2 to 4 are dragged: targets 2, 3 and 4 lie within the block and are refused, 1 and
        // 5 are accepted.
        EXPECT_EQ(right->checkDropLocation(left, row(right, target), twoToFour, false),
                  target == 1 || target == 5);
    }
    // The refusal holds only for an insert from the partner; with the last argument true, or from
    // an unrelated source, the same row is accepted.
    EXPECT_TRUE(right->checkDropLocation(left, row(right, 3), twoToFour, true));
    EXPECT_TRUE(right->checkDropLocation(elsewhere, row(right, 3), twoToFour, false));
    EXPECT_FALSE(right->checkDropLocation(right, row(right, 3), {}, true));
}

TEST_F(ListDrop, ScrollsAtTheBottomEdgeAndOverTheHeader)
{
    CListWidge *list = addList(0, 150);
    const QScrollBar *bar = list->verticalScrollBar();
    pickUp(list, {1});
    // One hover is enough: the list goes on scrolling while the pointer rests near the edge.
    hover(list->viewport(), {10, list->viewport()->height() - 3});
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 80; }));
    // Five pixels above the viewport is the header, so the event goes to the list itself and the
    // scrolling turns back to the top.
    hover(list, {10, list->viewport()->y() - 5});
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 0; }));
}

} // namespace
