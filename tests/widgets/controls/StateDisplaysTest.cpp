/*
 * Checks two widgets that show one frame of a strip: a display that follows a parameter, and a
 * switcher that is set by the program or by clicks on its tabs. The frame is read back from the
 * painted widget, while signal spies and the list of writes show what was reported and stored.
 */
#include "tests/widgets/controls/ButtonFixture.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QSignalSpy>

namespace {

using StateDisplays = ButtonFixture;

TEST_F(StateDisplays, DisplayShowsTheFrameOfItsParameter)
{
    auto *display = new StateDisplayWidget(&window);
    display->setCombinedImage(strip(3));
    display->setnSubImages(3);
    EXPECT_EQ(shownRow(*display), 0);
    model.set(kPoint, 4);
    bind(display, kPoint);
    EXPECT_EQ(display->size(), kFrameSize);
    // The value 4 is past the three frames, so the last one is shown.
    EXPECT_EQ(shownRow(*display), 2);

    PaintCounter paints(display);
    // Neither call may repaint or write; the 3 from setValueFromData() is the only write found
    // below.
    display->setValue(4);
    display->reset2defaults();
    model.settle();
    EXPECT_EQ(paints.count, 0);

    // With boolean logic the value is compared with 3: a 3 shows row 1, a 1 shows row 0.
    display->setBooleanLogic(true);
    display->setCmpValue(3);
    display->setValueFromData(3);
    model.settle();
    EXPECT_EQ(shownRow(*display), 1);
    EXPECT_EQ(takeWrites(), QList{3});
    model.set(kPoint, 1);
    EXPECT_EQ(shownRow(*display), 0);

    // A given background shows until the value changes.
    QPixmap cover(kFrameSize);
    cover.fill(Qt::magenta);
    display->updateErasePixmap(&cover);
    EXPECT_EQ(shownColour(*display), QColor(Qt::magenta));
    display->updateErasePixmap();
    EXPECT_EQ(shownRow(*display), 0);
    display->updateErasePixmap(&cover);
    model.set(kPoint, 3);
    EXPECT_EQ(shownRow(*display), 1);
}

TEST_F(StateDisplays, DisplayReportsItsChannelWhereverAClickEnds)
{
    auto *display = bind(new StateDisplayWidget(&window), "05kInputPair/kPair");
    const QSignalSpy clicks(display, &StateDisplayWidget::clicked);
    QTest::mouseClick(display, Qt::RightButton);
    QTest::mousePress(display, Qt::LeftButton);
    // The release lies outside the widget and still counts. The 5 comes from the 05 of the
    // address.
    QTest::mouseRelease(display, Qt::LeftButton, {}, {-9, -9});
    EXPECT_EQ(clicks, QList<QVariantList>{{5}});
}

TEST_F(StateDisplays, SwitcherFollowsTheProgramAndItsTabs)
{
    CPixmapSwitcher switcher(&window);
    switcher.setnSubImages(4);
    switcher.setCombinedImage(strip(4));
    switcher.setTabbed(true);
    switcher.setTabArea({{}, kFrameSize});
    switcher.toggleVisible();
    EXPECT_EQ(switcher.size(), kFrameSize);
    const QSignalSpy indexes(&switcher, &CPixmapSwitcher::indexChanged);

    // Frame 0 is already current and frame 4 does not exist, so neither call sends a signal.
    switcher.setCurrentImage(0);
    switcher.setCurrentImage(4);
    // Row 0 is the edge of the tab area and has no effect; five rows lower the same column picks
    // frame 2.
    QTest::mouseClick(&switcher, Qt::LeftButton, {}, {12, 0});
    QTest::mouseClick(&switcher, Qt::LeftButton, {}, {12, 5});
    EXPECT_EQ(shownRow(switcher), 2);
    switcher.toggleImage();
    // The second toggle goes from the last frame, 3, back to 0.
    switcher.toggleImage();
    EXPECT_EQ(indexes, (QList<QVariantList>{{2}, {3}, {0}}));
}

} // namespace
