/*
 * Exercises a plain slider through its signals, then the fader through the model it is bound to.
 * On the vertical slider values grow downwards, and pressing the handle already reports the
 * current value, which is why several expected lists begin with the starting value. The fader adds
 * pictures, text, a flipped scale and a fader law that converts between position and stored value.
 */
#include "widgets/controls/CSlider.h"
#include "tests/widgets/ranges/RangeTest.h"
#include "widgets/controls/CFader.h"

#include <QProxyStyle>

namespace {

// Passes values through unchanged and uses table 0, so the tests see the slider's own numbers.
struct Slider : CSlider
{
    using CSlider::CSlider;
    int applyFlipedTransformation(int value, int, int) const override { return value; }
    int tableId() const override { return 0; }
};

class CSliderTest : public RangeTest
{
protected:
    CSliderTest()
    {
        slider.resize(20, 200);
        slider.show();
    }

    Slider slider{0, 100, 10, 50, Qt::Vertical, &window};
    QSignalSpy values{&slider, &CSlider::valueChanged};
};

TEST_F(CSliderTest, HoldingTheTrackPagesUntilTheRelease)
{
    QTest::mousePress(&slider, Qt::LeftButton, {}, {10, 195});
    EXPECT_EQ(slider.value(), 60);
    // No further event is sent, so the pages from 60 to 80 must come from a repeat that runs while
    // the button is held.
    EXPECT_TRUE(QTest::qWaitFor([&] { return slider.value() >= 80; }));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, {10, 195});
    EXPECT_EQ(slider.tracking_state(), CSlider::Idle);

    slider.setValue(50);
    // The left button pages towards the click, from 50 to 40. The right one does nothing, and the
    // middle one jumps straight to the position.
    drag(slider, {{10, 5}});
    drag(slider, {{10, 5}}, {}, Qt::RightButton);
    EXPECT_EQ(slider.value(), 40);
    drag(slider, {{10, 199}}, {}, Qt::MiddleButton);
    EXPECT_EQ(slider.value(), 100);
}

TEST_F(CSliderTest, WithoutTrackingADragCountsAtItsEnd)
{
    slider.setTracking(false);
    QSignalSpy moved(&slider, &CSlider::sliderMoved);
    drag(slider, {slider.sliderRect().center(), {10, 400}, {10, -50}});
    EXPECT_THAT(takeArguments(moved), ElementsAre(100, 0));
    // The 50 comes from the press and the 0 from the release. The 100 passed on the way appears
    // only in sliderMoved.
    EXPECT_THAT(takeArguments(values), ElementsAre(50, 0));
}

TEST_F(CSliderTest, TheHandleSnapsBackWhereTheStyleSaysSo)
{
    struct Style : QProxyStyle
    {
        int pixelMetric(PixelMetric metric, const QStyleOption *option,
                        const QWidget *widget) const override
        {
            return metric == PM_MaximumDragDistance
                       ? 30
                       : QProxyStyle::pixelMetric(metric, option, widget);
        }
    };
    auto *style = new Style;
    // setStyle() does not take ownership, so the window deletes the style, after the slider is
    // gone.
    style->setParent(&window);
    slider.setStyle(style);
    // At x = -20 the handle still follows to 0; one pixel further it returns to 50, the value it
    // had at the press.
    drag(slider, {slider.sliderRect().center(), {-20, 0}, {-21, 0}});
    EXPECT_THAT(takeArguments(values), ElementsAre(50, 0, 50));
}

TEST_F(CSliderTest, HorDirReversesWheelHomeAndEnd)
{
    for (const bool horDir : {false, true}) {
        slider.setHorDir(horDir);
        wheel(slider, 120);
        wheel(slider, 120, {-1, -1});
        // The turn outside the slider and this one, too small for a step, change nothing. In the
        // second round the first turn would go above 100 and is held there, so it gives no signal
        // either.
        wheel(slider, 11);
        press(slider, {Qt::Key_Home});
    }
    press(slider, {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up});
    EXPECT_THAT(takeArguments(values), ElementsAre(40, 100, 0, 100, 99, 89, 90));
}

TEST_F(CSliderTest, RightToLeftMirrorsAHorizontalSlider)
{
    slider.setOrientation(Qt::Horizontal);
    EXPECT_EQ(slider.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    slider.resize(200, 20);
    slider.setLayoutDirection(Qt::RightToLeft);
    drag(slider, {{5, 10}});
    // Mirrored, the left end is the maximum: a click there pages up, and the handle at 60 sits
    // left of the middle.
    EXPECT_EQ(slider.value(), 60);
    EXPECT_LT(slider.sliderRect().center().x(), 95);
}

class CFaderTest : public RangeTest
{
protected:
    CFaderTest()
    {
        model->maximum = 1000;
        fader.setnSubImages(2);
        fader.setThumbImage(strip({20, 20}, 2));
        // A 20 pixel thumb in 120 pixels leaves 100 to travel, so one pixel is worth 10 units.
        fader.resize(20, 120);
    }

    CFader fader{&window};
};

TEST_F(CFaderTest, FollowsMemorySilentlyWithItsText)
{
    bind(fader, 0);
    QSignalSpy texts(&fader, &CFader::textualValueChange);
    receive(250);
    EXPECT_EQ(fader.sliderRect(), QRect(0, 25, 20, 20));
    fader.setFlipValues(true);
    // Flipped, 250 is drawn where 750 would be, with the thumb's top at 75. Flipping adds no text
    // to the list checked below.
    EXPECT_EQ(colourAt(fader, {1, 75}), cellColour(0, 0));
    fader.useDisabledImage(true);
    EXPECT_EQ(colourAt(fader, {1, 75}), cellColour(0, 1));

    fader.blockSignals(true);
    receive(300);
    fader.blockSignals(false);
    ASSERT_TRUE(texts.wait());
    EXPECT_THAT(takeArguments<QString>(texts), ElementsAre("5:250", "5:300"));
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CFaderTest, TouchingItKeepsTheLevel)
{
    // 823 falls between two pixels, so working it out again from the thumb's position would lose
    // the 3. Both a sideways touch and a click on the track write back exactly 823.
    bind(fader, 823);
    const QPoint thumb = fader.sliderRect().center();
    drag(fader, {thumb, thumb + QPoint(2, 0)});
    drag(fader, {{10, 5}});
    EXPECT_THAT(model->takeWrites(), ElementsAre(823, 823));
}

TEST_F(CFaderTest, ADragFollowsTheFaderLawAndTheFlip)
{
    const struct
    {
        bool law, flip;
        int expected;
    } cases[] = {{false, false, 250}, {false, true, 750}, {true, false, 5}, {true, true, 505}};
    for (const auto &c : cases) {
        model->faderLaw = c.law;
        fader.setFlipValues(c.flip);
        bind(fader, 0);
        // The thumb is held 5 pixels below its top, so releasing at y = 30 puts the top at 25:
        // 250, or 750 flipped. The law turns these into 5 and 505. The x of 900 has no effect.
        drag(fader, {fader.sliderRect().topLeft() + QPoint(5, 5), {900, 30}});
        EXPECT_EQ(api->readValue(kParameter), c.expected);
        EXPECT_EQ(fader.sliderStart(), 25);
    }
}

TEST_F(CFaderTest, TypedNumbersDefaultsAndTheWheelWrite)
{
    model->altDefault = 823;
    fader.setFlipValues(true);
    bind(fader, 0);
    fader.acceptNum(12);
    fader.acceptNum(-1);
    fader.reset2AltDefaults();
    wheel(fader, 120);
    // Typed numbers and defaults are stored as given, not flipped, and -1 is ignored. The wheel
    // adds 10.
    EXPECT_THAT(model->takeWrites(), ElementsAre(12, 823, 833));
    EXPECT_EQ(model->undoSnapshots, 1);
}

} // namespace
