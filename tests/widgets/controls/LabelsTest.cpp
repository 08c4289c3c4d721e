/*
 * Checks the text labels: what they display, when they repaint, how they edit a number and where
 * they react to the mouse. Most tests use the label of the fixture, already shown at the size of
 * one frame; the hot spot and transparent labels are made on the spot. Pictures are compared
 * through grabs, so a rule about looks is tested on the pixels and not on a getter.
 */
#include "artwork/theme/Fonts.h"
#include "tests/widgets/controls/ButtonFixture.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CTransLabel.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

class Labels : public ButtonFixture
{
protected:
    Labels()
    {
        label->resize(kFrameSize);
        label->show();
    }

    CLabelDisplay *label = new CLabelDisplay(&window);
};

TEST_F(Labels, UnitIsDroppedAndAnUnchangedTextRepaintsNothing)
{
    for (const auto &[given, shown] : {std::pair{"5", "5"}, {"dB", ""}, {"-3.0dB", "-3.0"}}) {
        label->setTextNoUnit(given);
        EXPECT_EQ(label->text(), shown);
    }
    model.settle();
    PaintCounter paints(label);
    label->setText("-3.0");
    model.settle();
    EXPECT_EQ(paints.count, 0);
    // The check for an unchanged text must compare with the cleared label, or this second "-3.0"
    // would be dropped.
    label->clear();
    label->setText("-3.0");
    EXPECT_EQ(label->text(), "-3.0");
}

TEST_F(Labels, TextIsWholeInFieldsLowerThanTheLine)
{
    label->setFont(Theme::namedFont(Theme::kDotFont1));
    for (const auto &[text, height] : {std::pair{"-138", 7}, {"Hgpy", 9}}) {
        label->setText(text);
        // The ink at height 21 is the measure of the whole text. It must not be 0, since two empty
        // pictures would agree as well; the lower field may differ by a fiftieth, so 4 in 200.
        const int whole = ink(*label, 21);
        EXPECT_GT(whole, 0);
        EXPECT_NEAR(ink(*label, height), whole, whole / 50.0) << text;
    }
}

TEST_F(Labels, NormalTextReturnsAfterTheLastAlternativeDisplay)
{
    label->setText("name");
    label->altDisplayBegin();
    label->altDisplayBegin();
    label->setText("12");
    // Two begins need two ends. The first leaves the alternative text in place, and
    // altDisplayEnd() takes effect only after a delay, so "12" is still there at once and "name"
    // comes back during the wait.
    label->handle_altDisplayEnd();
    label->altDisplayEnd();
    EXPECT_EQ(label->text(), "12");
    EXPECT_TRUE(QTest::qWaitFor([this] { return label->text() == "name"; }));

    label->handle_altDisplayEnd();
    label->altDisplayBegin();
    EXPECT_EQ(label->text(), "12") << "a surplus end is not counted";
}

TEST_F(Labels, DisabledLookDependsOnTheStrip)
{
    label->setcombinedImage(strip(3));
    label->setEnabled(false);
    // While no frame count is set, the disabled label is a plain colour; with three frames it
    // takes the last, row 2.
    EXPECT_EQ(shownColour(*label), QColor(52, 54, 63));
    label->setnSubImages(3);
    EXPECT_EQ(shownRow(*label), 2);

    const QImage blank = label->grab().toImage();
    label->setText("8");
    // A disabled label hides its text until greyOnDisable is set.
    EXPECT_TRUE(label->grab().toImage() == blank);
    label->setGreyOnDisable(true);
    EXPECT_FALSE(label->grab().toImage() == blank);
}

TEST_F(Labels, EditableLabelEmitsTheTypedNumber)
{
    struct Kilo : CLabelDisplay::CEditTextPreprocessor
    {
        void preprocess(QString &text, QString &) override { text.replace("k", "000"); }
    };
    const QSignalSpy numbers(label, &CLabelDisplay::valueChanged);
    label->setText("2kHz");
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_FALSE(label->findChild<QLineEdit *>());

    label->setEditable(true);
    label->setEditTextPreprocessor(new Kilo);
    QTest::mouseDClick(label, Qt::LeftButton);
    auto *edit = label->findChild<QLineEdit *>();
    ASSERT_TRUE(edit);
    // The preprocessor turns "2kHz" into "2000Hz"; the field then offers the number alone, with
    // one decimal.
    EXPECT_EQ(edit->text(), "2000.0");
    // The typed text replaces the old content: the result is -4.5, with nothing left of 2000.0.
    QTest::keyClicks(edit, "-4.5");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(numbers, QList<QVariantList>{{-4.5}});
    EXPECT_TRUE(label->hasFocus());
}

TEST_F(Labels, HotSpotReactsStrictlyInsideAndToItsButtons)
{
    CHotspotLabel hot(&window);
    hot.setHotSpot({2, 2, 8, 8});
    const QSignalSpy clicks(&hot, &CHotspotLabel::hotspotClicked);
    const QSignalSpy doubles(&hot, qOverload<int>(&CHotspotLabel::hotspotDoubleClicked));
    // Column 2 is the left edge of the hot spot and does not count as inside.
    QTest::mouseClick(&hot, Qt::LeftButton, {}, {2, 5});
    QTest::mouseClick(&hot, Qt::RightButton, {}, {5, 5});
    EXPECT_TRUE(clicks.isEmpty());
    hot.setHotButtons(Qt::LeftButton | Qt::RightButton);
    QTest::mouseClick(&hot, Qt::RightButton, {}, {5, 5});
    EXPECT_EQ(clicks.size(), 1);

    QTest::mouseDClick(&hot, Qt::RightButton, {}, {5, 5});
    QTest::mouseDClick(&hot, Qt::LeftButton, Qt::ShiftModifier, {5, 5});
    // One report is expected: the right double click gives none here, and Shift arrives as 0x100,
    // not as Qt's own modifier value.
    EXPECT_EQ(doubles, QList<QVariantList>{{0x100}});
}

TEST_F(Labels, TransLabelShowsItsParentsPictureWhereItLies)
{
    QWidget panel(&window);
    QPalette colours;
    colours.setBrush(QPalette::Window, strip(3));
    panel.setPalette(colours);
    panel.setAutoFillBackground(true);
    panel.resize(strip(3).size());
    const QImage bare = panel.grab().toImage();

    CTransLabel legend(&panel);
    legend.setGeometry({{0, kFrameSize.height()}, kFrameSize});
    // The legend lies on the second frame. If it drew its parent's picture from the top left
    // corner, the first frame would appear there and the images would differ.
    EXPECT_TRUE(panel.grab().toImage() == bare);
    legend.setText("8");
    EXPECT_FALSE(panel.grab().toImage() == bare);
    legend.hideLabel();
    EXPECT_TRUE(panel.grab().toImage() == bare);
}

} // namespace
