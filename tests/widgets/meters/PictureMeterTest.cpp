/*
 * Feeds levels to two picture meters and reads back which cell of a combined image they paint. The
 * cells are coloured by column and row, so one pixel identifies the picture. Levels arrive either
 * straight through process() or by way of a model that also supplies the online state and the
 * on/off switch.
 */
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "tests/widgets/meters/MeterTestSupport.h"
#include "widgets/meters/CPixmapMeter.h"
#include "widgets/meters/CThresholdMeter.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kStream = u"02kMeterInputRaw/kMeterInPreFader"_s;
constexpr QSize kCell{6, 4};
constexpr int kTableId = 1120;

/// Each cell's colour gives its column and row.
QPixmap cells(int columns, int rows)
{
    QPixmap pixmap(kCell.width() * columns, kCell.height() * rows);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    for (int i = 0; i < columns * rows; ++i) {
        const QPoint cell(i % columns, i / columns);
        painter.fillRect(QRect({cell.x() * kCell.width(), cell.y() * kCell.height()}, kCell),
                         QColor(cell.x(), cell.y(), 0));
    }
    return pixmap;
}

// Paints the meter into a pixmap and decodes its top left pixel: red is the column, green the row.
// Cell (0, 0) is black, the same as an unpainted black background.
QPoint shownCell(QWidget &meter)
{
    const QColor colour = meter.grab().toImage().pixelColor(0, 0);
    return {colour.red(), colour.green()};
}

TEST(PixmapMeter, TheBoundsPickTheSubImageAndTheOwnerTheCategory)
{
    CPixmapMeter meter;
    meter.setCombinedImage(cells(2, 4));
    // Bounds are read as hexadecimal and the empty entry is dropped, leaving 0x10, 0x200 and
    // 0x1000. A level equal to a bound belongs to the picture above it: 0x1ff shows row 1, 0x200
    // row 2.
    meter.setBoundList(u"10;;200;1000"_s);
    meter.setnSubImages(4);
    meter.setnImageCategories(2);
    EXPECT_EQ(meter.size(), kCell);
    // With two categories 2 and -1 are out of range, so category 1 stays.
    for (const int category : {1, 2, -1})
        meter.setCurrentImage(category);

    const int cases[][2] = {{0xf, 0}, {0x10, 1}, {0x1ff, 1}, {0x200, 2}, {0x3fff, 3}};
    for (const auto &[level, row] : cases) {
        send(meter, level);
        EXPECT_EQ(shownCell(meter), QPoint(1, row)) << level;
    }

    meter.setCombinedImage(cells(4, 2));
    meter.setSubDirection(CPixmapMeter::RowImages);
    EXPECT_EQ(meter.size(), kCell);
    // The last level, 0x3fff, still selects sub-image 3, now counted along the row, while category
    // 1 picks the lower row.
    EXPECT_EQ(shownCell(meter), QPoint(3, 1));

    meter.setnSubImages(0);
    EXPECT_EQ(meter.nSubImages(), 1);
    EXPECT_EQ(meter.displayedIndex(), 0);
}

TEST(PixmapMeter, SearchesOnlyAsMuchOfTheModelsTableAsItHasPictures)
{
    TestModel model;
    model.setOnline(true);
    CPixmapMeter meter;
    meter.setCombinedImage(cells(1, 5));
    meter.setnSubImages(5);
    meter.setMeterTableId(kTableId);
    meter.setNamedAddress(kStream);
    model.bind(&meter);

    model.feedMeter(kStream, Console::meterTable(kTableId)[1]);
    // The second bound is reached, so two bounds are passed and picture 2 shows. Five pictures can
    // use four bounds, which is why the highest level ends at picture 4.
    EXPECT_EQ(shownCell(meter), QPoint(0, 2));
    model.feedMeter(kStream, Console::kOver);
    EXPECT_EQ(shownCell(meter), QPoint(0, 4));
    model.setOnline(false);
    EXPECT_EQ(shownCell(meter), QPoint(0, 0));
}

struct ThresholdMeter : testing::Test
{
    void open(int subImages)
    {
        model.setOnline(true);
        model.set(state, 1);
        meter.setCombinedImage(cells(1, subImages));
        meter.setnSubImages(subImages);
        meter.adjustParams();
        meter.setNamedAddress(kStream);
        // The FE prefix has to resolve to the 02 under which the model holds the switch.
        meter.setStateNamedAddress(u"FEkMuteSafeInput/kMuteSafeOn"_s);
        model.bind(&meter);
    }

    int lookAt(int level)
    {
        model.feedMeter(kStream, level);
        return shownCell(meter).y();
    }

    const QString state = u"02kMuteSafeInput/kMuteSafeOn"_s;
    TestModel model;
    CThresholdMeter meter;
};

// Image 0 stands for offline or switched off, 1 for below the threshold and 2 for at or above it.
TEST_F(ThresholdMeter, ComparesWithItsLevelWhileOnlineAndSwitchedOn)
{
    meter.setThresholdLevel(3000);
    open(3);
    EXPECT_EQ(meter.size(), kCell);
    EXPECT_EQ(lookAt(2999), 1);
    EXPECT_EQ(lookAt(3000), 2);

    model.set(state, 0);
    EXPECT_EQ(meter.currentImage(), 0);
    model.set(state, 1);
    // No new reading is fed here: the meter goes back to the level it last received.
    EXPECT_EQ(meter.currentImage(), 2);

    model.bind(&meter);
    EXPECT_EQ(meter.children().size(), 1) << "binding again replaces the notifier";
    EXPECT_EQ(lookAt(3000), 2);
    model.setOnline(false);
    EXPECT_EQ(lookAt(3000), 0);
}

TEST_F(ThresholdMeter, WithATableAHigherLevelShowsALowerImage)
{
    const std::span<const quint16> table = Console::meterTable(kTableId);
    const int bands = static_cast<int>(table.size());
    meter.setMeterThresholdTableId(kTableId);
    open(bands);
    EXPECT_EQ(lookAt(0), bands - 1);
    EXPECT_EQ(lookAt(table[1] - 1), bands - 1);
    // The order is reversed: with five bands, a level of table[1] would show image 3, and anything
    // lower image 4.
    EXPECT_EQ(lookAt(table[1]), bands - 2);
    EXPECT_EQ(lookAt(table.back()), 0);
}

TEST_F(ThresholdMeter, IgnoresImagesThatItDoesNotHave)
{
    open(2);
    meter.setThresholdLevel(3000);
    EXPECT_EQ(lookAt(0), 1);
    // Level 3000 asks for image 2, but the images end at 1, so the picture stays as it was.
    EXPECT_EQ(lookAt(3000), 1);

    meter.setnSubImages(0);
    meter.adjustParams();
    EXPECT_EQ(meter.grab().size(), kCell);
}

} // namespace
