/*
 * Drives the effect window that follows the console's selected unit, on a test model that keeps
 * the values written and the messages sent. The tests change the model as the console would, or
 * work the window's controls, and compare what is shown with what reached the model. A change of
 * unit reaches the window through the event loop, so the helpers settle the model or wait for a
 * dial to arrive at the new unit. Addresses start with an index in two hex digits, such as 04k for
 * the fifth unit. The last test checks the tempo arithmetic on its own.
 */
#include "addons/effect/TapTempo.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/IPrefsQuery.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>
#include <QLibrary>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kFreeze = 44;
constexpr int kEqualizer = 56;

/// The window that follows the console, on a model that records what it is sent.
struct EffectWindow : testing::Test
{
    EffectWindow()
    {
        // The add-on is loaded from its library and asked for view 9, the window that follows the
        // console. The model is attached before the window is shown, and settling lets the first
        // build finish.
        const auto factory = QLibrary::resolve(EFFECT_ADDON_FILE, kPluginFactoryName);
        addOn = ComPtr<IGenericEditorPluginInterface>::adopt(TPluginFactory(factory)());
        window.reset(addOn->createEditor(9, nullptr));
        addOn->editorExtensions(window.get(), nullptr)->setMemAPI(model.api());
        window->show();
        model.settle();
    }

    template<typename Widget = QWidget>
    Widget *find(const QString &name) const
    {
        return window->findChild<Widget *>(name);
    }

    void click(const char *name)
    {
        QTest::mouseClick(find(name), Qt::LeftButton);
        model.settle();
    }

    /// A change at the console. Showing the window anew saves the wait for the rebuild.
    void setAndRebuild(const QString &name, int value)
    {
        model.set(name, value);
        window->hide();
        window->show();
        model.settle();
    }

    void setType(int type) { setAndRebuild("00kEffect/kEffectType", type); }
    void selectOnConsole(int unit) { model.set("00kBackupKeySelect/kKeySelectEff", unit); }

    bool comesToUnit(int unit)
    {
        // The channel of the first dial is the sign that the window has moved to the new unit.
        return QTest::qWaitFor([&] { return find<CDial>("dial_group_1")->channel == unit; });
    }

    QStringList shownGroups() const
    {
        QStringList shown;
        // Names come out in this order, so expected lists must follow it: solo before GR.
        for (const char *group : {"tempo", "plyRec", "solo", "GR", "EQ913"}) {
            if (find(QString("dial_group_") + group)->isVisible())
                shown << group;
        }
        return shown;
    }

    void setConfirmations(bool all, bool replace)
    {
        model.preferences().setValue(ePrefPatchConfirmation, all);
        model.preferences().setValue(ePrefStealPatchConfirmation, replace);
    }

    // Members are destroyed from the last to the first, so the window goes before the add-on that
    // made it and the model it is attached to.
    TestModel model;
    ComPtr<IGenericEditorPluginInterface> addOn;
    std::unique_ptr<QWidget> window;
};

TEST_F(EffectWindow, FollowsAndSelectsTheConsolesUnit)
{
    EXPECT_TRUE(find<COnOffButton>("effect_no_1")->isChecked());
    // Index 4 is the unit on button 5. Following the console must not write anything back, which
    // the count of 0 below confirms.
    selectOnConsole(4);
    ASSERT_TRUE(comesToUnit(4));
    model.settle();
    EXPECT_EQ(find<CPopup>("effect_type")->text(), "Slap Delay");
    EXPECT_EQ(find<QLabel>("effect_name_display")->text().trimmed(), "Slap Delay");
    EXPECT_EQ(find<QLabel>("effect_ioType")->text(), "MONO IN");
    EXPECT_EQ(find<QLabel>("parm_name_1")->text(), "DELAY");
    EXPECT_EQ(find<QLabel>("parm_disp_1")->text(), "110ms");
    EXPECT_TRUE(find<COnOffButton>("effect_no_5")->isChecked());
    EXPECT_FALSE(find<COnOffButton>("effect_no_1")->isChecked());
    EXPECT_EQ(model.writeCount(), 0);

    QTest::keyClick(find("dial_group_1"), Qt::Key_Up);
    EXPECT_EQ(model.get("04kEffect/kEffectParam1"), 111);

    // Here the window leads: button 4 writes 3 as the console's selection.
    click("effect_no_4");
    EXPECT_EQ(model.get("00kBackupKeySelect/kKeySelectEff"), 3);
    EXPECT_TRUE(comesToUnit(3));
}

TEST_F(EffectWindow, APickedTypeBringsItsOwnPage)
{
    find<CPopup>("effect_type")->setSelectionConfirm(kEqualizer);
    EXPECT_EQ(model.get("00kEffect/kEffectType"), kEqualizer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownGroups() == QStringList{"EQ913"}; }));
    EXPECT_TRUE(find("dial_group_26")->isVisible());

    const std::pair<int, QStringList> pages[] = {
        {7, {"tempo"}}, {kFreeze, {"plyRec"}}, {62, {"GR"}}, {45, {"solo", "GR"}}, {0, {}}};
    for (const auto &[type, groups] : pages) {
        setType(type);
        EXPECT_EQ(shownGroups(), groups) << type;
        EXPECT_EQ(find("pageDeEsserGR")->isVisible(), type == 62) << type;
    }
    EXPECT_FALSE(find("dial_group_26")->isVisible());
    // Dial 26 belongs to the equalizer page. Once that page is left, the dial must be unbound as
    // well as hidden, or it would stay tied to a parameter of another effect.
    EXPECT_FALSE(find<CDial>("dial_group_26")->isBound());
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(EffectWindow, EveryTextOfEveryTypeFitsItsField)
{
    const auto expectFit = [](const QLabel *label, int type) {
        // An empty text fails too, since its width is 0.
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_TRUE(width > 0 && width <= label->width())
            << "type " << type << ": " << qPrintable(label->text());
    };
    for (int type = 0; type < 63; ++type) {
        setType(type);
        EXPECT_TRUE(find("dial_group_1")->isVisible()) << type;
        for (int number = 1; number <= 32; ++number) {
            auto *dial = find<CDial>(QString("dial_group_%1").arg(number));
            if (!dial->isVisible())
                continue;
            expectFit(find<QLabel>(QString("parm_name_%1").arg(number)), type);
            // The list is built before the loop runs, so the dial's present value is read before
            // setValue changes it.
            for (const int value : {dial->value(), dial->minimum(), dial->maximum()}) {
                dial->setValue(value);
                expectFit(find<QLabel>(QString("parm_disp_%1").arg(number)), type);
            }
        }
    }
}

TEST_F(EffectWindow, AnInactiveUnitShowsTheNotice)
{
    model.set("00kNumActiveFx/kActiveFx", 4);
    // Four active units are 0 to 3, so index 4 is just outside. Raising the number to 5 brings the
    // controls back without a rebuild.
    setAndRebuild("00kBackupKeySelect/kKeySelectEff", 4);
    EXPECT_TRUE(find("labelNotAvailable")->isVisible());
    EXPECT_FALSE(find("dial_group_generic")->isVisible());
    // Centred over the generic area, half a pixel to the left.
    EXPECT_EQ(find("labelNotAvailable")->geometry(), QRect(169, 235, 170, 28));

    model.set("00kNumActiveFx/kActiveFx", 5);
    EXPECT_FALSE(find("labelNotAvailable")->isVisible());
    EXPECT_TRUE(find("dial_group_generic")->isVisible());
}

TEST_F(EffectWindow, APatchShowsTheNameAtItsOtherEnd)
{
    const QColor green(0, 255, 0), pink(255, 165, 165), orange(255, 150, 0);
    // The first two characters of a name are the target's index in hex. Output 64 leads to 3F,
    // which is 63, and 65 starts again at 00; output 130 gives 09 because its range begins at 121.
    // Where name is null, the field has to be hidden.
    const struct
    {
        bool input;
        int patch;
        const char *name;
        QColor nameColor;
        QColor patchColor;
    } cases[] = {
        {true, 30, "05kNameInputChannel", green, Theme::kValue},
        {true, 24, "17kNameMixModule", pink, orange},
        {true, 100, "13kNameMixModule", pink, orange},
        {true, 112, "07kNameMatrixModule", pink, orange},
        {true, 117, nullptr, {}, Qt::white},
        {true, 0, nullptr, {}, Theme::kValue},
        {false, 64, "3FkNameInputChannel", green, Theme::kValue},
        {false, 65, "00kNameInputChannel", green, Theme::kValue},
        {false, 130, "09kNameMixModule", pink, orange},
        {false, 156, "03kNameStereoOutModule", pink, orange},
        {false, 157, nullptr, {}, Qt::white},
    };
    for (const auto &[input, patch, name, nameColor, patchColor] : cases) {
        SCOPED_TRACE(patch);
        model.set(input ? "00kBackupEffectSrc/kEffectIn2" : "00kBackupEffectDst/kEffectOut2",
                  patch);
        const auto *field = find<CNameEditor>(input ? "inputRName" : "outputRName");
        EXPECT_EQ(find<CPopup>(input ? "rightInputChMenu" : "rightOutputChMenu")->buttonTextColor(),
                  patchColor);
        ASSERT_EQ(field->isVisible(), name != nullptr);
        if (name) {
            // The patch number serves as a name that differs from case to case, so seeing it in
            // the field proves which address the field reads.
            model.setText(QString(name) + "/kNameShort", QString::number(patch));
            EXPECT_EQ(field->text(), QString::number(patch));
            EXPECT_EQ(field->palette().color(QPalette::Text), nameColor);
        }
    }

    auto *field = find<CNameEditor>("inputRName");
    model.set("00kBackupEffectSrc/kEffectIn2", 3);
    field->setText("Drum");
    // Editing works the other way: input patch 3 stands for the mix at index 02, which gets the
    // new name.
    field->finishEditing();
    EXPECT_EQ(model.getText("02kNameMixModule/kNameShort"), "Drum");
}

TEST_F(EffectWindow, ThePairModeRenamesPatchesWithoutWritingThem)
{
    model.set("00kBackupEffectDst/kEffectOut1", 2);
    model.set("00kSetupPairMode/kPairMode", 1);
    EXPECT_EQ(find<CPopup>("leftOutputChMenu")->text(), "CH25");
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(EffectWindow, AsksBeforeReplacingAPatch)
{
    auto *input = find<CPopup>("leftInputChMenu");
    auto *output = find<CPopup>("rightOutputChMenu");
    model.set("00kBackupEffectSrc/kEffectIn1", 0);
    model.set("00kBackupEffectDst/kEffectOut2", 0);
    // Takes the input patch off the channel at index 1, so that choosing CH 2 below displaces
    // nothing and needs no question. CH 1 still has AD 1.
    model.set("01kPatchInInput/kPatchIn", 0);
    setConfirmations(false, true);

    MessageAnswers user;
    const auto pick = [&](CPopup *popup, int patch) {
        popup->setSelectionConfirm(patch);
        model.settle();
        // Read from the model, not from the popup, so a refused choice shows as the old value.
        return model->readValue(popup->address());
    };
    // Leaving 0 replaces nothing, so no question is due. Going from 1 to 2 asks, and Escape keeps
    // 1; clearing to 0 goes through in this mode.
    EXPECT_EQ(pick(input, 1), 1);
    user.pressEscape();
    EXPECT_EQ(pick(input, 2), 1);
    EXPECT_EQ(user.lastText(), "Change Patch?\n[FXIN 1L] : MIX 1 -> MIX 2");
    EXPECT_EQ(pick(input, 0), 0);

    user.press(QMessageBox::No);
    // For an output both ends matter: FXOUT 1R is free, but CH 1 already has AD 1, so the question
    // comes and No keeps 0.
    EXPECT_EQ(pick(output, 1), 0);
    EXPECT_EQ(user.lastText(),
              "Change patch?\n[FXOUT 1R] : NONE -> CH 1\n\nAD 1 is already patched "
              "to CH 1.\n\nYes to cancel the current FXOUT 1R patches.");
    EXPECT_EQ(pick(output, 2), 2);
    user.press(QMessageBox::Yes);
    EXPECT_EQ(pick(output, 121), 121);
    EXPECT_EQ(user.lastText(), "Change patch?\n[FXOUT 1R] : CH 2 -> INS MIX 1\n\n"
                               "Yes to cancel the current FXOUT 1R patches.");

    setConfirmations(true, false);
    user.press(QMessageBox::Yes);
    EXPECT_EQ(pick(output, 0), 0);
}

TEST_F(EffectWindow, AnAnswerCountsOnlyForTheUnitThatWasNamed)
{
    setConfirmations(true, false);
    model.clearWrites();
    MessageAnswers user;
    user.respond([&](QMessageBox &box) {
        // The console moves on while the question about the first unit is open. Yes must then
        // write to neither unit.
        selectOnConsole(1);
        EXPECT_TRUE(comesToUnit(1));
        box.button(QMessageBox::Yes)->click();
    });
    find<CPopup>("leftInputChMenu")->setSelectionConfirm(9);

    // Destroys the window while its question is still open; the code waiting for the answer must
    // not touch the window afterwards.
    user.respond([&](QMessageBox &) { window.reset(); });
    find<CPopup>("leftInputChMenu")->setSelectionConfirm(9);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(EffectWindow, AGestureEndsWhenTheUnitChanges)
{
    // Both units hold the same effect, so it is the change of unit, not of effect, that has to end
    // the gestures.
    model.set("01kEffect/kEffectType", kFreeze);
    setType(kFreeze);
    QTest::mousePress(find("playButton"), Qt::LeftButton);
    QTest::mousePress(find("dial_group_2"), Qt::LeftButton);
    find<CPopup>("effect_type")->dynamicPopup();

    selectOnConsole(1);
    ASSERT_TRUE(comesToUnit(1));
    EXPECT_FALSE(find<CPopup>("effect_type")->PopupItem());
    QTest::mouseMove(find("dial_group_2"), {2, 20});
    QTest::mouseRelease(find("dial_group_2"), Qt::LeftButton);
    QTest::mouseRelease(find("playButton"), Qt::LeftButton);

    EXPECT_EQ(model.writeCount(), 0);
    // One message for the press of the play button and one for its release. The last ends in 00 00
    // f7, index 0 and off: the release goes to the unit where the press began, though index 1 is
    // shown by then.
    ASSERT_EQ(model.sentMessages().size(), 2);
    EXPECT_EQ(model.sentMessages().last().right(3).toHex(' '), "00 00 f7");
}

TEST_F(EffectWindow, TheFreezeKeysTriggerTheUnit)
{
    model.preferences().setValue(ePrefMidiChannel, 2);
    model->reloadMidiCommunicationChannel();
    model.set("07kEffect/kEffectType", kFreeze);
    setAndRebuild("00kBackupKeySelect/kKeySelectEff", 7);

    click("recButton");
    click("playButton");
    const auto trigger = [](const char *command, const char *tail) -> QByteArray {
        // F0 and F7 frame a MIDI system exclusive message. The two bytes before F7 are the unit
        // index and 01 or 00 for on or off; record sends only the on message, play sends both.
        return QByteArray::fromHex("F0 43 12 3E 0F 00") + "ModFxTrg" + command
               + QByteArray::fromHex(tail);
    };
    EXPECT_EQ(model.sentMessages(),
              (QByteArrayList{trigger("FRZREC__", "07 01 F7"), trigger("FRZPLAY_", "07 01 F7"),
                              trigger("FRZPLAY_", "07 00 F7")}));
    EXPECT_EQ(model.get("07kBackupEffect/kEffectRecFlag"), 1);

    model.set("07kBackupEffect/kEffectRecTimer", 200000);
    EXPECT_EQ(find<QProgressBar>("FrzprogressBar")->value(), 200000);
}

TEST_F(EffectWindow, FlatResetsOnlyAnEqualizer)
{
    find<COnOffButton>("flat_btn")->click();
    // The effect is not an equalizer yet, so the button must change nothing.
    EXPECT_EQ(model.writeCount(), 0);

    setType(kEqualizer);
    const auto parameter = [](int number) {
        return QString("00kEffect/kEffectParam%1").arg(number);
    };
    // Six gains, four parameters apart. Flat is 180, and each starts away from it at 300.
    const int gains[] = {3, 7, 11, 15, 19, 23};
    for (const int gain : gains)
        model.set(parameter(gain), 300);
    model.set(parameter(1), 1);

    click("flat_btn");
    for (const int gain : gains)
        EXPECT_EQ(model.get(parameter(gain)), 180) << gain;
    EXPECT_EQ(model.get(parameter(4)), 0) << "the cut filter is switched off";
    EXPECT_EQ(model.get(parameter(24)), 1) << "the shelf stays on";
}

TEST_F(EffectWindow, TheSecondTapSetsTheTempo)
{
    setType(7);
    model.set("00kEffect/kEffectBPM", 20);
    click("tap_tempo");
    EXPECT_EQ(model.writeCount(), 0);
    // An interval of 200 ms means 60000 / 200 = 300 beats a minute, so even a much slower run
    // stays above the 20 set before.
    QTest::qWait(200); // The interval to be measured.
    click("tap_tempo");
    EXPECT_GT(model.get("00kEffect/kEffectBPM"), 20);
}

TEST_F(EffectWindow, ATapOnAnotherUnitStartsAMeasurementOfItsOwn)
{
    constexpr int kSlapDelay = 7;
    model.set("01kEffect/kEffectType", kSlapDelay);
    setType(kSlapDelay);
    click("tap_tempo");
    selectOnConsole(1);
    ASSERT_TRUE(comesToUnit(1));
    // Counted together with the tap on the first unit, this one would complete an interval and
    // write a tempo.
    click("tap_tempo");
    EXPECT_EQ(model.writeCount(), 0);
}

TEST(TapTempo, IsTheMeanOfTheLastThreeIntervals)
{
    // The tempo is 60000 divided by the mean interval, rounded down: 400 and 500 give 450 and so
    // 133. Later 500, 600 and 300 give 128, the 400 having dropped out. An interval of 3000 or 0
    // yields no tempo and clears the history, so 480 alone gives 125 and 2999 alone gives 20. The
    // rows share one object, so their order matters.
    const std::pair<int, std::optional<int>> taps[] = {{400, 150}, {500, 133}, {600, 120},
                                                       {300, 128}, {3000, {}}, {480, 125},
                                                       {0, {}},    {2999, 20}};
    TapTempo tempo;
    for (const auto &[interval, expected] : taps)
        EXPECT_EQ(tempo.addTapInterval(interval), expected) << interval;
}

} // namespace
