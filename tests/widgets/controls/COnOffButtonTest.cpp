/*
 * Checks COnOffButton against a model, a shared selection object and a cache server. Buttons get a
 * strip whose rows differ in colour, so the frame on show can be read from a grab: row 0 is lit,
 * row 1 unlit and row 2 the pressed frame. A typical test sets memory, binds, clicks and compares
 * takeWrites(), which empties the log, so each comparison covers just the steps since the one
 * before. Changes that come from memory do not count as writes.
 */
#include "widgets/controls/COnOffButton.h"
#include "memapi/CValueRangeProxy.h"
#include "tests/widgets/controls/ButtonFixture.h"
#include "widgets/controls/TCacheServer.h"

#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

class OnOffButton : public ButtonFixture
{
protected:
    COnOffButton *makeButton(int rows = 3)
    {
        auto *button = new COnOffButton(&window);
        button->setCombinedImage(strip(rows));
        button->setnSubImages(rows);
        return button;
    }

    /// Waits out the pressed frame, during which another press is dropped.
    static void click(COnOffButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownRow(*button) != 2; }));
    }
};

// Hands the decision to a function, so that a test can change the answer between clicks or delete
// the button while it is being asked.
struct Question : COnOffButton::COnOffConfirm
{
    explicit Question(std::function<bool(COnOffButton *)> answer) : answer(std::move(answer)) {}
    bool confirm(COnOffButton *button) override { return answer(button); }
    std::function<bool(COnOffButton *)> answer;
};

TEST_F(OnOffButton, ShowsAndWritesItsValues)
{
    const struct
    {
        // A clip of n above 0 makes the button stand for the value n - 1: with 5 it is lit by 4
        // and writes 4, with 1 it is lit by 0. A clip of 0 means a plain switch, lit by 1 alone,
        // so that 2 counts as off.
        int clip;
        // Inversion makes 0 the lit value of a plain switch. The off state matters for a lit
        // button with a clip: with it a click writes 0, without it the click does nothing.
        bool inverted, offState;
        int start;
        bool lit;
        QList<int> written;
    } cases[] = {
        {0, false, false, 0, false, {1}}, {0, false, false, 1, true, {0}},
        {0, false, false, 2, false, {1}}, {0, true, false, 0, true, {1}},
        {0, true, false, 1, false, {0}},  {5, false, false, 2, false, {4}},
        {5, false, false, 4, true, {}},   {5, false, true, 4, true, {0}},
        {1, false, false, 3, false, {0}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        model.set(kPoint, row.start);
        // Deleted at the end of each turn, so no earlier button reacts to the next row's start
        // value.
        const std::unique_ptr<COnOffButton> button(makeButton());
        button->setBoolClipValue(row.clip);
        button->setInvertedLogic(row.inverted);
        button->setHasOffState(row.offState);
        // Bound after the settings, because the first value shown is judged by them.
        bind(button.get(), kPoint);
        EXPECT_EQ(shownRow(*button), row.lit ? 0 : 1);

        click(button.get());
        model.settle();
        EXPECT_EQ(takeWrites(), row.written);
        // A click that writes nothing must leave the state as it was; any other flips it.
        EXPECT_EQ(button->isChecked(), row.written.isEmpty() ? row.lit : !row.lit);
    }
}

TEST_F(OnOffButton, FollowsMemoryWithoutWritingAndRepaintsOnlyAChange)
{
    auto *button = bind(makeButton(), kPoint);
    QSignalSpy states(button, &COnOffButton::stateChanged);
    PaintCounter paints(button);
    model.set(kPoint, 2);
    // Memory went from 0 to 2, but both are off for a plain switch, so there is nothing to repaint
    // or to signal.
    EXPECT_EQ(paints.count, 0);
    model.set(kPoint, 1);
    EXPECT_GT(paints.count, 0);
    model.set(kPoint, 0);
    // These are Qt::Checked and Qt::Unchecked, not the values in memory.
    EXPECT_EQ(states, (QList<QVariantList>{{2}, {0}}));
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(OnOffButton, CopiesPastesAndResets)
{
    model.set(kPoint, 1);
    auto *button = bind(makeButton(), kPoint);
    const QByteArray record = copy(*button);
    button->reset2AltDefaults();
    EXPECT_TRUE(takeWrites().isEmpty());

    button->reset2defaults();
    // A record that is one byte short must be ignored as a whole; the button stays at the default
    // 0.
    paste(*button, record.chopped(1));
    EXPECT_FALSE(button->isChecked());
    paste(*button, record);
    // The 0 is from reset2defaults() and the 1 from the complete record.
    EXPECT_EQ(takeWrites(), (QList{0, 1}));
}

TEST_F(OnOffButton, TogglesAtTheReleaseOrAtThePush)
{
    auto *button = bind(makeButton(), kPoint);
    button->setOffStateTrigger(COnOffButton::buttonRelease);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_FALSE(button->isChecked());
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(shownRow(*button), 2);
    // The release has just started the pressed frame, so this click is dropped; it also waits the
    // frame out, which the push below needs.
    click(button);
    EXPECT_EQ(takeWrites(), QList{1}) << "a press during the pressed frame is dropped";

    button->setOffStateTrigger(COnOffButton::buttonPush);
    QTest::mousePress(button, Qt::LeftButton);
    // With this trigger the button goes out at the push itself, with no pressed frame, and the
    // release adds no second write.
    EXPECT_EQ(shownRow(*button), 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(takeWrites(), QList{0});
}

TEST_F(OnOffButton, NeitherMouseNorKeyboardGetsPastARefusal)
{
    auto *button = bind(makeButton(), kPoint);
    const auto tryBoth = [&] {
        click(button);
        QTest::keyClick(button, Qt::Key_Space);
    };
    button->setDisabledUI(true);
    tryBoth();
    button->setDisabledUI(false);
    bool agrees = false;
    // Captured by reference, so setting the flag later changes the answer of the same object.
    button->setOnOffConfirm(new Question([&](COnOffButton *) { return agrees; }));
    tryBoth();
    EXPECT_TRUE(takeWrites().isEmpty());

    agrees = true;
    tryBoth();
    // The mouse switches on and the space bar off again.
    EXPECT_EQ(takeWrites(), (QList{1, 0}));

    button->setOnOffConfirm(new Question([](COnOffButton *asking) {
        delete asking;
        return true;
    }));
    // A bare press, since click() would go on to grab the button that the answer has deleted.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(OnOffButton, ButtonsOfOneSelectionObjectFormAChoice)
{
    CValueRangeProxy unit;
    unit.setRange(0, 8);
    COnOffButton *buttons[] = {makeButton(), makeButton()};
    for (int i = 0; i < 2; ++i) {
        // Clips 1 and 2 stand for the unit's values 0 and 1.
        buttons[i]->setBoolClipValue(i + 1);
        buttons[i]->setSelectionObject(&unit);
        // This brings the unit's value back to both buttons, so lighting one puts out the other.
        QObject::connect(&unit, qOverload<int>(&CValueRangeProxy::valueChanged), buttons[i],
                         &COnOffButton::setNonBoolValue);
        bind(buttons[i], "");
    }
    unit.setValue(0);
    EXPECT_TRUE(buttons[0]->isChecked());

    click(buttons[1]);
    // The second click hits a lit button without an off state and must not put it out.
    click(buttons[1]);
    EXPECT_EQ(unit.getValue(), 1);
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[1]->isChecked());
}

TEST_F(OnOffButton, PicksItsFrameFromTheStrip)
{
    auto *button = makeButton(4);
    button->setCombinedImage(strip(4, 2));
    button->setnImageCategories(2);
    // Swapping makes row 0 the unlit frame and row 1 the lit one.
    button->setimagesSwapped(true);
    button->show();
    EXPECT_EQ(button->size(), kFrameSize);
    EXPECT_EQ(shownColour(*button), cellColour(0, 0));
    button->setCurrentImage(1);
    // The strip has columns 0 and 1, so 2 is ignored and column 1 stays.
    button->setCurrentImage(2);
    button->setChecked(true);
    EXPECT_EQ(shownColour(*button), cellColour(1, 1));

    button->setEnabled(false);
    // Without a frame for the disabled state the current one is drawn in grey; with one, row 3 of
    // the same column is used.
    EXPECT_EQ(shownColour(*button).saturation(), 0);
    button->setHasDisableImage(true);
    EXPECT_EQ(shownColour(*button), cellColour(3, 1));
}

TEST_F(OnOffButton, SurvivesMissingImagesAndUnknownAddresses)
{
    auto *bare = new COnOffButton(&window);
    bare->setnSubImages(3);
    auto *uncuttable = makeButton();
    // No columns at all means there is no frame width to divide the image into.
    uncuttable->setnImageCategories(0);
    for (COnOffButton *button : {bare, uncuttable}) {
        bind(button, "00kNoSuch/kThing");
        EXPECT_TRUE(button->isHidden());
        QTest::mouseClick(button, Qt::LeftButton);
        button->setEnabled(false);
        button->grab();
    }
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(OnOffButton, SharesFramesByImageAndSettingsByName)
{
    // One pixmap for all three: a second strip(3) would look the same but have a different cache
    // key.
    const QPixmap image = strip(3);
    struct : QWidget, TCacheServer
    {
    } server;
    // Declared after their parent and so destroyed before it; the other way round the parent would
    // delete objects on the stack.
    COnOffButton first(&server, "key"), second(&server, "key"), other(&server, "other");
    first.setBoolClipValue(3);
    for (COnOffButton *button : {&first, &second, &other}) {
        button->setCombinedImage(image);
        button->setnSubImages(3);
        button->resize(50, 50);
        button->ensurePolished();
    }
    EXPECT_EQ(second.boolClipValue(), 3);
    EXPECT_EQ(second.size(), QSize(50, 50));
    EXPECT_EQ(other.boolClipValue(), 0);
    // Another name keeps the settings apart, but the cut frames are still shared because the image
    // is the same.
    EXPECT_EQ(other.staticPixmap().cacheKey(), first.staticPixmap().cacheKey());
}

TEST_F(OnOffButton, BlinkingFollowsTheModelsPhaseAndWritesNothing)
{
    struct Blinker : COnOffButton
    {
        using COnOffButton::COnOffButton;
        bool blinkingMode() const override { return true; }
    } button(&window);
    button.setCombinedImage(strip(3));
    button.setnSubImages(3);
    EXPECT_EQ(shownRow(button), 1) << "without a model";

    bind(&button, kPoint);
    QSignalSpy ticks(model->MAPI_blinkingTimer(), &QTimer::timeout);
    // Either row 0 or row 1, depending on the phase at binding.
    const int first = shownRow(button);
    ASSERT_TRUE(ticks.wait());
    // The wait may see more than one tick, so an odd count means the other frame and an even count
    // the first again.
    EXPECT_EQ(shownRow(button), ticks.size() % 2 ? 1 - first : first);
    button.setClicked(true);
    EXPECT_EQ(shownRow(button), 2);
    EXPECT_TRUE(takeWrites().isEmpty());
}

} // namespace
