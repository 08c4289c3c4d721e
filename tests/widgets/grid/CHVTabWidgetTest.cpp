/*
 * Drives a tab bar with mouse clicks and direct calls, then checks the index it reports, the tab
 * it paints as open and the signals it sends. A change passes through aboutToShow, where a
 * listener may veto it or even delete the widget, before tabChanged follows. Both spies count from
 * construction, so expected totals include earlier changes in the same test.
 */
#include "widgets/containers/CHVTabWidget.h"

#include "tests/support/Printers.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CHVTabWidgetTest : public testing::Test
{
protected:
    CHVTabWidgetTest()
    {
        window.resize(700, 300);
        tabs->setGeometry(10, 20, 680, 200);
        tabs->setPalette(QPalette(Qt::gray, kPage));
        window.show();
    }

    // `x` counts from the left end of the bar.
    void click(int x) { QTest::mouseClick(tabs->childAt(x + 5, 10), Qt::LeftButton, {}, {x, 10}); }

    // The tabs that open into the page.
    QList<int> drawnAsCurrent() const
    {
        // The palette's page colour reaches row 19 only under an open tab, so one probe 15 pixels
        // into each tab is enough.
        const QImage image = tabs->grab().toImage();
        QList<int> found;
        for (int index = 0; index < 5; ++index) {
            if (image.pixelColor(index * tabs->tabWidth() + 15, 19) == kPage)
                found.append(index);
        }
        return found;
    }

    static constexpr QColor kPage{10, 90, 10};
    QWidget window;
    CHVTabWidget *tabs = new CHVTabWidget(&window);
    QSignalSpy asked{tabs, &CHVTabWidget::aboutToShow};
    QSignalSpy changed{tabs, &CHVTabWidget::tabChanged};
};

TEST_F(CHVTabWidgetTest, ClickChoosesTheTabUnderIt)
{
    // The empty title makes no tab: B follows A directly, at about 130 to 260.
    tabs->setTitleString("A;;B");
    EXPECT_EQ(tabs->tabId(), -1);
    click(129);
    EXPECT_EQ(tabs->tabId(), 0);
    click(135);
    click(259); // The current tab again.
    click(265); // There is no third.
    EXPECT_EQ(tabs->tabId(), 1);
    EXPECT_EQ(drawnAsCurrent(), QList{1});
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(CHVTabWidgetTest, VetoHoldsForOneChange)
{
    tabs->changeTab(1);
    // Connected after the first change, which would otherwise use up the single shot.
    QObject::connect(tabs, &CHVTabWidget::aboutToShow, tabs, &CHVTabWidget::cancelAboutToShow,
                     Qt::SingleShotConnection);
    click(400);
    EXPECT_EQ(tabs->tabId(), 1);
    EXPECT_EQ(drawnAsCurrent(), QList{1});
    EXPECT_EQ(changed.size(), 1);
    click(400);
    EXPECT_EQ(tabs->tabId(), 3);
}

TEST_F(CHVTabWidgetTest, IndexWithoutATabIsEmittedAndLeavesTheBar)
{
    tabs->changeTab(2);
    tabs->changeTab(9);
    EXPECT_EQ(changed.last(), QVariantList{9});
    EXPECT_EQ(tabs->tabId(), 9);
    EXPECT_EQ(drawnAsCurrent(), QList{2});
}

TEST_F(CHVTabWidgetTest, MayBeDeletedWhileItAsks)
{
    // The widget dies inside its own signal, so changeTab must not touch it or emit tabChanged
    // afterwards.
    QObject::connect(tabs, &CHVTabWidget::aboutToShow, [this] { delete tabs; });
    tabs->changeTab(1);
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(CHVTabWidgetTest, AnchorsOnceWhileTheStackAlwaysFollows)
{
    auto *stack = new QStackedWidget(tabs);
    stack->move(6, 24);
    tabs->setAnchorMarginBottom(15);
    // The height is 300 - 20 - 15 = 265. The stack keeps 10 pixels free: 680 - 6 - 10 = 664 and
    // 265 - 24 - 10 = 231.
    EXPECT_EQ(tabs->geometry(), QRect(10, 20, 680, 265));
    EXPECT_EQ(stack->geometry(), QRect(6, 24, 664, 231));

    tabs->setAnchor(true);
    window.resize(900, 500);
    tabs->setWidgetStackMarginRight(4);
    EXPECT_EQ(tabs->size(), QSize(680, 265));
    EXPECT_EQ(stack->width(), 670);

    CHVTabWidget orphan;
    const QSize size = orphan.size();
    orphan.setAnchor(true);
    EXPECT_EQ(orphan.size(), size);
}

} // namespace
