/*
 * Tests the grid's layout without a model: pixel sizes, size lists, cursor movement and shaded
 * blocks. Positions are read through index2PixelRect and shading through the pixels of a grabbed
 * image. HorCount is the number of rows and VerCount the number of columns, so the first changes
 * the height and the second the width.
 */
#include "tests/support/Printers.h"
#include "widgets/grid/CGrid.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QRect rectOf(const CGrid &grid, int column, int row)
{
    QRect rect;
    grid.index2PixelRect({column, row}, rect);
    return rect;
}

TEST(CGridGeometryTest, DefaultStyleFollowsTheCounts)
{
    CGrid grid;
    EXPECT_EQ(grid.size(), QSize(230, 238));
    grid.setHorCount(8);
    grid.setVerCount(64);
    // Rows stand 15 pixels apart with nothing after the last: 8 * 15 - 2 = 118, and row 2 starts
    // at 30.
    EXPECT_EQ(grid.size(), QSize(926, 118));
    EXPECT_EQ(rectOf(grid, 3, 2), QRect(43, 30, 14, 14));
    grid.setVerCount(0);
    EXPECT_EQ(grid.size(), QSize(0, 118));
}

TEST(CGridGeometryTest, SizeListsFallBackToTheDefault)
{
    const struct
    {
        const char *list;
        QList<int> widths;
    } cases[] = {
        {"20,,60", {20, 13, 13, 13}},
        {"1,51,abc,", {13, 13, 13, 13}},
        {"8x , 2,50,-4,30", {8, 2, 50, 13}},
        {"99999999999999999999,4,", {13, 4, 13, 13}},
    };
    CGrid grid;
    grid.setVerCount(4);
    for (const auto &[list, widths] : cases) {
        grid.setCellWidths(list);
        // The rectangle is one pixel wider than the cell.
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(rectOf(grid, column, 0).width() - 1, widths[column]) << list;
    }
}

TEST(CGridGeometryTest, CustomSizesSurviveANewCount)
{
    CGrid grid;
    grid.setHorCount(4);
    grid.setGridHeights("2,2,2,4,");
    grid.setCellHeights("10");
    grid.setHorCount(6);
    // Each term is a cell plus the line below it: 10 + 2, 13 + 2, 13 + 2, 13 + 4, 13 + 1 and a
    // last 13 with no line. The cells and lines that the lists do not name take 13 and 1.
    EXPECT_EQ(grid.height(), 12 + 15 + 15 + 17 + 14 + 13);
}

TEST(CGridGeometryTest, CursorStaysOnTheCells)
{
    CGrid grid;
    grid.show();
    QSignalSpy moved(&grid, &CGrid::cursorMoved);
    QSignalSpy movedByKey(&grid, &CGrid::kbCursorMoved);
    const auto moveTo = [&grid](QPointF pixel) {
        QMouseEvent event(QEvent::MouseMove, pixel, pixel, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&grid, &event);
    };

    QTest::keyClick(&grid, Qt::Key_Left);
    moveTo({13, 12}); // A line belongs to the cell after it.
    moveTo({20, 5});
    moveTo({229, 237});
    moveTo({230, 100});
    moveTo({100, 400});
    QTest::keyClick(&grid, Qt::Key_Down);
    grid.setHorCount(4);
    QTest::keyClick(&grid, Qt::Key_Up);

    using Calls = QList<QVariantList>;
    // A key press is announced even when the cursor cannot move, but a mouse move only when it
    // reaches another cell, so (20, 5) adds nothing after (13, 12). Points outside the cells are
    // ignored. With four rows left the cursor drops from row 15 to 3, and Up takes it to 2.
    EXPECT_EQ(Calls(moved), (Calls{{0, 0}, {1, 0}, {15, 15}, {15, 15}, {15, 2}}));
    EXPECT_EQ(Calls(movedByKey), (Calls{{0, 0}, {15, 15}, {15, 2}}));
}

TEST(CGridGeometryTest, ShadesTheBlocksThatItCanRead)
{
    CGrid grid;
    grid.setHorCount(3);
    grid.setVerCount(4);
    const auto shaded = [&grid] {
        const QImage image = grid.grab().toImage();
        QString cells;
        for (int i = 0; i < 12; ++i) {
            const QColor color = image.pixelColor(rectOf(grid, i % 4, i / 4).topLeft());
            // Cells are written row by row, with a space before each row but the first.
            cells += QString(i % 4 || !i ? "" : " ") + (color == QColor(200, 200, 200) ? '#' : '.');
        }
        return cells;
    };

    // A block is column, row, width and height. Those with three numbers, a stray prefix or a zero
    // size are skipped, and (9,9,1,1) lies outside the grid.
    grid.setDisabledRects("(0, 0, 1, 1) ; (1,1,1);x(1,1,1,1);(1,1,0,1);(9,9,1,1);");
    // The second call adds to the first. The oversized block is clipped to columns 2 and 3 of rows
    // 1 and 2.
    grid.setDisabledRects("(2,1,88,99999999999)");
    grid.setMaskedRects("(0,2,1,1)");
    EXPECT_EQ(shaded(), "#... ..## #.##");
    grid.clearMaskedRects(true);
    EXPECT_EQ(shaded(), "#... ..## ..##");
}

} // namespace
