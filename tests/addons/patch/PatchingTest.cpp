/*
 * Clicks cells of the patch grids by their labels and checks the console parameters, the balls and
 * the questions that follow. The fixture's open() selects a window, click() acts on its grid, and
 * get() and set() go to the console, so a test sees both what was written and what is shown. The
 * first two digits of a parameter are its channel in hexadecimal, counted from 0: 3F is row 63,
 * FXRTN4R.
 */
#include "tests/addons/patch/PatchFixture.h"

#include "tests/support/Printers.h"
#include "widgets/grid/CGrid.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using Patching = PatchFixture;

// In kInput and the insert-in windows the parameter belongs to the row and its value names the
// column. In the insert-out, output and direct-out windows it belongs to the column's port and
// names the row: GEQ IN 20 is channel 13, which is 19, and holds 10 for CH10. Left and right take
// two channels, as 2TR OUT D3 R at 2 * 2 + 1 = 05, or two indexes, as FX IN 8 R at 07 and
// kEffectIn2.
TEST_F(Patching, ACrossingWritesWhatItsLabelsName)
{
    const struct
    {
        const GridUnderTest &grid;
        const char *row;
        const char *column;
        const char *parameter;
        // The number of a row depends on the kind of port too: CH10 is 10 at a GEQ input, but CH 2
        // is 94 at a 2TR output.
        int value;
    } cases[] = {
        {kInput, "CH 1", "2TR IN D1 L", "00kPatchInInput/kPatchIn", 149},
        {kInput, "FXRTN4R", "SLOT IN 2 1", "3FkPatchInInput/kPatchIn", 73},
        {kInputInsertOut, "CH 3", "SLOT OUT 1 7", "00kPatchInSlotOutSrc/kSlotOut7", 95},
        {kInputInsertOut, "STIN4R", "MIX OUT 24", "17kPatchInOMNIOutSrc/kPatchOut", 148},
        {kInputInsertOut, "CH 1", "FX IN 8 R", "07kPatchInEffectSrc/kEffectIn2", 25},
        {kInputInsertOut, "CH10", "GEQ IN 20", "13kPatchInGEQSrc/kGEQIn", 10},
        {kInputInsertOut, "CH 2", "2TR OUT D2 L", "02kPatchInD2trSrc/kD2trOut", 94},
        {kInputInsertIn, "STIN4R", "GEQ OUT 15", "37kPatchInInsertInput/kPatchIn", 161},
        {kOutputInsertOut, "MONITOR L", "MIX OUT 1", "00kPatchOutOMNIOutSrc/kPatchOut", 185},
        {kOutputInsertOut, "MONITOR L", "GEQ IN 1", "00kPatchOutGEQSrc/kGEQIn", 93},
        {kOutputInsertOut, "MIX 9", "SLOT OUT 4 16", "03kPatchOutSlotOutSrc/kSlotOut16", 157},
        {kOutputInsertOut, "MIX10", "FX IN 2 L", "01kPatchOutEffectSrc/kEffectIn1", 90},
        {kOutputInsertOut, "MTRX 1", "2TR OUT D3 R", "05kPatchOutD2trSrc/kD2trOut", 173},
        {kOutputInsertIn, "ST BR", "2TR IN D3 L", "23kPatchOutInsertInput/kPatchIn", 153},
        {kOutputInsertIn, "MONITOR C", "GEQ OUT 12", "02kPatchMonitorInsertInput/kPatchIn", 148},
        {kOutput, "TALKBACK", "MIX OUT 1", "00kPatchOutOMNIOutSrc/kPatchOut", 192},
        {kOutput, "OSC", "SLOT OUT 2 1", "01kPatchOutSlotOutSrc/kSlotOut1", 191},
        {kOutput, "MONITOR L", "2TR OUT D1 R", "01kPatchOutD2trSrc/kD2trOut", 188},
        {kOutput, "ST BR", "2TR OUT D1 L", "00kPatchOutD2trSrc/kD2trOut", 36},
        {kOutput, "MIX 1", "FX IN 1 L", "00kPatchOutEffectSrc/kEffectIn1", 1},
        {kDirectOut, "CH 1", "SLOT OUT 2 1", "01kPatchInSlotOutSrc/kSlotOut1", 37},
        {kDirectOut, "STIN4R", "2TR OUT D3 R", "05kPatchInD2trSrc/kD2trOut", 92},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.row) + " x " + c.column);
        open(c.grid);
        click(c.row, c.column);
        EXPECT_EQ(get(c.parameter), c.value);
        EXPECT_TRUE(hasBall(c.row, c.column));
        // A second click on the same cell clears the patch to 0; it does not bring back what the
        // first click replaced.
        click(c.row, c.column);
        EXPECT_EQ(get(c.parameter), 0);
        EXPECT_FALSE(hasBall(c.row, c.column));
    }
}

TEST_F(Patching, TheConsoleNamesEveryColumnAsItsHeaderDoes)
{
    // Drops what the two spellings may differ in, so that SLOT1-2 and SLOT OUT 1 2 both become
    // SLOT12.
    const auto essence = [](QString name) {
        return name.remove(QRegularExpression("IN|OUT|[ -]"));
    };
    for (const GridUnderTest &which : {kInput, kInputInsertOut, kInputInsertIn, kOutputInsertOut,
                                       kOutputInsertIn, kOutput, kDirectOut}) {
        open(which);
        const Patch::GridInfo &info = which.info();
        for (int column = 0; column < grid->verCount(); ++column) {
            QString name = host.api()->valueText(0, info.columnTexts, column + 1);
            if (!info.hasDestinations()) {
                // Without destinations the columns are sources, so the name comes from the value
                // that a click really writes. CH 2 and MIX 2 are second rows, hence getValue(1).
                click(which.window.rows.side == Patch::Side::Input ? "CH 2" : "MIX 2",
                      columnLabel(column));
                name = host.api()->valueText(0, Patch::kInputSourceTexts, grid->getValue(1));
            }
            EXPECT_EQ(essence(name), essence(columnLabel(column))) << which.window.name;
        }
    }
}

// The port has one parameter for the input side and another for the output side. Patching it from
// CH 1 zeroes the output side's, and a single undo() has to revert both writes.
TEST_F(Patching, UndoGivesAStolenPortBackToTheOtherSide)
{
    open(kInputInsertOut);
    click("CH 1", "MIX OUT 3");
    EXPECT_EQ(get("02kPatchOutOMNIOutSrc/kPatchOut"), 0);
    undo();
    EXPECT_EQ(get("02kPatchOutOMNIOutSrc/kPatchOut"), 3);
    EXPECT_FALSE(hasBall("CH 1", "MIX OUT 3"));
}

// The input window has no column for source 140. Opening it must neither show the source elsewhere
// nor write the value back.
TEST_F(Patching, ASourceWithoutAColumnShowsNoBallAndStays)
{
    set("00kPatchInInput/kPatchIn", 140);
    open(kInput);
    for (int column = 0; column < grid->verCount(); ++column)
        EXPECT_FALSE(grid->valueAt(0, column));
    EXPECT_EQ(get("00kPatchInInput/kPatchIn"), 140);
}

// A cell may refuse to be set and still be cleared: the first two clicks leave 1 and 0 as they
// were, but once the console itself holds 194, CUE R shows its ball and a confirmed click sets the
// port to 0.
TEST_F(Patching, TheCueCanOnlyBeClearedAndOnlyMixesFeedEffects)
{
    const QString port = "00kPatchOutOMNIOutSrc/kPatchOut";
    open(kOutput);
    setPreferences(true, true);
    click("CUE L", "MIX OUT 1");
    click("MTRX 1", "FX IN 1 L");
    EXPECT_EQ(get(port), 1);
    EXPECT_EQ(get("00kPatchOutEffectSrc/kEffectIn1"), 0);

    set(port, 194);
    EXPECT_TRUE(hasBall("CUE R", "MIX OUT 1"));
    user.press(QMessageBox::Yes);
    click("CUE R", "MIX OUT 1");
    EXPECT_EQ(get(port), 0);
}

// The first argument of setPreferences() turns on the question before a change of whatever kind,
// the second the question before a change that replaces a patch or takes a port in use.
TEST_F(Patching, QuestionsFollowThePreferences)
{
    set("04kPatchInGEQSrc/kGEQIn", 7);
    set("05kPatchOutGEQSrc/kGEQIn", 57);
    set("01kPatchInInsertInput/kPatchIn", 3);
    set("01kPatchMonitorInsertInput/kPatchIn", 4);
    set("00kPatchInSlotOutSrc/kSlotOut2", 38);
    set("01kPatchOutEffectSrc/kEffectIn2", 5);
    set("05kPatchInInput/kPatchIn", 0);
    // The questions report the values set above: 7 on GEQ input 5 reads INS CH 7, and 38 on slot
    // output 1-2 reads DIR CH 2. GEQOUT 5 counts as patched to CH 7 because CH 7 feeds that GEQ's
    // input, although no insert input was set to it.
    const struct
    {
        const GridUnderTest &grid;
        const char *row;
        const char *column;
        bool steals;
        QString question;
    } cases[] = {
        {kInput, "CH 1", "AD IN 2", true, "[CH 1] : AD 1 -> AD 2"},
        {kInput, "CH 1", "AD IN 1", false, "[CH 1] : AD 1 -> NONE"},
        {kInput, "CH 6", "2TR IN A2 R", false, "[CH 6] : NONE -> 2TR A2R"},
        {kInputInsertIn, "CH 4", "GEQ OUT 5", true,
         "[INS CH 4] : NONE -> GEQOUT 5\n\nGEQOUT 5 Already Patched to INS CH 7"},
        {kInputInsertIn, "CH 4", "GEQ OUT 20", false, "[INS CH 4] : NONE -> GEQOUT 20"},
        {kInputInsertOut, "CH 2", "GEQ IN 1", true,
         "[GEQIN 1] : NONE -> INS CH 2\n\nAD 3 Already Patched to INS CH 2"},
        {kInputInsertOut, "CH 7", "GEQ IN 5", false, "[GEQIN 5] : INS CH 7 -> NONE"},
        {kInputInsertOut, "CH 2", "FX IN 2 R", true, "[FXIN 2R] : MIX 5 -> INS CH 2"},
        {kOutputInsertOut, "MONITOR R", "GEQ IN 1", true,
         "[GEQIN 1] : NONE -> INS MON R\n\nAD 4 Already Patched to INS MON R"},
        {kOutputInsertIn, "MIX 2", "GEQ OUT 6", true,
         "[INS MIX 2] : NONE -> GEQOUT 6\n\nGEQOUT 6 Already Patched to INS MIX 1"},
        {kOutput, "TALKBACK", "SLOT OUT 1 2", true, "[SLOT1-2] : DIR CH 2 -> TALKBACK"},
        {kOutput, "ST BR", "2TR OUT D1 L", false, "[2TR D1L] : NONE -> ST BR"},
        {kDirectOut, "CH 3", "SLOT OUT 1 2", true, "[SLOT1-2] : DIR CH 2 -> DIR CH 3"},
    };
    for (const auto &c : cases) {
        open(c.grid);
        SCOPED_TRACE(c.question.toStdString());
        const bool wasOn = hasBall(c.row, c.column);

        setPreferences(true, false);
        user.pressEscape();
        click(c.row, c.column);
        EXPECT_EQ(user.lastText(), "Change Patch?\n" + c.question);
        EXPECT_EQ(hasBall(c.row, c.column), wasOn);
        EXPECT_EQ(window->window()->focusWidget(), grid);

        setPreferences(false, true);
        // An answer is queued only where a question is due; the other cases change at once.
        if (c.steals)
            user.press(QMessageBox::Yes);
        click(c.row, c.column);
        EXPECT_NE(hasBall(c.row, c.column), wasOn);
        // Gives the next case the patches that were set up at the top.
        undo();
    }
}

TEST_F(Patching, ClearAllAndThePresetAskAndAreOneUndoStep)
{
    open(kInput);
    setPreferences(true, true);
    const auto press = [this](const char *name, QMessageBox::StandardButton answer) {
        user.press(answer);
        window->findChild<QAbstractButton *>(name)->click();
        host.settle();
        return user.lastText();
    };
    // Looks at both sides of the jump in the preset: row 55 holds 56, but row 56 holds 121.
    const auto patches = [this] {
        return QList{grid->getValue(0), grid->getValue(55), grid->getValue(56), grid->getValue(63)};
    };
    const QList preset{1, 56, 121, 128};
    const QList cleared{0, 0, 0, 0};

    EXPECT_EQ(press("clearAllButton", QMessageBox::No), "Clear All Input Patches?");
    EXPECT_EQ(patches(), preset);
    press("clearAllButton", QMessageBox::Yes);
    EXPECT_EQ(patches(), cleared);
    EXPECT_EQ(press("presetButton", QMessageBox::No), "Load Factory Presets to All Input Patches?");
    EXPECT_EQ(patches(), cleared);
    press("presetButton", QMessageBox::Yes);
    EXPECT_EQ(patches(), preset);

    undo();
    EXPECT_EQ(patches(), cleared);
    undo();
    EXPECT_EQ(patches(), preset);
}

TEST_F(Patching, AWindowThatClosesDuringItsQuestionWritesNothing)
{
    setPreferences(true, false);
    set("00kPatchInInput/kPatchIn", 9);
    for (const char *name : {"patchGrid", "clearAllButton", "presetButton"}) {
        window = host.openEditor(kInput.editor);
        auto *target = window->findChild<QWidget *>(name);
        // Yes is clicked before the window is deleted, so the answer alone would allow the write;
        // the code that asked has to notice that its window is gone. The target is deleted too and
        // must not be used after the click.
        user.respond([this](QMessageBox &box) {
            box.button(QMessageBox::Yes)->click();
            delete window;
        });
        QTest::mouseClick(target, Qt::LeftButton, {}, {6, 6});
        host.settle();
        EXPECT_EQ(get("00kPatchInInput/kPatchIn"), 9) << name;
    }
}

} // namespace
