/*
 * Operates a pull-down menu with mouse events and its own slots, then compares entries, written
 * values and the visible frame with the bound parameter. The tests fill the list, bind the button,
 * act, and last take the writes gathered so far. The QMenu is found among the button's children,
 * so both live as long as the fixture's window.
 */
#include "widgets/controls/CPullDownMenu.h"
#include "tests/widgets/controls/ButtonFixture.h"

#include <QMenu>
#include <QSignalSpy>

namespace {

class PullDownMenu : public ButtonFixture
{
protected:
    // The press alone must open the menu. A failed ASSERT leaves choose() but not the test that
    // called it.
    void choose(int row)
    {
        QTest::mousePress(pullDown, Qt::LeftButton);
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions()[row]).center());
    }

    /// The checked entry has a star.
    QString entries() const
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text() + (action->isChecked() ? "*" : "");
        return texts.join(' ');
    }

    CPullDownMenu *pullDown = new CPullDownMenu(&window);
    QMenu *menu = pullDown->findChild<QMenu *>();
};

TEST_F(PullDownMenu, ShowsMemoryAndWritesOnlyAnotherItem)
{
    pullDown->setMenuItemList("Off;L&R");
    model.set(kLevel, kLevelMinimum + 1);
    bind(pullDown, kLevel);
    const QSignalSpy values(pullDown, &CPullDownMenu::valueChanged);
    // Row 1 is already checked, so choosing it writes nothing. Five above the minimum lies past
    // the two items and leaves the last one checked.
    choose(1);
    model.set(kLevel, kLevelMinimum + 5);
    EXPECT_EQ(entries(), "Off L&&R*");

    choose(0);
    EXPECT_EQ(entries(), "Off* L&&R");
    EXPECT_EQ(takeWrites(), QList{kLevelMinimum});
    EXPECT_EQ(values, QList<QVariantList>{{0}});
}

TEST_F(PullDownMenu, SortedItemsKeepTheValuesOfTheirPlacesInTheList)
{
    pullDown->setSorted(true);
    pullDown->setMenuItemList("33;none;10;2");
    bind(pullDown, kPoint);
    EXPECT_EQ(entries(), "2 10 33* none");
    // Row 1 shows 10, which has place 2 in the given list, hence the 2. The click on "none" adds
    // no write.
    choose(1);
    choose(3);
    EXPECT_EQ(takeWrites(), QList{2});
    model.set(kPoint, 3);
    EXPECT_EQ(entries(), "2* 10 33 none");
}

TEST_F(PullDownMenu, SettingTheListNeverWrites)
{
    pullDown->setMenuItemList("A;B;C");
    model.set(kPoint, 2);
    bind(pullDown, kPoint);
    pullDown->setMenuItemList("D;E;F");
    EXPECT_EQ(entries(), "D E F*");
    pullDown->setNamedAddress(kPoint);
    pullDown->setMenuItemList("G;H;I");
    EXPECT_TRUE(takeWrites().isEmpty());
}

TEST_F(PullDownMenu, StepsThroughTheFramesOfItsStrip)
{
    pullDown->setCombinedImage(strip(3));
    pullDown->setnSubImages(3);
    pullDown->setMenuItemList("A;B;C");
    bind(pullDown, kPoint);
    // The step down from 0 writes nothing and the third step up stops at 2. toggleImage() wraps
    // from 2 to 0.
    pullDown->decMenu();
    for (int i = 0; i < 3; ++i)
        pullDown->incMenu();
    EXPECT_EQ(pullDown->size(), kFrameSize);
    EXPECT_EQ(shownRow(*pullDown), 2);
    pullDown->toggleImage();
    pullDown->indexChanged(1);
    pullDown->reset2defaults();
    EXPECT_EQ(takeWrites(), (QList{1, 2, 0, 1, 0}));
}

} // namespace
