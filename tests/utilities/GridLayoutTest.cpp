/*
 * Lays out items of a fixed size and compares the place of the last one and the size of the frame
 * with numbers worked out by hand. The layout calls the factory for each number, and the factory
 * may refuse an item or shift the position it was given.
 */
#include "tests/support/Printers.h"
#include "utilities/CGridLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

/// Items of 20 by 30. The one whose number is the factory argument is left out, and the one whose
/// number is its negative is pushed 100 to the right.
struct Grid : NS_Utilities::CGridLayout
{
    using CGridLayout::CGridLayout;

    QWidget *createWidget(QWidget *frame, QPoint *position, int number, int special) override
    {
        if (number == special)
            return nullptr;
        if (number == -special)
            position->rx() += 100;
        // The position belongs to the layout, so the shift also carries the items that follow on
        // the same line.
        auto *item = new QWidget(frame);
        item->setGeometry(QRect(*position, QSize(20, 30)));
        return item;
    }
};

TEST(GridLayout, PlacesItemsAndSizesTheFrame)
{
    // Items start at (1, 2) with gaps of 2 and 4, so they are 22 apart across and 34 down. In "two
    // rows" the last is at 1 + 7 * 22 = 155 and 2 + 34 = 36, and the frame ends with it at 175 by
    // 66. Without a complete line the frame is one step of 22 wider: 45 + 20 + 22 = 87.
    const struct
    {
        const char *what;
        int count, perLine;
        bool across;
        int special;
        QPoint last;
        QSize frame;
    } cases[] = {
        {"two rows", 16, 8, true, 0, {155, 36}, {175, 66}},
        {"a short last column", 5, 3, false, 0, {23, 36}, {43, 100}},
        {"no complete line", 3, 8, true, 0, {45, 2}, {87, 32}},
        {"a gap takes no room", 4, 4, true, 2, {45, 2}, {65, 32}},
        {"a moved item moves the rest of its line", 6, 3, true, -2, {45, 36}, {165, 66}},
        {"no line length", 2, 0, true, 0, {23, 2}, {65, 32}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        QWidget window;
        auto *grid = new Grid(&window, {7, 9}, each.special, each.count, each.perLine, 2, 4,
                              each.across, {1, 2});
        QWidgetList items;
        QObject::connect(grid, &Grid::widgetCreated, [&](QWidget *item) { items << item; });

        const QWidget *frame = grid->createGroup(nullptr);
        EXPECT_EQ(frame->parentWidget(), &window);
        EXPECT_EQ(frame->geometry(), QRect(QPoint(7, 9), each.frame));
        // The signal also comes, with null, for an item that was left out.
        ASSERT_EQ(items.size(), each.count);
        EXPECT_EQ(items.last()->pos(), each.last);
    }
}

} // namespace
