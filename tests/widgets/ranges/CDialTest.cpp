/*
 * Drives a dial bound to one parameter of a model and compares the values it writes, the texts it
 * emits and the frame it paints. Changes from memory come in through receive() and must never be
 * written back; keys, wheel, drags and typed numbers do write. Texts have the form table id,
 * colon, number. Calling bind() again gives the dial a fresh starting value, which the
 * table-driven tests rely on.
 */
#include "widgets/controls/CDial.h"
#include "tests/widgets/ranges/RangeTest.h"

#include <QLabel>
#include <QScopeGuard>
#include <QtMath>

#include <thread>

namespace {

struct Dial : CDial
{
    using CDial::CDial;
    using CDial::getAttKnobIndex;
};

class CDialTest : public RangeTest
{
protected:
    CDialTest()
    {
        dial.setnSubImages(10);
        dial.setCombinedImage(strip({40, 40}, 10));
    }

    /// Points on a wide circle round the knob, \a step degrees apart.
    static QList<QPoint> arc(int from, int to, int step = 5)
    {
        QList<QPoint> points;
        // Multiplying by the step lets one condition serve both directions. Equal ends give a
        // single point, which is a click, and arc(0, 150, 150) gives just two.
        for (int angle = from; (to - angle) * step >= 0; angle += step) {
            const double radians = qDegreesToRadians(angle);
            // Angle 0 is straight up and angles grow clockwise. At a radius of 400, rounding to
            // whole pixels shifts the angle by far less than one degree.
            points << (QPointF(20, 20) + 400 * QPointF(qSin(radians), -qCos(radians))).toPoint();
        }
        return points;
    }

    QStringList takeTexts() { return takeArguments<QString>(texts); }

    Dial dial{&window};
    QSignalSpy texts{&dial, &CDial::textualValueChange};
};

TEST_F(CDialTest, ShowsWhatMemoryHoldsAndNeverWritesIt)
{
    bind(dial, 0);
    EXPECT_EQ(dial.size(), QSize(40, 40));
    EXPECT_EQ(takeTexts().last(), "0:0");

    receive(80);
    receive(80);
    // The second 80 changes nothing and gives no text.
    EXPECT_THAT(takeTexts(), ElementsAre("0:80"));
    model->maximum = 50;
    receive(50);
    // The value 50 now lies outside the range, yet it is not corrected in memory.
    dial.setRange(0, 20);
    dial.hide();
    dial.show();
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CDialTest, AnUnchangedValueIsEmittedOnlyOnRequest)
{
    bind(dial, 5);
    texts.clear();
    std::jthread([&] { dial.process(nullptr, kOpNotify, CDial::kEmitValue); }).join();
    // The notification came from another thread, so the text waits until the event loop runs in
    // settle().
    EXPECT_THAT(takeTexts(), IsEmpty());
    model->settle();
    EXPECT_THAT(takeTexts(), ElementsAre("0:5"));

    dial.changeAltAddressMode(true);
    receive(5);
    receive(5);
    receive(0);
    dial.setfxValueTransform(true);
    receive(0);
    EXPECT_THAT(takeTexts(), ElementsAre("ON", "OFF", "OFF"));
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CDialTest, DefaultsAndPastesAreWrittenButCopiesAreNot)
{
    model->defaultValue = 30;
    bind(dial, 5);
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    dial.copyParameters(out);
    // No alternative default is set yet, so this falls back on 30.
    dial.reset2AltDefaults();
    model->altDefault = 60;
    dial.reset2AltDefaults();
    dial.reset2defaults();
    QDataStream in(record);
    dial.pasteParameters(in);
    EXPECT_THAT(model->takeWrites(), ElementsAre(30, 60, 30, 5));
}

TEST_F(CDialTest, TextTablesAndTypedNumbersCountFromANegativeMinimum)
{
    model->minimum = -10;
    model->maximum = 5;
    dial.setTableId(5);
    bind(dial, 0);
    texts.clear();
    // Typed numbers and table entries count from the minimum: -10 + 12 writes 2, and the value 2
    // is shown as entry 12. Negative numbers and NaN are dropped. With table id -3 the text gives
    // the value itself, and 1e9 is held at the maximum of 5.
    dial.acceptNum(12);
    dial.acceptNum(-1);
    dial.acceptNum(qQNaN());
    dial.setUndoEnable(false);
    dial.setTableId(-3);
    dial.acceptNum(1e9);
    EXPECT_THAT(model->takeWrites(), ElementsAre(2, 5));
    EXPECT_THAT(takeTexts(), ElementsAre("5:12", "-3:5!"));
    EXPECT_EQ(model->undoSnapshots, 1);
}

TEST_F(CDialTest, BlockedSignalsAreMadeUpForOnce)
{
    bind(dial, 0);
    texts.clear();
    dial.blockSignals(true);
    receive(1);
    receive(2);
    dial.blockSignals(false);
    // The two changes made while blocked are reported later as one text with the latest value, so
    // the event loop has to run first.
    ASSERT_TRUE(texts.wait());
    model->settle();
    EXPECT_THAT(takeTexts(), ElementsAre("0:2"));
}

TEST_F(CDialTest, KeysAndWheelStep)
{
    bind(dial, 50);
    press(dial, {Qt::Key_Up, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Left,
                 Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Down});
    dial.setFocus();
    // This point is outside the 40 by 40 dial and the turn writes nothing. The next one, 250,
    // counts as two whole steps of 120. The last Key_Down, at 0, writes nothing either.
    wheel(dial, 120, {50, 50});
    wheel(dial, 250);
    EXPECT_THAT(model->takeWrites(), ElementsAre(51, 52, 62, 61, 60, 50, 0, 2));
    EXPECT_TRUE(window.hasFocus());
}

TEST_F(CDialTest, SampleTimesStepByTenthsOfASecond)
{
    model->maximum = 2'000'000;
    dial.setTableId(-7);
    bind(dial, 481'000);
    // At 48,000 samples a second a tenth is 4,800. 481,000 lies just past 100 tenths, so the step
    // goes to 101 tenths, 484,800. A page is ten tenths. Without a sampling frequency no step is
    // made.
    dial.addLine();
    dial.subtractPage();
    model->samplingFrequency = 0;
    dial.addLine();
    EXPECT_THAT(model->takeWrites(), ElementsAre(484'800, 436'800));
}

// The range of 270 matches the sweep in degrees, so one degree is one unit, and 135 points
// straight up. What counts is the angle swept since the press, not where the press was: -60 to -90
// takes 30 off. The stops lie at 135 degrees either side; past them the value stays put. On the
// way back, the 35 degrees from 138 to 103 turn 270 into 235. A jump of 150 degrees in one move is
// ignored.
TEST_F(CDialTest, ADragTurnsByTheAngleSwept)
{
    model->maximum = 270;
    const struct
    {
        const char *what;
        QList<QPoint> path;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } cases[] = {
        {"clockwise", arc(0, 40), {}, 175},
        {"anticlockwise, from ahead of the pointer", arc(-60, -90, -5), {}, 105},
        {"a click", arc(90, 90), {}, 135},
        {"across the gap", arc(0, 260), {}, 270},
        {"across the gap backwards", arc(0, -260, -5), {}, 0},
        {"back from beyond the stop", arc(0, 170) + arc(163, 103, -5), {}, 235},
        {"a jump", arc(0, 150, 150), {}, 135},
        {"with Shift", arc(0, 40), Qt::ShiftModifier, 135},
        {"with Control", arc(0, 40), Qt::ControlModifier, 135},
    };
    for (const auto &c : cases) {
        bind(dial, 135);
        const QSignalSpy released(&dial, &CDial::dialReleased);
        drag(dial, c.path, c.modifiers);
        EXPECT_EQ(api->readValue(kParameter), c.expected) << c.what;
        EXPECT_EQ(released.size(), c.modifiers ? 0 : 1) << c.what;
    }
}

TEST_F(CDialTest, AStraightDragCrossesAWideRangeIn128Pixels)
{
    CDial::setVerticalMode(true);
    // The mode is shared by all dials, so it must be reset even if the test leaves early.
    const auto restore = qScopeGuard([] { CDial::setVerticalMode(false); });
    for (const auto &[maximum, expected] : {std::pair(128, 13), {1280, 130}}) {
        model->maximum = maximum;
        bind(dial, 0);
        // Ten pixels up and three to the right count; the first move, of one pixel, does not. That
        // is 13 units at a range of 128 and 130 at 1280.
        drag(dial, {{20, 20}, {20, 19}, {20, 9}, {23, 9}});
        EXPECT_EQ(api->readValue(kParameter), expected);
    }
}

TEST_F(CDialTest, TheFrameFollowsTheValue)
{
    const struct
    {
        int value, disabledRow;
        bool inverted;
        // A disabled picture at either end is left out of the frames used for values: with row 0
        // reserved, value 0 shows row 1; with row 9 reserved, value 100 shows row 8.
        int row;
    } cases[] = {{0, -1, false, 0}, {19, -1, false, 1}, {100, -1, false, 9}, {0, -1, true, 9},
                 {0, 0, false, 1},  {100, 0, false, 9}, {100, 0, true, 1},   {100, 9, false, 8}};
    for (const auto &c : cases) {
        dial.setdisabledImageIndex(c.disabledRow);
        dial.setInverted(c.inverted);
        bind(dial, c.value);
        EXPECT_EQ(colourAt(dial), cellColour(0, c.row)) << c.value << ' ' << c.disabledRow;
    }
}

TEST_F(CDialTest, CategoriesAndDisabledLooks)
{
    dial.setCombinedImage(strip({40, 40}, 10, 3));
    dial.setnImageCategories(3);
    bind(dial, 100);
    dial.setCurrentImage(2);
    // Out of range with three categories, so category 2 stays.
    dial.setCurrentImage(3);
    EXPECT_EQ(colourAt(dial), cellColour(2, 9));

    dial.setEnabled(false);
    EXPECT_EQ(colourAt(dial), QColor(91, 91, 91));
    receive(0);
    // The grey changes with the value, so a disabled dial still follows memory.
    EXPECT_EQ(colourAt(dial), QColor(89, 89, 89));
    dial.setdisabledImageIndex(0);
    EXPECT_EQ(colourAt(dial), cellColour(2, 0));
}

TEST_F(CDialTest, NothingIsDividedByZero)
{
    model->maximum = 0;
    bind(dial, 0);
    EXPECT_EQ(colourAt(dial), cellColour(0, 0));
    drag(dial, arc(0, 40));
    dial.setTransparent(true);
    for (const char *count : {"nImageCategories", "nSubImages"}) {
        // setProperty() returns true only for a declared property, so a misspelt name would fail
        // here.
        ASSERT_TRUE(dial.setProperty(count, 0));
        EXPECT_NE(colourAt(dial), cellColour(0, 0));
    }
    EXPECT_THAT(model->writes, IsEmpty());
}

TEST_F(CDialTest, TheTipShowsTheTextWhileTheMouseIsOver)
{
    bind(dial, 7);
    dial.setNumberToolTip(true);
    // The tip is a child of the window, not of the dial. The QPointer turns null once the tip is
    // deleted.
    const QPointer tip = window.findChild<QLabel *>();
    EXPECT_TRUE(tip->isHidden());

    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&dial, &enter);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "0:7");
    dial.setNumberToolTip(false);
    EXPECT_FALSE(tip);
}

TEST_F(CDialTest, TheTipFollowsADialThatIsPlacedLater)
{
    CDial late;
    late.setNumberToolTip(true);
    late.setParent(&window);
    late.setGeometry(100, 50, 40, 40);

    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&late, &enter);
    const auto *tip = window.findChild<QLabel *>();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->isWindow());
    // The dial had no parent when the tip was switched on. The tip must end up in the window at
    // (100, 89), since the bottom of a QRect is top + height - 1.
    EXPECT_EQ(tip->pos(), late.geometry().bottomLeft());
}

TEST_F(CDialTest, AttenuatorFramesAreDenserNearUnity)
{
    dial.setRange(-960, 100);
    // The lowest 330 units share 8 frames, about 41 each; the top 100 share 6, about 17 each.
    for (const auto &[level, frame] :
         {std::pair(-960, 0), {-630, 8}, {-300, 15}, {-150, 20}, {0, 24}, {50, 27}, {100, 30}}) {
        EXPECT_EQ(dial.getAttKnobIndex(level), frame) << level;
    }
}

TEST_F(CDialTest, ALostReleaseDoesNotBringBackAnOldValue)
{
    model->maximum = 270;
    bind(dial, 10);
    QTest::mousePress(&dial, Qt::LeftButton, {}, {20, 1});
    receive(135);
    drag(dial, arc(0, 40));
    // The new drag starts from 135, the value received since the lost release; starting from the
    // old 10 would give 50.
    EXPECT_EQ(api->readValue(kParameter), 175);
}

} // namespace
