/*
 * Checks that a tab widget stays inside the parent it was given, can be found by name, and turns
 * its page when the bar it hands out is clicked.
 */
#include "widgets/containers/CTabWidget.h"

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

TEST(TabWidget, StaysInItsParentAndHandsOutTheBarThatTurnsItsPages)
{
    QWidget window;
    auto *tabs = new CTabWidget(&window, "tabs");
    tabs->addTab(new QWidget, "First");
    tabs->addTab(new QWidget, "Second");
    window.show();
    EXPECT_FALSE(tabs->isWindow());
    EXPECT_EQ(window.findChild<CTabWidget *>("tabs"), tabs);

    QTabBar *bar = tabs->getTabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_TRUE(tabs->widget(1)->isVisible());
}
