/*
 * Tests a number field that can be dragged, clicked, stepped by keys or typed into, and the
 * formatter behind its text. The shown number is the value divided by rangeDiv, which starts at
 * 10; a rangeDiv of 0 means seconds at 48,000 samples each. Typing applies the same scale in
 * reverse, so the display and edit tests have to agree with each other.
 */
#include "widgets/controls/CTextSlider.h"
#include "tests/widgets/ranges/RangeTest.h"
#include "widgets/binding/NumberText.h"

#include <QLineEdit>

namespace {

class CTextSliderTest : public RangeTest
{
protected:
    CTextSliderTest() { field.resize(40, 20); }

    void type(const char *text)
    {
        QTest::mouseDClick(&field, Qt::LeftButton);
        auto *edit = field.findChild<QLineEdit *>();
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(edit);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    CTextSlider field{&window};
};

TEST(NumberText, OnlyOneFloatingConversionIsHonoured)
{
    // The first usable floating conversion takes the number and the rest of the format stays as
    // text, so a second %f or a %s never asks for an argument that is not there. A width given by
    // a star or far too large is not accepted. A double %% becomes one, and a lone % at the end is
    // kept.
    for (const auto &[format, text] : {std::pair("%0.1f", "12.5"),
                                       {"%+6.2fdB", "+12.50dB"},
                                       {"%.1f%", "12.5%"},
                                       {"%.1f %%", "12.5 %"},
                                       {"%s%n%d %.1f", "%s%n%d 12.5"},
                                       {"%.1f %f", "12.5 %f"},
                                       {"%*f %999999f", "%*f %999999f"},
                                       {"%.1f\u00B5s", "12.5\u00B5s"}}) {
        EXPECT_EQ(formatNumber(format, 12.5), QString(text));
    }
}

TEST_F(CTextSliderTest, TheTextComesFromLookupMatchTableOrFormat)
{
    model->maximum = 100'000;
    field.setMatchLabel("----");
    field.setValueLabel(" s");
    bind(field, 0);
    EXPECT_EQ(field.valueText(), "----");
    receive(125);
    EXPECT_EQ(field.valueText(), "12.5 s");

    field.setRangeDiv(0);
    receive(72'000);
    // 72,000 / 48,000 = 1.5.
    EXPECT_EQ(field.valueText(), "1.5 s");
    field.setUseTableId(true);
    // The value is still 72,000, so the text has to be asked for again.
    field.forceUpdate();
    EXPECT_EQ(field.valueText(), "5:72000");
    field.setLookupFunc([](QString &text, int value) {
        text = QString::number(value, 16);
        return true;
    });
    receive(255);
    // The table is still switched on, so the lookup function takes precedence over it.
    EXPECT_EQ(field.valueText(), "ff");
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CTextSliderTest, ADragIsCoarserInAWideRangeUnlessShiftIsHeld)
{
    const struct
    {
        int maximum;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } cases[] = {
        {126, {}, 25}, {127, {}, 70}, {1000, {}, 520}, {1000, Qt::ShiftModifier, 25}, {22, {}, 22}};
    for (const auto &c : cases) {
        model->maximum = c.maximum;
        bind(field, 20);
        drag(field, {{5, 15}, {5, 5}}, c.modifiers);
        EXPECT_THAT(model->takeWrites(), ElementsAre(c.expected));
    }
}

TEST_F(CTextSliderTest, WithoutTrackingOnlyTheReleaseWrites)
{
    field.setTracking(false);
    bind(field, 20);
    drag(field, {{5, 5}, {5, 9}, {5, 13}});
    // From y = 5 to 13 is eight pixels down, so four units less, written once.
    EXPECT_THAT(model->takeWrites(), ElementsAre(16));
}

TEST_F(CTextSliderTest, ALostReleaseDoesNotBringBackAnOldValue)
{
    bind(field, 20);
    QMouseEvent lonePress(QEvent::MouseButtonPress, {5, 5}, {5, 5}, Qt::RightButton,
                          Qt::RightButton, {});
    QCoreApplication::sendEvent(&field, &lonePress);
    receive(70);
    // A press and release without a move. A start value of 20 left over from the lone press must
    // not replace the 70.
    drag(field, {{5, 5}});
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CTextSliderTest, ClickSteppingGoesByTheHalfClicked)
{
    field.setClickStepping(true);
    bind(field, 20);
    // The field is 20 pixels high, so 3 is in the upper half and 17 in the lower. The cursor is
    // checked before each click: its arrow is drawn at row 5 for up and row 10 for down, and the
    // other place stays transparent.
    for (const int y : {3, 17}) {
        move(field, {5, y}, {});
        const QImage arrow = field.cursor().pixmap().toImage();
        EXPECT_EQ(arrow.pixelColor(7, y == 3 ? 5 : 10), Qt::white);
        EXPECT_EQ(arrow.pixelColor(7, y == 3 ? 10 : 5).alpha(), 0);
        drag(field, {{5, y}});
    }
    EXPECT_THAT(model->takeWrites(), ElementsAre(21, 20));
}

TEST_F(CTextSliderTest, KeysAndWheelStepAndBoundPagesAreSampleTimes)
{
    press(field, {Qt::Key_PageUp});
    // Unbound, a page is 10. Once bound it is 48, a millisecond of samples, hence 100 to 148.
    EXPECT_EQ(field.value(), 10);

    model->maximum = 600;
    bind(field, 100);
    press(field, {Qt::Key_PageUp, Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_Home});
    // Two steps count although the point lies outside the field.
    wheel(field, 240, {-5, -5});
    EXPECT_THAT(model->takeWrites(), ElementsAre(148, 149, 600, 599, 0, 2));
    EXPECT_TRUE(window.hasFocus());
}

TEST_F(CTextSliderTest, TypedNumbersAreScaledAndHeldInRange)
{
    bind(field, 0);
    QTest::mouseDClick(&field, Qt::LeftButton);
    EXPECT_FALSE(field.findChild<QLineEdit *>());

    field.setEditable(true);
    field.setEditFormat("%s");
    type("2.5");
    EXPECT_TRUE(field.hasFocus());
    // Not a number, so nothing is written.
    type("-");
    field.setRangeDiv(100);
    // 0.57 * 100 comes out just below 57 in floating point, so cutting off the fraction would
    // write 56.
    type("0.57");
    // Far beyond what an int holds, so it has to be limited to the maximum of 100 before it is
    // converted.
    field.acceptNum(1e30);
    field.setRangeDiv(0);
    // 0.0015 seconds at 48,000 samples is 72.
    field.acceptNum(0.0015);
    EXPECT_THAT(model->takeWrites(), ElementsAre(25, 57, 100, 72));
    EXPECT_EQ(model->undoSnapshots, 0);
}

TEST_F(CTextSliderTest, ReturnOnTheShownNumberKeepsTheValue)
{
    const struct
    {
        int rangeDiv;
        int value;
        const char *text;
        const char *edited;
    } cases[] = {
        {0, 72'000, "1.5 s", "1.5"}, {1, 42, "42.0 s", "42.0"}, {10, 125, "12.5 s", "12.5"}};
    model->maximum = 100'000;
    field.setEditable(true);
    field.setValueLabel(" s");
    for (const auto &c : cases) {
        field.setRangeDiv(c.rangeDiv);
        bind(field, c.value);
        ASSERT_EQ(field.valueText(), QString(c.text));
        QTest::mouseDClick(&field, Qt::LeftButton);
        auto *edit = field.findChild<QLineEdit *>();
        ASSERT_TRUE(edit);
        // The editor opens with the number alone, without the unit. Pressing Return on it must
        // lead back to the same value and write nothing.
        EXPECT_EQ(edit->text(), QString(c.edited));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->isHidden());
        EXPECT_EQ(field.value(), c.value) << "rangeDiv " << c.rangeDiv;
        EXPECT_EQ(field.valueText(), QString(c.text));
    }
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CTextSliderTest, TakesTheDefaultButNotTheAlternative)
{
    model->defaultValue = 30;
    model->altDefault = 60;
    bind(field, 5);
    // The alternative default of 60 is ignored here and writes nothing.
    field.reset2AltDefaults();
    field.reset2defaults();
    EXPECT_THAT(model->takeWrites(), ElementsAre(30));
}

TEST_F(CTextSliderTest, OnlyGreyOnDisableChangesTheDisabledLook)
{
    bind(field, 88);
    const QImage enabled = field.grab().toImage();
    field.setEnabled(false);
    // Compared pixel by pixel: until greying is switched on, a disabled field looks exactly like
    // an enabled one.
    EXPECT_EQ(field.grab().toImage(), enabled);
    field.setGreyOnDisable(true);
    EXPECT_NE(field.grab().toImage(), enabled);
}

} // namespace
