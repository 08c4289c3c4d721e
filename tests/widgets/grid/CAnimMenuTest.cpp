/*
 * Steps a sliding menu by hand and tells its state from the colour of its pixels: red for closed,
 * green for moving, blue for open. Calling the animation step directly makes the position exact,
 * as the event loop does not run between steps. A signal spy records the changes announced.
 */
#include "widgets/containers/CAnimMenu.h"

#include "tests/support/Printers.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CAnimMenuTest : public testing::Test
{
protected:
    CAnimMenuTest()
    {
        menu.setCloseImage(image(Qt::red));
        menu.setMoveImage(image(Qt::green));
        menu.setOpenImage(image(Qt::blue));
    }

    static QPixmap image(QColor color)
    {
        QPixmap pixmap(20, 100);
        pixmap.fill(color);
        return pixmap;
    }

    void tick(int times)
    {
        // The count must not be negative, or the loop would not stop at zero.
        while (times--)
            QMetaObject::invokeMethod(&menu, "animProc");
    }

    QColor colorAt(int y) { return menu.grab().toImage().pixelColor(5, y); }

    CAnimMenu menu;
    // Declared after the menu, which has to exist when the spy connects to it.
    QSignalSpy shown{&menu, &CAnimMenu::showMenu};
};

TEST_F(CAnimMenuTest, SlidesOpenAndClosed)
{
    menu.setMoveImage({});
    EXPECT_EQ(menu.size(), QSize(20, 100));
    menu.setMoveImage(image(Qt::green));

    menu.startAnimation();
    tick(10);
    // Ten steps uncover 20 rows, 0 to 19, so a step is 2 pixels.
    EXPECT_EQ(colorAt(19), QColor(Qt::green));
    EXPECT_EQ(colorAt(20), QColor(Qt::red));
    menu.startAnimation(); // Does not turn it round.
    // Fifty steps cover all 100 rows, but it takes one more to end the slide and report it open.
    tick(40);
    EXPECT_FALSE(menu.getOpen());
    tick(1);
    EXPECT_TRUE(menu.getOpen());
    EXPECT_EQ(colorAt(50), QColor(Qt::blue));

    menu.startAnimation();
    tick(49);
    EXPECT_FALSE(menu.getClosed());
    // The last steps are left to the menu's own timer, which runs while qWaitFor processes events.
    EXPECT_TRUE(QTest::qWaitFor([this] { return menu.getClosed(); }));
    EXPECT_EQ(QList<QVariantList>(shown), (QList<QVariantList>{{true}, {false}}));
}

TEST_F(CAnimMenuTest, JumpEndsTheSlide)
{
    menu.startAnimation();
    tick(3);
    menu.setOpen(true);
    tick(60);
    EXPECT_EQ(colorAt(50), QColor(Qt::blue));
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
