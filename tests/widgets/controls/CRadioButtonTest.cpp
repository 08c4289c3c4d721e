/*
 * Checks when a radio button writes its on value and which of its pictures it shows, in a group,
 * alone, on focus and during a click. Radios made by makeRadio() share one parameter and differ in
 * their on value, so a change of the model alone can move the choice. The last test needs no
 * parameter and sets its three pictures one by one.
 */
#include "widgets/controls/CRadioButton.h"
#include "tests/widgets/controls/ButtonFixture.h"

#include <QButtonGroup>

#include <functional>

namespace {

class RadioButton : public ButtonFixture
{
protected:
    CRadioButton *makeRadio(int onValue)
    {
        auto *radio = new CRadioButton(&window);
        radio->setOnValue(onValue);
        radio->setCombinedImage(strip(3));
        radio->setnSubImages(3);
        radio->resize(kFrameSize);
        return bind(radio, kPoint);
    }
};

TEST_F(RadioButton, AGroupFollowsClicksAndMemory)
{
    CRadioButton *first = makeRadio(0);
    CRadioButton *second = makeRadio(3);
    QButtonGroup group;
    group.addButton(first);
    group.addButton(second);
    EXPECT_EQ(shownRow(*first), 0);

    QTest::mouseClick(second, Qt::RightButton);
    EXPECT_TRUE(takeWrites().isEmpty());
    // The second click finds the radio already chosen and adds no write, so a single 3 is
    // expected.
    QTest::mouseClick(second, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    model.settle();
    EXPECT_EQ(takeWrites(), QList{3});
    EXPECT_EQ(shownRow(*first), 1);
    EXPECT_EQ(shownRow(*second), 0);
    EXPECT_EQ(first->focusPolicy(), Qt::NoFocus);

    model.set(kPoint, 0);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(RadioButton, AloneItStaysOnAndStillWritesWhenChosen)
{
    CRadioButton *radio = makeRadio(0);
    // The record is taken while the parameter is still 0, so pasting it later brings the 0 back.
    const QByteArray record = copy(*radio);
    const std::function<void()> choices[] = {
        [&] { QTest::mouseClick(radio, Qt::LeftButton); },
        [&] { radio->reset2defaults(); },
        [&] { paste(*radio, record); },
    };
    for (const auto &choose : choices) {
        // With no other radio to take over, the button stays checked at 2. Each choice must write
        // 0 all the same, so the checked state cannot decide whether to write.
        model.set(kPoint, 2);
        EXPECT_TRUE(radio->isChecked());
        choose();
        EXPECT_EQ(takeWrites(), QList{0});
    }
}

TEST_F(RadioButton, TabChoosesButReturningFocusDoesNot)
{
    CRadioButton *radio = makeRadio(2);
    // Tab comes last: the check at the start of each turn shows that the reason before it did not
    // choose. Clearing the focus first makes every setFocus() a real change.
    for (const auto reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
                              Qt::OtherFocusReason, Qt::MouseFocusReason, Qt::TabFocusReason}) {
        EXPECT_FALSE(radio->isChecked());
        radio->clearFocus();
        radio->setFocus(reason);
    }
    EXPECT_EQ(takeWrites(), QList{2});
}

TEST_F(RadioButton, TrackingImageOutlastsTheRelease)
{
    const QPixmap images = strip(3);
    const auto row = [&](int n) { return images.copy({{0, n * kFrameSize.height()}, kFrameSize}); };
    CRadioButton radio(&window);
    radio.setOnState(row(0));
    radio.setOffState(row(1));
    radio.setTrackingState(row(2));
    radio.show();
    EXPECT_EQ(shownRow(radio), 1);
    QTest::mouseClick(&radio, Qt::LeftButton);
    // The tracking picture is still there right after the release; the on picture follows a little
    // later, so the test has to wait for it.
    EXPECT_EQ(shownRow(radio), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRow(radio) == 0; }));
}

} // namespace
