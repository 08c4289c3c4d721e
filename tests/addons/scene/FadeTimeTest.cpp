/*
 * Checks that the fade time page ties its switches and fields to the right console channels, by
 * setting the model and looking at the widgets, and by clicking and looking at the model. The
 * fixture's click() resets the write count first, so writeCount() afterwards tells how many values
 * that one click wrote. The first two digits of a parameter are its channel in hexadecimal,
 * counted from 0.
 */
#include "tests/support/Printers.h"
#include "tests/support/host/WindowOnModel.h"
#include "utilities/ImageSource.h"
#include "widgets/containers/CHVTabWidget.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTextSlider.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class FadeTime : public WindowOnModel
{
protected:
    // View 5 is the page with tab id 4, as the language test checks.
    void openPage() { open(GUID("{5F6C011C-83DC-4D07-8B6C-618FB7192221}"), 5); }

    void click(const QString &button)
    {
        model.clearWrites();
        QTest::mouseClick(find<COnOffButton>(button), Qt::LeftButton);
        model.settle();
    }

    bool isLit(const QString &button) const { return find<COnOffButton>(button)->isChecked(); }

    /// Whether the switch bears that number or letter.
    bool reads(const QString &button, const QString &label) const
    {
        // The picture holds two frames of 37 x 11 pixels, the lit one at y = 0 and the unlit one
        // at y = 11.
        const QPixmap strip = ImageSource::pixmap("fade_nsw_" + label + ".png");
        const int frame = isLit(button) ? 0 : 1;
        return find<COnOffButton>(button)->staticPixmap().toImage()
               == strip.copy(0, 11 * frame, 37, 11).toImage();
    }
};

} // namespace

TEST_F(FadeTime, TheFieldsUnderEachNumberBelongToThatChannel)
{
    struct Group
    {
        QString prefix;
        int count;
        const char *element;
        int first = 0;
        // It is 2 where the switches use every other channel: stin_Fade2 is 48 + 2 * 1 = 50,
        // written 32.
        int step = 1;
    };
    const Group groups[] = {
        {"input", 48, "kInputFadeTime"},
        {"stin", 4, "kInputFadeTime", 48, 2},
        {"fxrtn", 4, "kInputFadeTime", 56, 2},
        {"mix", 24, "kMixFadeTime"},
        {"matrix", 8, "kMatrixFadeTime"},
        {"stereo", 2, "kStereoFadeTime", 0, 2},
        {"dca", 8, "kDCAFadeTime"},
    };
    struct Strip
    {
        QString name;
        QString label;
        QString channel;
        /// Every field gets a time of its own, so that one bound elsewhere shows a stranger's.
        int time;
    };
    QList<Strip> strips;
    for (const Group &group : groups) {
        for (int n = 1; n <= group.count; ++n) {
            // The size before the append gives the times 1, 3, 5 and so on. Each start offset is
            // the even number that follows, so no two fields share a value.
            strips.append(
                {.name = group.prefix + "_Fade" + QString::number(n),
                 .label = group.prefix == "stereo" ? QChar('a' + n - 1) : QString::number(n),
                 .channel = QString::asprintf("%02X%s/", group.first + group.step * (n - 1),
                                              group.element),
                 .time = 2 * int(strips.size()) + 1});
        }
    }
    for (const Strip &strip : std::as_const(strips)) {
        // Lights every second switch: 1 and 5 leave a remainder of 1, while 3 and 7 leave 3.
        model.set(strip.channel + "kFadeLevelOn", strip.time % 4 == 1);
        model.set(strip.channel + "kFadeTime", strip.time);
        model.set(strip.channel + "kFadeStartOffset", strip.time + 1);
    }
    openPage();

    const auto seconds = [](int tenths) { return QString::number(tenths / 10.0, 'f', 1); };
    for (const Strip &strip : std::as_const(strips)) {
        SCOPED_TRACE(qUtf8Printable(strip.name));
        const auto *button = find<COnOffButton>(strip.name);
        // What a user finds under the switch, whatever the widget's name.
        const auto fieldBelow = [&](int distance) {
            // Both geometry() and childAt() count from the parent's corner, so the point needs no
            // mapping.
            const QPoint spot = button->geometry().center() + QPoint(0, distance);
            return qobject_cast<const CTextSlider *>(button->parentWidget()->childAt(spot));
        };
        const CTextSlider *time = fieldBelow(14);
        const CTextSlider *offset = fieldBelow(38);
        ASSERT_TRUE(time && offset);

        EXPECT_EQ(isLit(strip.name), strip.time % 4 == 1);
        EXPECT_TRUE(reads(strip.name, strip.label));
        EXPECT_EQ(button->namedAddress(), strip.channel + "kFadeLevelOn");
        EXPECT_EQ(time->valueText(), seconds(strip.time));
        EXPECT_EQ(time->namedAddress(), strip.channel + "kFadeTime");
        EXPECT_EQ(offset->valueText(), seconds(strip.time + 1));
        EXPECT_EQ(offset->namedAddress(), strip.channel + "kFadeStartOffset");
    }
}

TEST_F(FadeTime, FieldsShowAndTakeSecondsAlsoAfterAChangeOfLanguage)
{
    openPage();
    QEvent languageChange(QEvent::LanguageChange);
    // Retranslating the window must neither change its tab nor cost the fields their conversion to
    // seconds.
    QCoreApplication::sendEvent(window, &languageChange);
    EXPECT_EQ(find<CHVTabWidget>("SceneTab")->tabId(), 4);

    auto *field = find<CTextSlider>("stin_Offset2");
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->valueText(), "----");
    // The console counts tenths of a second: 600 shows as 60.0, and an entry of 2.5 is stored as
    // 25.
    model.set("32kInputFadeTime/kFadeStartOffset", 600);
    EXPECT_EQ(field->valueText(), "60.0");
    field->acceptNum(2.5);
    EXPECT_EQ(model.get("32kInputFadeTime/kFadeStartOffset"), 25);
    // An entry above the range ends at the upper limit.
    field->acceptNum(99);
    EXPECT_EQ(field->valueText(), "60.0");
}

TEST_F(FadeTime, ThePanModeButtonsChooseOneValueEach)
{
    openPage();
    for (const int mode : {1, 0}) {
        const char *button = mode == 1 ? "allinput_Button" : "allinput_Button_2";
        click(button);
        EXPECT_EQ(model.get("00kSceneFadeTimeEnable/kFadePanMode"), mode);
        // A click on the button already chosen writes nothing, so it cannot switch its mode off.
        click(button);
        EXPECT_EQ(model.writeCount(), 0);
        EXPECT_EQ(isLit("allinput_Button"), mode == 1);
        EXPECT_EQ(isLit("allinput_Button_2"), mode == 0);
    }
}

TEST_F(FadeTime, SettingOrClearingASideIsOneUndoStep)
{
    model.set("01kInputFadeTime/kFadeLevelOn", 1);
    openPage();
    click("setAll_Input");
    // The 48 input, 4 stin, 4 fxrtn and 8 dca switches make 64; the one that was already on is not
    // written again.
    EXPECT_EQ(model.writeCount(), 63);
    EXPECT_EQ(model.get("07kDCAFadeTime/kFadeLevelOn"), 1);
    // Hexadecimal 31 is 49, a channel that the stin switches step over.
    EXPECT_EQ(model.get("31kInputFadeTime/kFadeLevelOn"), 0);
    EXPECT_FALSE(isLit("setAll_Input"));
    click("setAll_Input");
    EXPECT_EQ(model.writeCount(), 0);

    for (const char *button : {"setAll_Output", "clearAll_Output"}) {
        click(button);
        // These are the 24 mix, 8 matrix and 2 stereo switches; the dca switches belong to the
        // input side.
        EXPECT_EQ(model.writeCount(), 34);
    }
    EXPECT_FALSE(isLit("stereo_Fade2"));
    EXPECT_TRUE(isLit("dca_Fade8"));
    // Takes back clearAll_Output; the next two calls take back the two set buttons. The click that
    // wrote nothing must have left no step, or input_Fade1 would still be lit.
    model.undo();
    EXPECT_TRUE(isLit("mix_Fade1") && isLit("stereo_Fade2"));
    model.undo();
    model.undo();
    EXPECT_FALSE(isLit("input_Fade1") || isLit("dca_Fade8") || isLit("mix_Fade1"));
    EXPECT_TRUE(isLit("input_Fade2"));

    click("clearAll_Input");
    EXPECT_EQ(model.writeCount(), 1);
    EXPECT_FALSE(isLit("input_Fade2"));
}

TEST_F(FadeTime, VerticalPairsRenumberTheInputSwitchesOnly)
{
    model.set("00kSetupPairMode/kPairMode", 1);
    openPage();
    EXPECT_TRUE(reads("input_Fade2", "25"));
    EXPECT_TRUE(reads("input_Fade47", "24"));
    EXPECT_TRUE(reads("mix_Fade2", "2"));
    // Only the number on the switch changes; it still works channel 1, counted from 0.
    EXPECT_EQ(find<COnOffButton>("input_Fade2")->channel, 1);

    model.set("00kSetupPairMode/kPairMode", 0);
    EXPECT_TRUE(reads("input_Fade2", "2"));
}
