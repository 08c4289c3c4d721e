/*
 * Tests the fader mode window, which assigns channels to six banks of eight faders and has
 * selectors for each bank and for two stereo faders. A cell is a popup with a label beside it, and
 * both follow one kDCAAssign parameter. Tests change a popup or its parameter and check the other
 * side, using EXPECT_SOON where the model reports back. Banks count from zero and faders from one
 * in the parameter names, while the widgets are found by one running index.
 */
#include "tests/addons/assign/AssignFixture.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kOrange(255, 150, 0);

class FaderMode : public AssignFixture
{
protected:
    FaderMode() { window = host.pick("Windows/Utility/Fader Mode Assign"); }

    // Cells are numbered through all banks in the order findChildren gives, eight to a bank: bank
    // 2, fader 5 is 2 * 8 + 4 = 20, and 47 is the last.
    CPopup *popup(int cell) const { return window->findChildren<CPopup *>("busPopup").at(cell); }
    QLabel *label(int cell) const { return window->findChildren<QLabel *>("chLabel").at(cell); }

    // Holds only for banks of one digit, as the leading zero is fixed: bank 2 gives
    // "02kSetupDCAAssign/...".
    static QString setting(int bank, const QString &name)
    {
        return QString("0%1kSetupDCAAssign/%2").arg(bank).arg(name);
    }

    static QStringList selectors(int bank)
    {
        return {setting(bank, "kMachineAssign"), setting(bank, "kInputChAssign"),
                setting(bank, "kStinFxrtnAssign")};
    }

    static QString cell(int bank, int fader)
    {
        return setting(bank, "kDCAAssign" + QString::number(fader));
    }

    // Gives the three selectors and the first and last fader of each bank the value 2, which
    // differs from both cleared values, 0 and 1.
    void fillBanks()
    {
        for (int bank = 0; bank < 6; ++bank) {
            for (const QString &name : selectors(bank) + QStringList{cell(bank, 1), cell(bank, 8)})
                set(name, 2);
        }
        // Waits for widgets of the last bank, so that a clear button is not clicked while the
        // window is still catching up.
        EXPECT_SOON(popup(47)->currentRawSelection() == 2
                    && find<CPopup>("popupStinFxrtn6")->currentSelection() == 2);
    }

    // Expects the state left by fillBanks or by a clear. A cleared selector is 0, but a cleared
    // fader is 1.
    void expectCleared(int bank, bool cleared) const
    {
        for (const QString &name : selectors(bank))
            EXPECT_EQ(get(name), cleared ? 0 : 2) << qPrintable(name);
        for (const QString &name : {cell(bank, 1), cell(bank, 8)})
            EXPECT_EQ(get(name), cleared ? 1 : 2) << qPrintable(name);
    }
};

} // namespace

// A short name is four ASCII characters in one integer, the first in the highest byte: 0x57454447
// is "WEDG". Inputs start at value 108 in one of the lists, so 150 is the input at 42, which is
// "2A" in hexadecimal.
TEST_F(FaderMode, ACellShowsItsChannelByNameAndColour)
{
    set("2AkNameInputChannel/kNameShort", 0x3C623E78);
    set("17kNameMixModule/kNameShort", 0x57454447);
    set("00kNameMatrixModule/kNameShort", 0x46494C4C);
    set("07kDCAName/kNameShort", 0x42414E44);

    const QColor input(167, 207, 211);
    const QColor pink(255, 165, 165);
    const struct
    {
        int value;
        const char *text;
        // Whether the label is visible. Its text is expected to be right even when it is hidden.
        bool shown;
        QColor label;
        QColor button;
    } cases[] = {
        {150, "<b>x", true, kGreen, input},   {1, "", true, kWhite, kWhite},
        {44, "<b>x", false, kGreen, input},   {195, "WEDG", true, pink, kOrange},
        {196, "FILL", true, pink, kOrange},   {211, "BAND", true, {255, 255, 0}, kWhite},
        {106, "MONI", false, kWhite, kWhite}, {107, "CUE", false, kWhite, kWhite},
        {256, "<b>x", false, kGreen, input},  {423, "BAND", false, {255, 255, 0}, kWhite},
        {0, "", true, kWhite, kGreen},
    };
    constexpr int kCell = 2 * 8 + 4;
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.value);
        set(cell(2, 5), expected.value);
        // Popup and label are both awaited, so the colours below are not read from the case
        // before.
        EXPECT_SOON(popup(kCell)->currentRawSelection() == expected.value
                    && label(kCell)->text() == expected.text);
        EXPECT_EQ(label(kCell)->isVisible(), expected.shown);
        EXPECT_EQ(label(kCell)->palette().color(QPalette::WindowText), expected.label);
        EXPECT_EQ(popup(kCell)->buttonTextColor(), expected.button);
    }
    // As plain text the name "<b>x" appears character by character and is not taken for markup.
    EXPECT_EQ(label(kCell)->textFormat(), Qt::PlainText);
}

TEST_F(FaderMode, ALabelFollowsOnlyThePresentChannel)
{
    popup(0)->setRawSelection(108);
    set("00kNameInputChannel/kNameShort", 0x4B49434B);
    EXPECT_SOON(label(0)->text() == "KICK");

    // The second input's name is still on its way when the cue is chosen.
    popup(0)->setRawSelection(109);
    // No settling between the two choices: the late answer for the second input must not overwrite
    // "CUE".
    popup(0)->setRawSelection(107);
    host.settle();
    EXPECT_EQ(label(0)->text(), "CUE");

    // Nor does a later rename of the channels that it showed.
    set("00kNameInputChannel/kNameShort", 0x534E4152);
    set("01kNameInputChannel/kNameShort", 0x534E4152);
    host.settle();
    EXPECT_EQ(label(0)->text(), "CUE");
}

// The lists hold 420 entries for raw values up to 423, so index and value drift apart: index 107
// is still 107, 212 is 214, and from 316 on the difference is 4.
TEST_F(FaderMode, ThePairModeRebuildsTheListsWithoutTheFarMonitorsAndCues)
{
    const auto expectPruned = [this] {
        EXPECT_EQ(popup(9)->labels().split(';').size(), 420);
        for (const auto &[index, value] : {std::pair{107, 107}, {212, 214}, {316, 320}, {419, 423}})
            EXPECT_EQ(popup(9)->calculateValueFromIndex(index), value);
    };
    expectPruned();
    popup(9)->setSelection(317);
    // Index 317 lies behind all four gaps, so 321 is stored.
    EXPECT_EQ(get(cell(1, 2)), 321);
    EXPECT_EQ(popup(9)->text(), "#3 CH 2");

    set("00kSetupPairMode/kPairMode", 1);
    // Taken after the pair mode was written. One more at the next call means that rebuilding the
    // lists wrote nothing, although the text of the entry changed.
    const int tag = host.api()->MAPI_writeTag();
    EXPECT_SOON(popup(9)->text() == "#3 CH25");
    EXPECT_EQ(host.api()->MAPI_writeTag(), tag + 1) << "Every write takes a tag.";
    expectPruned();
    EXPECT_EQ(get(cell(1, 2)), 321);
}

TEST_F(FaderMode, TheFirstEntryOfASelectorHasItsOwnColour)
{
    const std::tuple<const char *, QString, QColor> selectors[] = {
        {"popupMachineId1", setting(0, "kMachineAssign"), kGreen},
        {"popupInput3", setting(2, "kInputChAssign"), kGreen},
        {"popupStinFxrtn6", setting(5, "kStinFxrtnAssign"), kGreen},
        {"popupStereoA", "00kSetupMonitor/kSTAAssign", kOrange},
        {"popupStereoB", "00kSetupMonitor/kSTBAssign", kOrange},
    };
    // The first colour is checked before anything is chosen, so it relies on a new host starting
    // with the selectors on their first entry.
    for (const auto &[name, parameter, color] : selectors) {
        auto *selector = find<CPopup>(name);
        EXPECT_EQ(selector->buttonTextColor(), color) << name;
        selector->setSelection(2);
        EXPECT_EQ(get(parameter), 2) << name;
        EXPECT_EQ(selector->buttonTextColor(), kWhite) << name;
    }
}

TEST_F(FaderMode, ClearingABankLeavesTheOthersAndIsOneUndoStep)
{
    fillBanks();
    // The answer is set up before the click, because the question appears during the click.
    user.pressEscape();
    click("clearBankCBtn");
    expectCleared(2, false);

    user.press(QMessageBox::Yes);
    click("clearBankCBtn");
    EXPECT_EQ(user.lastText(), "Clear Bank-C Assigns?");
    // Bank C is index 2, and the five others must keep their values.
    for (int bank = 0; bank < 6; ++bank)
        expectCleared(bank, bank == 2);

    // A single undo must bring back all selectors and faders of the bank.
    host.api()->MAPI_performUndoRedo(true);
    expectCleared(2, false);
}

TEST_F(FaderMode, ClearingAllLeavesTheStereoFaders)
{
    set("00kSetupMonitor/kSTAAssign", 1);
    fillBanks();
    user.press(QMessageBox::No);
    click("clearAllBtn");
    expectCleared(0, false);

    user.press(QMessageBox::Yes);
    click("clearAllBtn");
    EXPECT_EQ(user.seen().last().caption, "Confirmation");
    EXPECT_EQ(user.lastText(), "Clear All Assignments?");
    for (int bank = 0; bank < 6; ++bank)
        expectCleared(bank, true);
    // The stereo assignment was set to 1 at the start and is outside what the button clears.
    EXPECT_EQ(get("00kSetupMonitor/kSTAAssign"), 1);
}
