/*
 * Checks what storing, recalling, clearing, undoing, protecting and editing in place do to the
 * slots behind a list. The fixture attaches five buttons to one list, and the tests read from them
 * what the list offers for a selection. Operations are mostly called on the list directly. Since
 * they wait for their message boxes, the answers are queued before the call, and a box that was
 * answered calls for reactivate() before focus matters again. Results show in the slots, in the
 * model's fader and in the texts of the boxes.
 */
#include "tests/widgets/lists/ListFixture.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"

#include <QProgressDialog>
#include <QScrollBar>

namespace {

class ListOperations : public ListFixture
{
protected:
    ListOperations()
    {
        // The order must match the letters in offered(), which finds a button's letter by its
        // index.
        for (const auto attach :
             {&CListWidge::setStore, &CListWidge::setRecall, &CListWidge::setClear,
              &CListWidge::setUndo, &CListWidge::setProtect}) {
            buttons.append(new COnOffButton(&window));
            (list->*attach)(buttons.last());
        }
    }

    /// The initial of each enabled button, as a capital while it is on.
    std::string offered() const
    {
        // A plain filled row gives "sRcp": store, clear and protect are enabled but off, recall is
        // enabled and on, and undo is disabled and left out.
        std::string text;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isEnabled())
                text += (buttons[i]->isChecked() ? "SRCUP" : "srcup")[i];
        }
        return text;
    }

    void doubleClick(int number, int column)
    {
        // The click goes to the window's handle, so the point is mapped to window coordinates and
        // Qt finds the widget under it.
        const QPoint at = list->viewport()->mapTo(&window, cell(list, number, column));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }

    static void type(const QString &text, Qt::Key last)
    {
        // The focus widget is looked up again for the last key, in case the text moved the focus.
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), last);
    }

    CListWidge *list = addList(0, 200);
    QList<COnOffButton *> buttons;
};

TEST_F(ListOperations, ButtonsFollowTheSelection)
{
    slot(1).preset = true;
    slot(2).level.locked = true;
    slot(5).level = {};
    // Slot 1 is a preset, 2 is locked and 5 is empty. Recall needs exactly one filled row among
    // those selected: {3, 5} offers it, {3, 4} does not. One locked row is enough to take away
    // store and clear, as in {2, 5}, where protect is offered but off because the rows differ.
    const std::pair<QList<int>, const char *> cases[] = {
        {{1}, "R"}, {{2}, "RP"},      {{3}, "sRcp"},  {{3, 4}, "scp"},
        {{5}, "s"}, {{3, 5}, "sRcp"}, {{2, 5}, "Rp"}, {{}, ""}};
    for (const auto &[rows, expected] : cases) {
        select(list, rows);
        EXPECT_EQ(offered(), expected);
    }

    struct Never : CListWidge::ButtonEnablePred
    {
        bool enabled(const std::vector<CListWidgeItem *> &) override { return false; }
    };
    auto *never = new Never;
    list->setStoreButtonEnablePred(never);
    // Setting the same predicate again must leave it working: store stays disabled below.
    list->setStoreButtonEnablePred(never);
    list->setDoRecall(false);
    select(list, {3});
    EXPECT_EQ(offered(), "cp");

    // Null brings back the built-in rule, so "s" returns. Recall now stays away because of its
    // predicate, although setDoRecall allows it.
    list->setStoreButtonEnablePred(nullptr);
    list->setRecallButtonEnablePred(new Never);
    list->setDoRecall(true);
    select(list, {3});
    EXPECT_EQ(offered(), "scp");
}

TEST_F(ListOperations, AClickOnAButtonLeavesTheSelection)
{
    // Qt offers the focus of a click to the parents of a widget that does not take it. With this
    // policy the window would accept it, and the list would lose its selection.
    window.setFocusPolicy(Qt::StrongFocus);
    buttons.first()->setGeometry(400, 0, 50, 20);
    buttons.first()->show();
    select(list, {3});
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {410, 10});
    EXPECT_EQ(selection(list), QList({3}));

    // In centred mode the owner enables the buttons.
    CListWidge *centred = addList(0, 200);
    // addList put this list at x = 350, over the button at x = 400, so it has to move before the
    // click.
    centred->move(0, 250);
    centred->setDoCentreSel(true);
    elsewhere->setFocus();
    centred->setStore(buttons.first());
    select(centred, {2});
    buttons.first()->setEnabled(true);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {410, 10});
    EXPECT_EQ(selection(centred), QList({2}));
}

TEST_F(ListOperations, TabPassesTheButtons)
{
    // With an undo present, row 1 enables the five buttons, so none of them is skipped merely for
    // being disabled.
    slot(1).undo = slot(1).level;
    select(list, {1});
    for (COnOffButton *button : std::as_const(buttons))
        button->show();
    auto *last = new QWidget(&window);
    last->setFocusPolicy(Qt::TabFocus);
    last->show();
    elsewhere->setFocusPolicy(Qt::TabFocus);
    // Puts `elsewhere` behind the list and so ahead of the buttons, which were created later.
    // `last` is created after them, so Tab reaches it directly just if no button takes the focus.
    QWidget::setTabOrder(list, elsewhere);
    elsewhere->setFocus();
    QTest::keyClick(elsewhere, Qt::Key_Tab);
    EXPECT_TRUE(last->hasFocus());
}

TEST_F(ListOperations, AVetoedStoreSeesTheRowsAndChangesNothing)
{
    struct AtMostOne : CListWidge::StoreAllowPred
    {
        bool allowed(QList<QTreeWidgetItem *> &selected) override { return selected.size() < 2; }
    };
    list->setStoreAllowPred(new AtMostOne);
    select(list, {1});
    list->Store();
    select(list, {2, 3});
    list->Store();
    // A store leaves an undo in the slot, which shows that row 1 was stored and the pair was
    // refused.
    EXPECT_TRUE(slot(1).undo && !slot(2).undo && !slot(3).undo);
}

TEST_F(ListOperations, StoreAsksForEachRowAndReportsFailures)
{
    model.set(kFader, 500);
    model.preferences().setValue(ePrefStoreConfirmation, 1);
    QList<int> stored;
    QObject::connect(list, &CListWidge::stored,
                     [&](CListWidgeItem *done) { stored.append(done->slotNumber()); });
    // Serves as a marker: a refused store keeps this older undo, while the store that goes through
    // below drops it.
    slot(10).undo = slot(10).level;
    select(list, {1});
    user.press(QMessageBox::No);
    list->Store();
    EXPECT_EQ(user.lastText(), "Store to Level #001?");
    EXPECT_TRUE(slot(10).undo);
    reactivate();

    row(list, 3)->failing = true;
    slot(4).level.locked = true;
    select(list, {1, 2, 3, 4, 5, 6});
    // Runs while Store waits in its first box, so row 5 vanishes from a selection that is already
    // being worked through.
    answer(QMessageBox::Yes, [&] { delete row(list, 5); });
    using enum QMessageBox::StandardButton;
    // After the Yes for row 1 come No for row 2, Yes for row 3, Ok for its "Full", Ok for the
    // report on locked row 4 and Yes for row 6. Row 5 is gone and asks nothing. With the earlier
    // No as seen()[0], "Full" is seen()[4].
    for (const auto button : {No, Yes, Ok, Ok, Yes})
        user.press(button);
    list->Store();
    EXPECT_EQ(stored, QList({1, 6}));
    EXPECT_EQ(user.seen()[4].text, "Full");
    EXPECT_EQ(user.seen()[5].text, "(4) Is Read only or Protected");
    EXPECT_TRUE(slot(1).level.value == 500 && slot(4).level.value == 103 && !slot(10).undo);

    list->Undo(true);
    // One undo brings back both stored slots, 1 and 6.
    EXPECT_TRUE(slot(1).level.value == 100 && slot(6).level.value == 105);
}

TEST_F(ListOperations, StoreEndsOnStopAndWithTheList)
{
    select(list, {1, 2});
    // Cancels the progress dialog from within the signal for row 1, so row 2 must stay unstored.
    const auto stop = QObject::connect(list, &CListWidge::stored, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(widget))
                progress->cancel();
        }
    });
    list->Store();
    EXPECT_TRUE(slot(1).undo && !slot(2).undo);
    // Ending early must still turn the list's painting on again.
    EXPECT_TRUE(list->updatesEnabled());

    // Otherwise the cancel alone could keep row 2 from being stored, and the deletion would prove
    // nothing.
    QObject::disconnect(stop);
    // Store has to notice that its own list is gone when the signal returns. `list` must not be
    // used after this.
    QObject::connect(list, &CListWidge::stored, [this] { delete list; });
    list->Store();
    EXPECT_FALSE(slot(2).undo);
}

TEST_F(ListOperations, RecallTakesTheFirstSelectedRow)
{
    slot(4).level = {};
    select(list, {4});
    user.pressEscape();
    list->Recall();
    EXPECT_EQ(user.seen().last().caption, "CORVEX2");
    reactivate();

    model.preferences().setValue(ePrefRecallConfirmation, 1);
    slot(10).undo = slot(10).level;
    // Row 3 is clicked first, yet row 2 is recalled: the order in the list counts, not the order
    // of the clicks.
    select(list, {3, 2});
    user.pressEscape();
    list->Recall();
    EXPECT_EQ(user.lastText(), "Recall from Level #002?");
    EXPECT_TRUE(slot(10).undo && model.get(kFader) == 823);
    reactivate();

    user.press(QMessageBox::Yes);
    // The selection survived the refused box, so the same row 2 is asked for again and its value
    // 101 reaches the fader.
    list->Recall();
    EXPECT_EQ(model.get(kFader), 101);
}

TEST_F(ListOperations, ClearSparesProtectedAndReadOnlySlots)
{
    slot(1).preset = true;
    slot(2).level.locked = true;
    select(list, {1, 2, 3, 4});
    user.press(QMessageBox::No);
    list->Clear();
    EXPECT_EQ(names(), "123456789X");
    reactivate();
    user.press(QMessageBox::Yes);
    list->Clear();
    EXPECT_EQ(names(), "12--56789X");

    // The vetoes stop Clear and Undo. ClearAll goes ahead in spite of them and looks past the
    // selection, but still spares the preset and the locked slot.
    list->setClearAllowPred(new Veto<CListWidge::ClearAllowPred>);
    list->setUndoAllowPred(new Veto<CListWidge::UndoAllowPred>);
    list->Clear();
    list->Undo(true);
    list->ClearAll();
    EXPECT_EQ(names(), "12--------");
}

TEST_F(ListOperations, ProtectFlipsAUniformSelectionAndCompletesAMixedOne)
{
    slot(1).preset = true;
    slot(2).level.locked = true;
    select(list, {1, 2, 3});
    // Row 2 is locked and row 3 is not, so the first call locks both, the second unlocks both and
    // the third locks them again. The preset in row 1 is never locked, nor does it make the
    // selection count as mixed.
    for (const bool expected : {true, false, true}) {
        list->Protect();
        EXPECT_EQ(slot(2).level.locked, expected);
        EXPECT_EQ(slot(3).level.locked, expected);
        EXPECT_FALSE(slot(1).level.locked);
    }
}

TEST_F(ListOperations, UndoTakesInTheOtherList)
{
    // A copy of the library, so clearing its slot 1 leaves the first list's slots alone.
    const auto second = std::make_shared<Gallery::LevelLibrary>(*library);
    CListWidge other;
    Gallery::fillList(other, second);
    list->setOtherList(&other);
    asRow(other.topLevelItem(0))->clearContent();
    select(list, {1});
    // Undo is offered although the first list has nothing to undo itself.
    EXPECT_EQ(offered(), "sRcup");
    list->Undo(true);
    EXPECT_EQ(second->contents[0].level.name, "1");
    EXPECT_EQ(offered(), "sRcp");
}

TEST_F(ListOperations, NamesAreEditedInPlace)
{
    doubleClick(2, Gallery::LevelRow::Name);
    ASSERT_TRUE(list->isEditing());
    // No button is enabled while a name is being edited.
    EXPECT_EQ(offered(), "");
    type("a", Qt::Key_Return);
    EXPECT_EQ(selection(list), QList({2}));
    EXPECT_EQ(offered(), "sRcup");

    doubleClick(3, Gallery::LevelRow::Name);
    type("b", Qt::Key_Escape);
    doubleClick(4, Gallery::LevelRow::Name);
    // End neither accepts nor cancels the text, so the editor is still open when the scroll comes,
    // and the scroll must store "c".
    type("c", Qt::Key_End);
    list->verticalScrollBar()->setValue(5);
    doubleClick(5, Gallery::LevelRow::Name);
    // Removes the row under the open editor. The later "d" must reach no slot, and slot 5 keeps
    // its name because deleting a row does not empty its slot.
    delete row(list, 5);
    type("d", Qt::Key_Return);
    EXPECT_EQ(names(), "1a3c56789X");

    doubleClick(6, Gallery::LevelRow::Name);
    // Deletes the list while an editor is open, which it has to survive.
    delete list;
}

TEST_F(ListOperations, APaddedNameIsTypedOverInPlace)
{
    // Eleven spaces fill the name up to 16 characters. They must be replaced with the rest, not
    // stay behind the typed letter.
    slot(7).level.name = QString("Seven").leftJustified(16);
    doubleClick(7, Gallery::LevelRow::Name);
    type("z", Qt::Key_Return);
    EXPECT_EQ(slot(7).level.name, "z");
}

TEST_F(ListOperations, NumbersAreEditedInPlace)
{
    doubleClick(2, Gallery::LevelRow::Level);
    type("0", Qt::Key_Return);
    // The text is converted into a fader value, not stored as typed: "0" gives 823 and "10" gives
    // 1023.
    EXPECT_EQ(slot(2).level.value, 823);
    EXPECT_EQ(selection(list), QList({2}));

    doubleClick(3, Gallery::LevelRow::Level);
    type("10", Qt::Key_End);
    list->verticalScrollBar()->setValue(5);
    EXPECT_EQ(slot(3).level.value, 1023);

    // With no editor open, scrolling must not pull the focus back into the list.
    elsewhere->setFocus();
    list->verticalScrollBar()->setValue(10);
    EXPECT_TRUE(elsewhere->hasFocus());
}

TEST_F(ListOperations, ThePopupOpensOnTheCellsValue)
{
    slot(2).level.source = 7;
    // Opens the popup with a single click and sends it the keys, the last of which must close it.
    const auto choose = [&](const QList<Qt::Key> &keys) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          cell(list, 2, Gallery::LevelRow::Source));
        EXPECT_TRUE(list->isEditing());
        for (const Qt::Key key : keys)
            QTest::keyClick(list->findChild<CPopup *>()->PopupItem(), key);
        EXPECT_FALSE(list->isEditing());
        return slot(2).level.source;
    };
    // Return without a move gives 7 again, so the popup opened on the slot's own value.
    EXPECT_EQ(choose({Qt::Key_Return}), 7);
    EXPECT_EQ(choose({Qt::Key_Right, Qt::Key_Return}), 8);
    EXPECT_EQ(choose({Qt::Key_Right, Qt::Key_Escape}), 8);
    EXPECT_EQ(selection(list), QList({2}));
}

TEST_F(ListOperations, APreparedPopupKeepsTheValuesOfItsEntries)
{
    struct DropTwo : CListWidge::PreparePopup
    {
        void prepare(CPopup *popup) override { popup->removeMenuRange(1, 2); }
    } dropTwo;
    constexpr int kSourceTable = 23;
    const auto choose = [&](int value, Qt::Key move, CListWidge::PreparePopup *prepare) {
        list->doPopup(row(list, 2), 0, value, {}, kSourceTable, model.api(), 0, {40, 15}, {},
                      prepare);
        for (const Qt::Key key : {move, Qt::Key_Return})
            QTest::keyClick(list->findChild<CPopup *>()->PopupItem(), key);
        return slot(2).level.source;
    };
    // With entries 1 and 2 removed, one step left of 3 is 0. The result is the entry's value and
    // not its position, so 4 still leads to 3. Without the preparation, 3 leads to 2.
    EXPECT_EQ(choose(4, Qt::Key_Left, &dropTwo), 3);
    EXPECT_EQ(choose(3, Qt::Key_Left, &dropTwo), 0);
    EXPECT_EQ(choose(3, Qt::Key_Left, nullptr), 2);
}

} // namespace
