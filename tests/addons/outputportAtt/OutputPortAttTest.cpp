/*
 * Opens the output port window on a model and checks both directions: what the console sets must
 * show without being written back, and what the user picks must become exactly one write to the
 * right address. OutputPorts puts a value in the model before it opens the window, then offers
 * helpers that pick a source by its number and inspect the recorded writes. Three sample ports,
 * one of each kind, run through most tests because their popups and addresses differ. The last
 * test uses a full host instead and leaves the window in the middle of an edit.
 */
#include "interfaces/IPrefsQuery.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/WindowOnModel.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CTextSlider.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One port as the tests see it: the object names of its popup and name label, the two addresses
// that can hold its source, and its name in the confirmation question. A pick goes to `input` or
// to `other` depending on the source.
struct Port
{
    const char *popup;
    const char *label;
    const char *input;
    const char *other;
    const char *nameInQuestion;
};

// The first two digits of an address are the channel in hex, counted from 0, so the fourth 2TR
// output has 03 and mix 5 has 04. For a slot the channel is the card, 01 for slot 2, and the
// output number is in the name.
constexpr Port kTwoTrack{"d2TrOut2RPatch", "d2TrOut2RChName", "03kPatchInD2trSrc/kD2trOut",
                         "03kPatchOutD2trSrc/kD2trOut", "2TR D2R"};
constexpr Port kMixOut{"mix5Patch", "mix5ChName", "04kPatchInOMNIOutSrc/kPatchOut",
                       "04kPatchOutOMNIOutSrc/kPatchOut", "MIXOUT5"};
constexpr Port kSlot{"slotAttPlaceholder2/patch6", "slotAttPlaceholder2/chName6",
                     "01kPatchInSlotOutSrc/kSlotOut6", "01kPatchOutSlotOutSrc/kSlotOut6", "S2-6"};
// Holds copies, so tests that single out the mix port compare with &kPorts[1] and not with
// &kMixOut. Loops over it must take references for that to work.
constexpr Port kPorts[] = {kTwoTrack, kMixOut, kSlot};

class OutputPorts : public WindowOnModel
{
protected:
    OutputPorts()
    {
        // Set before the window opens, so that one port has to pick up a value that was there
        // already.
        model.set(kSlot.input, 40);
        open(GUID("{25E8C3A7-E0A2-4DBD-949E-EA4DD821E461}"));
    }

    /// -1 for a source that the popup does not offer.
    int entryOf(const Port &port, int source) const
    {
        const auto *popup = find<CPopup>(port.popup);
        // Labels are separated by semicolons, so three labels hold two of them and the search
        // starts at index 2. It runs down to 0 and falls to -1 if no entry stands for the source.
        int entry = int(popup->labels().count(';'));
        while (entry >= 0 && popup->calculateValueFromIndex(entry) != source)
            --entry;
        return entry;
    }

    void pick(const Port &port, int source)
    {
        // Cleared first, so that the count afterwards belongs to this pick alone. The source
        // should be one that the popup offers, otherwise -1 is passed on as the entry.
        model.clearWrites();
        find<CPopup>(port.popup)->setSelectionConfirm(entryOf(port, source));
        model.settle();
    }

    void expectWrite(const char *name, int value)
    {
        // Has to stop here on a wrong count, because front() on an empty list is undefined. It
        // leaves only this helper, and the calling test goes on.
        ASSERT_EQ(model.writeCount(), 1);
        const TParamInfo &write = model.writes().front();
        EXPECT_EQ(TSingleBaseAddress(write.element, write.index, write.channel),
                  model.address(name));
        EXPECT_EQ(write.value, value);
    }

    int shown(const Port &port) const { return find<CPopup>(port.popup)->currentRawSelection(); }
    QString text(const QString &label) const { return find<QLabel>(label)->text(); }

    MessageAnswers user;
};

} // namespace

TEST_F(OutputPorts, EachRowEditsItsOwnPort)
{
    // Port numbers run on through the sections: mix 1 is 0x09, so mix 24 is 0x09 + 23 = 0x20. The
    // slots start at 0x29, and output 16 of slot 4 is 0x29 + 3 * 16 + 15 = 0x68.
    const std::pair<QString, int> rows[] = {
        {"stereoOutAL", 0x00}, {"stereoOutBR", 0x03}, {"monitorC", 0x06},
        {"cueL", 0x07},        {"mix1", 0x09},        {"mix24", 0x20},
        {"matrix8", 0x28},     {"d2TrOut1L", 0x69},   {"d2TrOut3R", 0x6E},
    };
    const auto edit = [this](const QString &phase, const QString &level, int port) {
        SCOPED_TRACE(qUtf8Printable(phase));
        const QString channel = QString::asprintf("%02x", port);
        // Still untouched at this point, so an edit of an earlier row must not have reached this
        // one.
        EXPECT_EQ(find<CTextSlider>(level)->valueText(), "0");
        find<COnOffButton>(phase)->click();
        find<CTextSlider>(level)->acceptNum(-6);
        EXPECT_EQ(model.get(channel + "kSetupOutPortPhase/kPhase"), 1);
        EXPECT_EQ(model.get(channel + "kSetupOutPortAttLevel/kOutPortLevel"), -6);
        EXPECT_EQ(find<CTextSlider>(level)->valueText(), "-6");
    };

    // A change of language must leave the addresses and the live labels alone.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &languageChange);
    EXPECT_EQ(text("slotAttPlaceholder4/slotNameLabel"), "SLOT 4");

    for (const auto &[prefix, port] : rows)
        edit(prefix + "Phase", prefix + "AttLevel", port);
    edit("slotAttPlaceholder1/phase1", "slotAttPlaceholder1/outPortAttLevel1", 0x29);
    edit("slotAttPlaceholder4/phase16", "slotAttPlaceholder4/outPortAttLevel16", 0x68);
}

TEST_F(OutputPorts, TheModeButtonsTurnBothPagesAndOneStaysLit)
{
    EXPECT_TRUE(find<COnOffButton>("displayModeOutput")->isChecked());
    // Each button is pressed twice in a row, and the second press must leave it lit and its page
    // in place.
    for (const bool cards : {true, true, false, false}) {
        QTest::mouseClick(find<QWidget>(cards ? "displayModeSlot" : "displayModeOutput"),
                          Qt::LeftButton);
        EXPECT_EQ(find<COnOffButton>("displayModeSlot")->isChecked(), cards);
        EXPECT_NE(find<COnOffButton>("displayModeOutput")->isChecked(), cards);
        EXPECT_EQ(find<QWidget>("slotAttPlaceholder1/patch1")->isVisible(), cards);
        EXPECT_EQ(find<QWidget>(kSlot.popup)->isVisible(), cards);
        EXPECT_NE(find<QWidget>(kTwoTrack.popup)->isVisible(), cards);
        EXPECT_NE(find<QWidget>(kMixOut.popup)->isVisible(), cards);
    }
}

// Nothing clears the record of writes in this test, so the count of 0 at the end covers the
// opening of the window and every change in the loop.
TEST_F(OutputPorts, SourcesFromTheConsoleAreShownAndNeverWrittenBack)
{
    EXPECT_EQ(shown(kSlot), 40);
    EXPECT_EQ(shown(kMixOut), 5);
    for (const Port &port : kPorts) {
        SCOPED_TRACE(port.popup);
        model.set(port.input, 100);
        EXPECT_EQ(shown(port), 100);
        // No popup offers the cue bus.
        EXPECT_EQ(entryOf(port, 193), -1);
        model.set(port.other, 193);
        EXPECT_EQ(find<CPopup>(port.popup)->text(), "CUE L");
        EXPECT_EQ(text(port.label), "");
    }
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(OutputPorts, ThePairModeRenumbersTheSourcesAndWritesNothing)
{
    for (const Port &port : kPorts)
        model.set(port.input, 94);
    model.set("00kSetupPairMode/kPairMode", 1);
    EXPECT_EQ(model.writeCount(), 0);

    for (const Port &port : kPorts) {
        SCOPED_TRACE(port.popup);
        EXPECT_EQ(find<CPopup>(port.popup)->text(), "INS CH25");
        EXPECT_EQ(entryOf(port, 193), -1);
        // The mix popup leaves out the direct outs 37 to 92. That is 56 entries, so source 192
        // stands at 192 - 56 = 136 there, and at its own number in the other popups.
        EXPECT_EQ(entryOf(port, 192), &port == &kPorts[1] ? 136 : 192);
        pick(port, 95);
        expectWrite(port.input, 95);
    }
}

TEST_F(OutputPorts, APickIsOneWriteToTheElementOfItsKind)
{
    for (const Port &port : kPorts) {
        SCOPED_TRACE(port.popup);
        // Sources 93 and 148 go to one element and 36, 149 and 192 to the other. Source 0 belongs
        // to neither and goes to the element written last, which is why it appears twice, after
        // 148 and after 36.
        const std::pair<int, const char *> picks[] = {
            {148, port.input}, {0, port.input}, {149, port.other}, {93, port.input},
            {36, port.other},  {0, port.other}, {192, port.other},
        };
        for (const auto &[source, parameter] : picks) {
            pick(port, source);
            expectWrite(parameter, source);
            EXPECT_EQ(shown(port), source);
        }
        // The first and last direct out; only the mix port may lack them.
        for (const int directOut : {37, 92})
            EXPECT_EQ(entryOf(port, directOut) < 0, &port == &kPorts[1]);
    }
}

TEST_F(OutputPorts, APickThatIsRefusedOrUndoneIsTakenBack)
{
    const QString name = text(kMixOut.label);
    // 500 is not a source. The attempt counts as one write, and going back to 5 must not add a
    // second.
    find<CPopup>(kMixOut.popup)->setRawSelection(500);
    EXPECT_EQ(model.writeCount(), 1);
    EXPECT_EQ(shown(kMixOut), 5);

    // Uses the popup directly and not `pick`, so the undo follows without settling in between.
    find<CPopup>(kMixOut.popup)->setSelectionConfirm(entryOf(kMixOut, 7));
    model.undo();
    EXPECT_EQ(shown(kMixOut), 5);
    EXPECT_EQ(text(kMixOut.label), name);

    // Taking a pick back to a source that the popup does not offer must not write again.
    model.set(kMixOut.other, 193);
    model.clearWrites();
    find<CPopup>(kMixOut.popup)->setRawSelection(500);
    EXPECT_EQ(model.writeCount(), 1);
    EXPECT_EQ(shown(kMixOut), 193);
}

TEST_F(OutputPorts, TheLabelFollowsTheNameOfItsPresentSourceOnly)
{
    // The channel is the source less the first number of its group, in hex: 24 is mix 24, channel
    // 23 or 17, and 92 is input 56, channel 55 or 37. Inputs also appear from 93, and mix, matrix
    // and stereo again from 149, 173 and 181.
    const std::pair<int, QString> sources[] = {
        {24, "17kNameMixModule"},       {25, "00kNameMatrixModule"},
        {36, "03kNameStereoOutModule"}, {92, "37kNameInputChannel"},
        {93, "00kNameInputChannel"},    {149, "00kNameMixModule"},
        {180, "07kNameMatrixModule"},   {181, "00kNameStereoOutModule"},
    };
    for (const auto &[source, channel] : sources) {
        SCOPED_TRACE(source);
        // Builds a different name for each source, such as <024, so a name left over from the case
        // before cannot pass.
        const QString name = QString("<%1").arg(source, 3, 10, QChar('0'));
        pick(kTwoTrack, source);
        model.setText(channel + "/kNameShort", name);
        EXPECT_EQ(text(kTwoTrack.label), name);
        EXPECT_EQ(find<QLabel>(kTwoTrack.label)->palette().color(QPalette::WindowText),
                  channel.contains("Input") ? QColor(0, 255, 0) : QColor(255, 165, 165));
    }
    // These rows were not picked here. They show the new names because their own sources are
    // channels that the loop renamed.
    EXPECT_EQ(text("matrix8ChName"), "<180");
    EXPECT_EQ(text("stereoOutBRChName"), "<036");

    // The first pick's name is still on its way when the second arrives.
    find<CPopup>(kTwoTrack.popup)->setSelectionConfirm(entryOf(kTwoTrack, 24));
    pick(kTwoTrack, 185);
    model.setText("17kNameMixModule/kNameShort", "Late");
    EXPECT_EQ(text(kTwoTrack.label), "");
}

TEST_F(OutputPorts, OnlyYesChangesAPatchThatNeedsConfirming)
{
    // Gives the ports the same present source, which the question then names as MIX 3.
    for (const Port &port : kPorts)
        model.set(port.other, 3);
    model.preferences().setValue(ePrefPatchConfirmation, 1);

    for (const Port &port : kPorts) {
        // The answer has to be lined up before the pick, because the question appears while the
        // pick is still running.
        user.press(QMessageBox::No);
        pick(port, 0);
        EXPECT_EQ(user.lastText(),
                  QString("Change Patch?\n[%1] : MIX 3 -> NONE").arg(port.nameInQuestion));
        EXPECT_EQ(model.writeCount(), 0);
        // Closing the question with Escape counts as a no.
        user.pressEscape();
        pick(port, 100);
        EXPECT_EQ(model.writeCount(), 0);
        EXPECT_EQ(shown(port), 3);
        user.press(QMessageBox::Yes);
        pick(port, 100);
        expectWrite(port.input, 100);
    }

    // Destroys the window while its question is open. The pick then has to end without touching
    // the window and without writing.
    user.respond([this](QMessageBox &) { delete window; });
    pick(kSlot, 1);
    EXPECT_EQ(model.writeCount(), 0);
}

// Going to no source and coming from none take nothing away, so no answer is lined up for the
// first two picks. Only the change from 3 to 100 asks.
TEST_F(OutputPorts, StealConfirmationAsksOnlyBetweenTwoSources)
{
    model.preferences().setValue(ePrefStealPatchConfirmation, 1);
    pick(kMixOut, 0);
    pick(kMixOut, 3);
    user.press(QMessageBox::No);
    pick(kMixOut, 100);
    EXPECT_EQ(shown(kMixOut), 3);
}

TEST_F(OutputPorts, ASlotNamesItsCardOrTheCascadeConnector)
{
    const QString label = "slotAttPlaceholder3/cardNameLabel";
    for (const auto &[card, name] : {std::pair{1, "KV-301"}, {20, "KV-320"}, {0, "----"}}) {
        model.set("02kBackupDIOSlot/kSlotCardID", card);
        EXPECT_EQ(text(label), name);
    }
    auto *slot = find<QWidget>("slotAttPlaceholder3/SlotAtt");
    // One below and one above the card numbers tried so far. They go straight to the handler, so
    // the model does not hold them.
    for (const int unknown : {-1, 21}) {
        QMetaObject::invokeMethod(slot, "changedSlotCardID", Q_ARG(int, unknown));
        EXPECT_EQ(text(label), "----");
    }

    model.set({354, 8, 0}, 6);
    model.set({197, 7, 0}, 4);
    for (const auto &[mode, name] :
         {std::pair{0, "CAS OUT RJ-45"}, {1, "CAS OUT D-SUB"}, {2, "----"}}) {
        // The first two modes name a connector and the third gives dashes. The handler is called
        // by name after each change, so that the label is up to date when it is read.
        model.set({197, 8, 0}, mode);
        QMetaObject::invokeMethod(slot, "updateCascadeOutName");
        EXPECT_EQ(text(label), name);
    }
}

TEST(OutputPortsOnThePage, LeaveAndComeBackWithANumberInEdit)
{
    TestHost host;
    QWidget *window = host.pick("Windows/System/Output Port Att");
    ASSERT_TRUE(window);
    // Copied now because the window may not survive the way out and back; the end of the test asks
    // the host for its editors instead of using `window`.
    const QString title = window->windowTitle();
    const QList<CTextSlider *> sliders = window->findChildren<CTextSlider *>();
    const auto shown = std::ranges::find_if(sliders, &QWidget::isVisible);
    ASSERT_NE(shown, sliders.end());
    // Opens the number field in the first slider that is visible, and the field has to hold the
    // focus for the rest to mean anything.
    QTest::mouseDClick(*shown, Qt::LeftButton);
    const QLineEdit *edit = (*shown)->findChild<QLineEdit *>();
    ASSERT_TRUE(edit && edit->hasFocus());

    // The host's window keeps a focus for when it is active again, which must not have gone.
    host.deactivate();
    QWidget *kept = host.window().focusWidget();
    // Compares only the address with the widgets that still exist, so a pointer to a destroyed one
    // is found without being followed.
    ASSERT_TRUE(!kept || QApplication::allWidgets().contains(kept));

    host.activate();
    ASSERT_EQ(host.editors().size(), 1);
    EXPECT_EQ(host.editors().first()->windowTitle(), title);
}
