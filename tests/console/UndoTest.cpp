/*
 * Checks how writes to the model are grouped into undo steps, and what undo and redo bring back.
 * Simulated mouse and key input on a bare widget marks where one user action ends and the next
 * begins, while the writes go straight to the model. In these tests edit() makes an undoable
 * change, and set() stands for a change from elsewhere that adds no step. Writes made with write()
 * stay open until the model settles or new input arrives.
 */
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr char kFader[] = "00kMixFader/kFader";
constexpr char kOther[] = "01kMixFader/kFader";

class Undo : public testing::Test
{
protected:
    void write(const char *name, int value) { model->writeValue(model.address(name), value); }

    // Builds a snapshot of both faders as a caller of the model's interface would: the buffer
    // comes from the model, each temporary writer streams one address with its saved value, and
    // the closed buffer goes back to the model.
    void pushSnapshot(int savedFader, int savedOther)
    {
        QBuffer *buffer = model->MAPI_createUndoObject();
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        TParamInfoWriter(model.address(kFader), savedFader, &stream);
        TParamInfoWriter(model.address(kOther), savedOther, &stream);
        buffer->close();
        model->MAPI_pushUndoObject(buffer);
    }

    // Returns the number of steps taken, so that a test can check the grouping as well as the
    // final values.
    int undoAll()
    {
        int steps = 0;
        for (; model->MAPI_undoAvailable(); ++steps)
            model.undo();
        return steps;
    }

    TestModel model;
    QWidget widget;
};

TEST_F(Undo, AWholeDragIsOneStepAndTheNextClickAnother)
{
    QTest::mousePress(&widget, Qt::LeftButton);
    for (int value = 1; value <= 3; ++value) {
        write(kFader, value);
        // Neither a modifier key nor a settled model in mid-drag may split the step.
        QTest::keyClick(&widget, Qt::Key_Shift);
        model.settle();
    }
    QTest::mouseRelease(&widget, Qt::LeftButton);
    // This write comes after the release but before any new input, so it still belongs to the
    // drag.
    write(kFader, 4);
    QTest::mouseClick(&widget, Qt::LeftButton);
    write(kFader, 5);
    QTest::keyClick(&widget, Qt::Key_Up);
    write(kFader, 6);

    // The steps are {1, 2, 3, 4}, {5} and {6}. Undoing them from 6 gives 5, then 4, then the
    // initial 823.
    for (const int expected : {5, 4, 823}) {
        model.undo();
        EXPECT_EQ(model.get(kFader), expected);
    }
    EXPECT_FALSE(model->MAPI_undoAvailable());
    model.redo();
    EXPECT_EQ(model.get(kFader), 4);
}

TEST_F(Undo, APushedSnapshotJoinsTheWritesBeforeOrAfterIt)
{
    pushSnapshot(823, 823);
    write(kFader, 1);
    model.settle();
    write(kFader, 2);
    pushSnapshot(1, 823);
    model.settle();
    // The fader already stands at 2 and the other at 823, so this snapshot differs in nothing and
    // must not add a third step.
    pushSnapshot(2, 823);
    model.settle();

    model.set(kOther, 500);
    EXPECT_EQ(undoAll(), 2);
    EXPECT_EQ(model.get(kFader), 823);
    // Both steps hold 823 for this fader, but neither changed it, so undo must leave the later 500
    // alone.
    EXPECT_EQ(model.get(kOther), 500);
}

TEST_F(Undo, OnlyARealEditClearsRedo)
{
    model.edit(kFader, 1);
    model.undo();

    model.edit("0BkSetupPreference/kPreference", 1);
    model.set(kOther, 5);
    // The two writes settle together and end at the initial 823, so they amount to no edit.
    write(kFader, 7);
    write(kFader, 823);
    model.settle();
    EXPECT_FALSE(model->MAPI_undoAvailable());
    EXPECT_TRUE(model->MAPI_redoAvailable());

    model.edit(kFader, 2);
    EXPECT_FALSE(model->MAPI_redoAvailable());
}

TEST_F(Undo, RestoresWhatAWriteDisplaced)
{
    model.edit("00kPatchInOMNIOutSrc/kPatchOut", 93);
    model.edit("00kBackupEffectDst/kEffectOut1", 1);
    EXPECT_EQ(undoAll(), 2);
    // This parameter and the next were not written above, so the test also covers values that a
    // write changes in other places.
    EXPECT_EQ(model.get("00kPatchOutOMNIOutSrc/kPatchOut"), 1);
    EXPECT_EQ(model.get("00kPatchInInput/kPatchIn"), 1);
    EXPECT_EQ(model.get("00kBackupEffectDst/kEffectOut1"), 57);
}

TEST_F(Undo, ATypeChangeComesBackWithItsTitleAndValues)
{
    // The new type's default is the very number that the old parameter was set to.
    model.set("00kEffect/kEffectType", 56);
    // Because the type change leaves this number as it is, an undo that kept only differing
    // numbers would miss it.
    const int newDefault = model.get("00kEffect/kEffectParam1");
    model.set("00kEffect/kEffectType", 0);
    model.set("00kEffect/kEffectParam1", newDefault);
    model.set("00kEffect/kEffectParam2", 1250);
    model.setText("00kEffect/kTitle1", "Mine");

    model.edit("00kEffect/kEffectType", 56);
    model.undo();
    EXPECT_EQ(model.get("00kEffect/kEffectParam1"), newDefault);
    EXPECT_EQ(model.get("00kEffect/kEffectParam2"), 1250);
    EXPECT_EQ(model.getText("00kEffect/kTitle1"), "Mine");
    model.redo();
    EXPECT_EQ(model.getText("00kEffect/kTitle1"), "6-Ba");
}

TEST_F(Undo, ValuesOfATypeThatTheConsoleReplacedComeBackOnlyWithThatType)
{
    constexpr char kType[] = "00kEffect/kEffectType";
    constexpr char kParameter[] = "00kEffect/kEffectParam1";
    const int first = model.get(kParameter);
    model.edit(kParameter, 1);
    model.edit(kType, 1);
    model.edit(kParameter, 2);
    model.set(kType, 56);

    // The edit to 2 belonged to type 1, which the console has replaced with 56, so it is passed
    // over. One undo therefore goes straight back to type 0, and a single step, the edit to 1,
    // remains.
    model.undo();
    EXPECT_EQ(model.get(kType), 0);
    EXPECT_EQ(undoAll(), 1);
    EXPECT_EQ(model.get(kParameter), first);
}

TEST_F(Undo, TheMenuHearsOfEveryChangeOfAvailability)
{
    const QSignalSpy spy(model->MAPI_qself(), SIGNAL(editMenuChanged()));
    model.edit(kFader, 1);
    model.edit(kFader, 2);
    // The first edit makes undo available. The second changes nothing in the menu and stays
    // silent.
    EXPECT_EQ(spy.count(), 1);
    model.undo();
    model.undo();
    // The first undo makes redo available and the second uses up the last step, which gives 1 + 2
    // signals.
    EXPECT_EQ(spy.count(), 3);
}

} // namespace
