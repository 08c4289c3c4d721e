/*
 * Drives dials, faders and text fields on the console model by mouse, wheel, keys and typed
 * numbers, then compares the stored parameter, the shown text, the write count and the effect of
 * undo. A test gives its controls an address, binds them through the model and only then makes the
 * gestures that RangeTest supplies. Where a readout takes part, it shows the control's text and
 * sends typed numbers back to it.
 */
#include "tests/support/model/TestModel.h"
#include "tests/widgets/ranges/RangeTest.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CTextSlider.h"

#include <QDataStream>
#include <QLineEdit>

namespace {

class RangesOnConsoleModel : public RangeTest
{
protected:
    template<typename Control>
    void bindWithReadout(Control &control, const QString &address)
    {
        // Connected before the bind below, so that the text of the first value already reaches the
        // readout.
        QObject::connect(&control, &Control::textualValueChange, &readout, &CLabelDisplay::setText);
        QObject::connect(&readout, &CLabelDisplay::valueChanged, &control, &Control::acceptNum);
        readout.setEditable(true);
        control.setNamedAddress(address);
        control.show();
        console.bind(&control);
    }

    void type(QWidget &field, const QString &number)
    {
        QTest::mouseDClick(&field, Qt::LeftButton);
        auto *edit = field.findChild<QLineEdit *>();
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper while
        // the calling test goes on.
        ASSERT_TRUE(edit);
        QTest::keyClicks(edit, number);
        QTest::keyClick(edit, Qt::Key_Return);
        console.settle();
    }

    TestModel console;
    // Destroyed before the console and before the base class's window, so the window never deletes
    // it as a child.
    CLabelDisplay readout{&window};
};

TEST_F(RangesOnConsoleModel, ControlsOfOneParameterFollowEachOtherWithoutEcho)
{
    const QString level = "05kInputFader/kFader";
    CDial dial(&window);
    CFader fader(&window);
    CTextSlider field(&window);
    field.setUseTableId(true);
    // The FE prefix takes its channel from the bind: after binding to 5 the controls follow the
    // 05k address, after binding to 6 the 06k one.
    for (TMemProxy *control : std::initializer_list<TMemProxy *>{&dial, &fader, &field})
        control->setNamedAddress("FEkInputFader/kFader");
    console.bind(&window, 5);
    const auto shown = [&] { return QList{dial.value(), fader.value(), field.value()}; };

    console.set(level, 500);
    EXPECT_THAT(shown(), ElementsAre(500, 500, 500));
    EXPECT_EQ(console.writeCount(), 0);

    // The number is in decibels: 0 dB is stored as 823. One write is expected, so the two controls
    // that merely follow must not write it again.
    fader.acceptNum(0);
    console.settle();
    EXPECT_THAT(shown(), ElementsAre(823, 823, 823));
    EXPECT_TRUE(field.valueText().contains("0.00"));
    EXPECT_EQ(console.writeCount(), 1);

    console.set("06kInputFader/kFader", 0);
    console.bind(&window, 6);
    console.set(level, 1);
    EXPECT_THAT(shown(), ElementsAre(0, 0, 0));
    EXPECT_EQ(console.writeCount(), 1);
}

TEST_F(RangesOnConsoleModel, AWholeDragIsOneUndoStep)
{
    const QString time = "00kInputFadeTime/kFadeTime";
    CTextSlider field(&window);
    field.setNamedAddress(time);
    console.bind(&window);
    EXPECT_EQ(field.valueText(), "0.0");

    // Eight pixels upwards in two moves raise the raw value from 0 to 40, and a single undo must
    // take back both.
    drag(field, {{5, 10}, {5, 6}, {5, 2}});
    console.settle();
    EXPECT_EQ(console.get(time), 40);
    console.undo();
    EXPECT_EQ(field.valueText(), "0.0");
}

TEST_F(RangesOnConsoleModel, ADialWithANegativeMinimumIsTurnedResetAndPasted)
{
    const QString level = "00kSetupOutPortAttLevel/kOutPortLevel";
    CDial dial(&window);
    dial.resize(40, 40);
    console.set(level, -9);
    bindWithReadout(dial, level);
    EXPECT_EQ(readout.text(), "-9");
    EXPECT_EQ(console.writeCount(), 0);

    // The centre is (20, 20), so the path goes from due left to straight up, a quarter turn. That
    // third of the arc adds 3 to -9.
    drag(dial, {{0, 20}, {6, 6}, {20, 0}});
    console.settle();
    EXPECT_EQ(console.get(level), -6) << "a third of the arc";
    console.undo();
    EXPECT_EQ(dial.value(), -9);

    // 240 is two wheel notches; with the two keys that makes four steps, from -9 to -5.
    wheel(dial, 240);
    press(dial, {Qt::Key_Up, Qt::Key_Right});
    console.settle();
    EXPECT_EQ(console.get(level), -5);
    EXPECT_EQ(readout.text(), "-5");

    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    dial.copyParameters(out);
    dial.reset2AltDefaults();
    EXPECT_EQ(console.get(level), 0);
    QDataStream in(record);
    dial.pasteParameters(in);
    EXPECT_EQ(console.get(level), -5);
}

TEST_F(RangesOnConsoleModel, AFaderIsDraggedTypedAndUndone)
{
    const QString level = "00kInputFader/kFader";
    CFader fader(&window);
    fader.setThumbImage(strip({20, 20}, 1));
    fader.setFlipValues(true);
    fader.resize(20, 120);
    console.set(level, 0);
    bindWithReadout(fader, level);
    EXPECT_EQ(readout.text(), console->valueText(0, fader.tableId(), 0)) << "and not 0 dB";

    drag(fader, {{10, 50}});
    EXPECT_EQ(console.get(level), 0) << "a click on the track";
    // At value 0 the thumb covers 100 to 120, so the press at 110 grabs it. The last point lies
    // above the widget, and the value stops at 1023.
    drag(fader, {{10, 110}, {10, 60}, {10, -40}});
    console.settle();
    EXPECT_EQ(console.get(level), 1023);

    type(readout, "-10");
    EXPECT_EQ(readout.text().trimmed(), "-10.00");
    console.undo();
    EXPECT_EQ(fader.value(), 1023);
    console.undo();
    // The second undo reverts the drag to value 0, where the 20 pixel thumb rests at the bottom of
    // the 120 pixel fader.
    EXPECT_EQ(fader.sliderRect().top(), 100);
    fader.reset2defaults();
    EXPECT_EQ(console.get(level), 823);
}

TEST_F(RangesOnConsoleModel, ANumberFieldIsTypedIntoAndStepped)
{
    const QString time = "00kInputFadeTime/kFadeTime";
    CTextSlider field(&window);
    field.setEditable(true);
    field.setNamedAddress(time);
    console.bind(&window);

    type(field, "2.5");
    // Typing 2.5 stores 25; one notch and one key add a step each, giving 27, shown as 2.7.
    wheel(field, 120);
    press(field, {Qt::Key_Up});
    EXPECT_EQ(console.get(time), 27);
    EXPECT_EQ(field.valueText(), "2.7");
    type(field, "-");
    EXPECT_EQ(console.get(time), 27);
    field.acceptNum(9999);
    EXPECT_EQ(console.get(time), console->readMaximum(field.address()));
}

} // namespace
