/*
 * Tests the patch grid against a model: clicks, keys and bulk calls change parameters, and the
 * tests check the stored values, the signals and the pixels. In a group grid each column is a
 * channel whose parameter holds one bit per row. In a patch grid each row is a channel whose
 * parameter holds a single choice. A change is offered through aboutToChangeValue before it is
 * written, where a receiver can stop it, and patchUpdated follows once it is done. The helpers
 * bind the grid only after its mode, counts and address are set.
 */
#include "widgets/grid/CGrid.h"

#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Calls = QList<QVariantList>;

constexpr char kInputMutes[] = "FEkInputMute/kMuteAssign";
constexpr char kOutputMutes[] =
    "FEkMixGroup/kMuteAssign;08FEkMatrixGroup/kMuteAssign;04FEkStereoGroup/kMuteAssign";
constexpr char kInputPatch[] = "FEkPatchInInput/kPatchIn";

class WatchedGrid : public CGrid
{
public:
    using CGrid::CGrid;
    // Grows with each paint event until a test empties it.
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        CGrid::paintEvent(event);
    }
};

class CGridTest : public testing::Test
{
protected:
    // One column a channel, one row a group.
    void makeGroupGrid(const char *name = kInputMutes, int channels = 16)
    {
        make(name, 8, channels);
    }

    // One row a channel, one column a choice.
    void makePatchGrid(int rows, int columns)
    {
        grid->setOrientation(CGrid::ChannelsDown);
        grid->setValueAsBitMask(false);
        make(kInputPatch, rows, columns);
    }

    void make(const char *name, int rows, int columns)
    {
        QPixmap ball(13, 13);
        // The green rim and blue middle let showsBall recognise the ball by its centre pixel. The
        // painter is a temporary, so it has finished with the pixmap before the grid receives it.
        ball.fill(Qt::green);
        QPainter(&ball).fillRect(2, 2, 9, 9, Qt::blue);
        grid->setBallImg(ball);
        grid->setHorCount(rows);
        grid->setVerCount(columns);
        grid->setNamedAddress(name);
        window.resize(grid->size());
        window.show();
        model.bind(grid);
    }

    QRect inside(int column, int row) const
    {
        QRect rect;
        grid->index2PixelRect({column, row}, rect);
        // Takes off the extra pixel that index2PixelRect includes, leaving the cell itself.
        return rect.adjusted(0, 0, -1, -1);
    }

    void click(int column, int row)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, inside(column, row).center());
        model.settle();
    }

    bool showsBall(int column, int row) const
    {
        return grid->grab(inside(column, row)).toImage().pixelColor(6, 6) == Qt::blue;
    }

    TestModel model;
    QWidget window;
    // The window owns the grid as its child. A test may still delete it, since a deleted child
    // leaves its parent's list.
    WatchedGrid *grid = new WatchedGrid(&window);
    QSignalSpy updated{grid, &CGrid::patchUpdated};
    QSignalSpy offered{grid, &CGrid::aboutToChangeValue};
};

TEST_F(CGridTest, ClickAndKeysToggleOneBitAndCanBeUndone)
{
    makeGroupGrid();
    // 0x81 has bits 0 and 7 set. Row 2 adds bit 2 to make 0x85, and row 7 then clears bit 7.
    model.set("05kInputMute/kMuteAssign", 0x81);
    click(5, 2);
    EXPECT_EQ(model.get("05kInputMute/kMuteAssign"), 0x85);
    EXPECT_TRUE(showsBall(5, 2));
    EXPECT_FALSE(showsBall(5, 3));
    EXPECT_EQ(offered.first().mid(1), (QVariantList{5, 2, 0x85}));
    click(5, 7);
    // This signal gives the row before the column, while the offer above gives the channel first.
    // mid(1) skips the offer's first argument.
    EXPECT_EQ(Calls(updated), (Calls{{2, 5, true}, {7, 5, false}}));
    model.undo();
    EXPECT_EQ(model.get("05kInputMute/kMuteAssign"), 0x85);

    for (const Qt::Key key :
         {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Enter})
        QTest::keyClick(grid, key);
    // The clicks in column 5 have not moved the keyboard cursor, so the keys toggle rows 0 to 2 of
    // column 0.
    EXPECT_EQ(model.get("00kInputMute/kMuteAssign"), 0x07);
}

TEST_F(CGridTest, OnlyALeftClickWithinOneCellWrites)
{
    makeGroupGrid();
    // Larger than the cells, which end at 230 by 118, so that the presses at x = 300 and y = 200
    // land on the grid but on no cell.
    grid->resize(400, 300);
    const auto drag = [this](QPoint from, QPoint to) {
        QTest::mousePress(grid, Qt::LeftButton, {}, from);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
    };
    drag({5, 5}, {20, 5});
    drag({5, 5}, {-20, 5});
    drag({300, 5}, {300, 5});
    drag({5, 200}, {5, 200});
    QTest::mouseClick(grid, Qt::RightButton, {}, {5, 5});
    grid->setHorCount(0);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(model.writeCount(), 0);
    EXPECT_TRUE(offered.isEmpty());
}

TEST_F(CGridTest, CompositeAddressSpreadsOverTheColumns)
{
    makeGroupGrid(kOutputMutes, 34);
    // The hexadecimal prefix is the channel within its element. Column 23 is mix 17, numbering
    // restarts at column 24 for the matrices, and the stereo columns advance by two.
    const std::pair<int, const char *> columns[] = {
        {23, "17kMixGroup/kMuteAssign"},    {24, "00kMatrixGroup/kMuteAssign"},
        {30, "06kMatrixGroup/kMuteAssign"}, {32, "00kStereoGroup/kMuteAssign"},
        {33, "02kStereoGroup/kMuteAssign"},
    };
    for (const auto &[column, name] : columns) {
        click(column, 1);
        EXPECT_EQ(model.get(name), 2) << name;
    }

    grid->setVerCount(38);
    // No part of the address reaches column 37, so the click writes nothing and the value reads
    // -1, as it does past the last column.
    click(37, 1);
    EXPECT_EQ(model.writeCount(), 5);
    EXPECT_EQ(grid->getValue(37), -1);
    EXPECT_EQ(grid->getValue(38), -1);
}

TEST_F(CGridTest, BitOrdersAccumulateAndTheFirstMatchWins)
{
    makeGroupGrid();
    grid->setBitOrder(" 0, 3 : 3,2,99 ; broken; 4:1;");
    grid->setBitOrder("2,5:7");
    const struct
    {
        // Without an order the bit is field + start - 1, so field 1 with start 3 is bit 3, or
        // 0x08. Channel 1 falls back to this because 99 is no usable bit. Channel 3 is in both
        // ranges and takes the earlier one, and channel 4 gets bit 7 because the entry 4:1 is
        // skipped.
        int channel, field, start, value;
    } cases[] = {{0, 0, 1, 0x08}, {1, 2, 1, 0x04}, {3, 0, 1, 0x08},
                 {4, 0, 1, 0x80}, {6, 0, 1, 0x01}, {7, 1, 3, 0x08}};
    for (const auto &[channel, field, start, value] : cases) {
        grid->setGroupIndexStart(start);
        click(channel, field);
        EXPECT_EQ(grid->getValue(channel), value) << channel;
    }

    // Bit 31, which the model refuses: the change is not announced as done.
    updated.clear();
    grid->setGroupIndexStart(0);
    click(8, 0);
    EXPECT_EQ(uint(model.writes().back().value), 0x80000000U);
    EXPECT_TRUE(updated.isEmpty());
}

TEST_F(CGridTest, AllFieldExcludesTheOthers)
{
    makeGroupGrid();
    grid->setAllFieldIndex(7);
    model.set("00kInputMute/kMuteAssign", 0x0F);
    // Field 7 replaces 0x0F with 0x80 alone, a second click clears it, and choosing field 2 drops
    // field 7 again.
    for (const auto &[field, value] : {std::pair{7, 0x80}, {7, 0}, {7, 0x80}, {2, 0x04}}) {
        click(0, field);
        EXPECT_EQ(grid->getValue(0), value);
    }
}

TEST_F(CGridTest, ValueModeStoresTheMappedField)
{
    makePatchGrid(4, 146);
    grid->removeFieldRange(136, 147);
    grid->setRemapParams(4, 20, 1, false);
    grid->setRemapParams(5, 9, 2, true);
    // The stored value is normally the field plus one, which leaves 0 for nothing chosen. With 136
    // to 147 removed, column 136 is field 148 and stores 149. The second remap takes over from the
    // first, so column 4 still stores 5.
    for (const auto &[column, value] : {std::pair{4, 5}, {6, 11}, {135, 136}, {136, 149}}) {
        click(column, 2);
        EXPECT_EQ(model.get("02kPatchInInput/kPatchIn"), value);
        EXPECT_TRUE(showsBall(column, 2));
    }
    EXPECT_EQ(offered.last().mid(1), (QVariantList{2, 148, 149}));
    EXPECT_EQ(updated.last(), (QVariantList{2, 136, false}));
    click(136, 2);
    EXPECT_EQ(model.get("02kPatchInInput/kPatchIn"), 0);
}

TEST_F(CGridTest, AppendedAddressesStoreTheChannel)
{
    makePatchGrid(43, 3);
    const TSingleBaseAddress port = model.address("00kPatchOutSlotOutSrc/kSlotOut1");
    for (const short channel : {0, 1})
        grid->appendAddress(port.element, port.index, channel, 1, 152);
    grid->setAltChannelThreshold(36);
    grid->swapChannels(39, 192, 40, 191);

    // Row 3 stores 4, but from row 36 on 152 is added instead of 1, giving 188. Rows 39 and 40
    // would give 191 and 192 and have these swapped.
    for (const auto &[row, value] : {std::pair{3, 4}, {36, 188}, {40, 191}, {39, 192}}) {
        click(1, row);
        EXPECT_EQ(model.get("01kPatchOutSlotOutSrc/kSlotOut1"), value);
        EXPECT_TRUE(showsBall(1, row));
    }
    EXPECT_FALSE(showsBall(1, 40));
    EXPECT_EQ(grid->getValue(1), 190);
    click(1, 39);
    EXPECT_EQ(model.get("01kPatchOutSlotOutSrc/kSlotOut1"), 0);

    model.clearWrites();
    // Only columns 0 and 1 were given an address.
    click(2, 0);
    EXPECT_EQ(model.writeCount(), 0);
    EXPECT_EQ(grid->getValue(2), -1);

    grid->painted = {};
    model.set(port, 8);
    // Value 8 belongs to row 7, and no other cell may be repainted.
    EXPECT_EQ(grid->painted, QRegion(inside(0, 7)));
}

TEST_F(CGridTest, MultiModeHasAParameterForEachField)
{
    grid->setMultiMode(true);
    make("FEkPatchOutSlotOutSrc/kSlotOut1", 4, 4);
    model.set("02kPatchOutSlotOutSrc/kSlotOut1", 1);
    click(2, 2);
    QList<int> written;
    for (const TParamInfo &write : model.writes())
        written.append(write.value);
    // One click writes all four parameters of the channel: field 0 keeps its 1 and field 2 gains
    // one.
    EXPECT_EQ(written, (QList{1, 0, 1, 0}));

    TParamInfo info;
    EXPECT_TRUE(grid->valueAt(2, 2, &info));
    EXPECT_EQ(info.key(), model.address("02kPatchOutSlotOutSrc/kSlotOut3").key());
    grid->setHorCount(40);
    // Field 32 has no value even though the grid now has 40 rows.
    EXPECT_FALSE(grid->valueAt(32, 2));
}

TEST_F(CGridTest, BufferHoldsChangesBackUntilItIsFlushed)
{
    struct KeepsGroupEight : CGrid::PreprocessSetBitParam
    {
        int preprocess(short, short, short, int, int proposed) override { return proposed | 0x80; }
    };
    grid->setUseParamBuffer(true);
    grid->setPreprocessSetBitParam(new KeepsGroupEight);
    makeGroupGrid(kInputMutes, 3);
    click(2, 0);
    click(0, 1);
    // The ball follows the buffered value although the model has received nothing yet.
    EXPECT_TRUE(showsBall(2, 0));
    EXPECT_EQ(model.writeCount(), 0);

    grid->flushParamBuffer();
    QList<std::pair<int, int>> written;
    for (const TParamInfo &write : model.writes())
        written.append({write.channel, write.value});
    // The flush covers each channel in order, including channel 1, which was never clicked and so
    // did not pass through preprocess. A second flush has nothing left to write.
    EXPECT_EQ(written, (QList<std::pair<int, int>>{{0, 0x82}, {1, 0}, {2, 0x81}}));
    grid->flushParamBuffer();
    EXPECT_EQ(model.writeCount(), 3);
}

TEST_F(CGridTest, VetoStopsOneChange)
{
    makeGroupGrid();
    QObject::connect(
        grid, &CGrid::aboutToChangeValue, grid, [this] { grid->setChangeOperationCancelled(true); },
        Qt::SingleShotConnection);
    click(1, 1);
    EXPECT_EQ(model.writeCount(), 0);
    EXPECT_TRUE(updated.isEmpty());
    click(1, 1);
    EXPECT_EQ(grid->getValue(1), 2);
}

TEST_F(CGridTest, WritesNothingOnceDeletedByAReceiver)
{
    makeGroupGrid();
    model.set("01kInputMute/kMuteAssign", 1);
    model.set("02kInputMute/kMuteAssign", 1);
    // Two channels have the bit, so the grid is deleted on the first offer with work still to do.
    // It must notice this before touching its members or writing.
    QObject::connect(grid, &CGrid::aboutToChangeValue, [this] { delete grid; });
    grid->clearRow(0);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(CGridTest, DisabledCellsAreDeadAndMaskedOnesOnlyShaded)
{
    makeGroupGrid(kInputMutes, 4);
    grid->setDisabledRects("(2,3,1,1)");
    grid->setMaskedRects("(1,3,1,1)");
    click(2, 3);
    click(1, 3);
    EXPECT_TRUE(showsBall(1, 3));
    // The bulk call skips the disabled cell in column 2 but still sets column 3.
    grid->setAllChannelsForField(3, true);
    EXPECT_EQ(grid->getValue(2), 0);
    EXPECT_EQ(grid->getValue(3), 8);
    model.set("02kInputMute/kMuteAssign", 8);
    EXPECT_FALSE(showsBall(2, 3));
}

TEST_F(CGridTest, BulkChanges)
{
    makeGroupGrid(kInputMutes, 3);
    const auto values = [this] {
        model.settle();
        return QList{grid->getValue(0), grid->getValue(1), grid->getValue(2)};
    };
    grid->setAllFieldsForChannel(0, 1);
    model.set("02kInputMute/kMuteAssign", 0x03);
    EXPECT_EQ(values(), (QList{0xFF, 0, 0x03}));
    // Filling a channel announces each of its eight fields.
    EXPECT_EQ(updated.size(), 8);

    grid->clearRow(1);
    EXPECT_EQ(values(), (QList{0xFD, 0, 0x01}));
    // clearRow offers only the two channels that have the bit. The later bulk calls make no
    // offers, so the count stays at 2.
    EXPECT_EQ(offered.size(), 2);
    // One undo brings back the whole row.
    model.undo();
    EXPECT_EQ(values(), (QList{0xFF, 0, 0x03}));

    grid->setAllChannelsForField(0, false);
    EXPECT_EQ(values(), (QList{0xFE, 0, 0x02}));
    grid->clearAll();
    EXPECT_EQ(values(), (QList{0, 0, 0}));
    EXPECT_EQ(offered.size(), 2);
}

TEST_F(CGridTest, PasteGoesToTheRecordsOwnParameter)
{
    makeGroupGrid();
    model.set("06kInputMute/kMuteAssign", 0x11);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    grid->copyParameters(out, 2 << 16 | 6);
    // The low half of the argument selects the channel. Channel 99 does not exist and adds no
    // record, so the size stays at 10 bytes.
    grid->copyParameters(out, 2 << 16 | 99);
    ASSERT_EQ(bytes.size(), 10);

    model.set("06kInputMute/kMuteAssign", 0);
    QDataStream in(bytes + bytes.left(8));
    // The record goes back to channel 6, where it came from, and not to the channel 0 passed here.
    grid->pasteParameters(in, 0);
    grid->pasteParameters(in, 0); // Cut short.
    EXPECT_EQ(model.get("06kInputMute/kMuteAssign"), 0x11);
    EXPECT_EQ(model.writeCount(), 1);
}

TEST_F(CGridTest, RepaintsOnlyWhatChanged)
{
    grid->setAutoUpdates(true);
    makePatchGrid(20, 20);
    const auto repainted = [this] {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !grid->painted.isEmpty(); }));
        return std::exchange(grid->painted, {});
    };
    // Discards the painting caused by showing the window.
    repainted();

    click(9, 3);
    // Channel 3 starts out on field 3, so moving its choice repaints the old cell and the new one.
    EXPECT_EQ(repainted(), QRegion(inside(3, 3)) + inside(9, 3));
    model.set("0CkPatchInInput/kPatchIn", 0);
    EXPECT_EQ(repainted(), QRegion(inside(12, 12)));
}

TEST_F(CGridTest, CursorLiesUnderLinesAndBallsWhileTheMouseIsInside)
{
    makeGroupGrid();
    model.set("00kInputMute/kMuteAssign", 0x04);
    QSignalSpy off(grid, &CGrid::cursorOff);
    grid->setCursorThickness(14);
    // The event is sent by hand because the cursor is drawn only while the mouse is inside.
    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(grid, &enter);
    const auto colorAt = [this](int x, int y) { return grid->grab().toImage().pixelColor(x, y); };

    // A thickness of 14 does not fit a 13 pixel cell, and the band comes out 3 pixels wide, from x
    // = 5 to 7.
    EXPECT_EQ((QList{colorAt(4, 20), colorAt(5, 20), colorAt(7, 20), colorAt(8, 20)}),
              (QList<QColor>{Qt::white, Qt::red, Qt::red, Qt::white}));
    EXPECT_EQ(colorAt(95, 6), QColor(Qt::red));
    EXPECT_EQ(colorAt(6, 14), QColor(58, 58, 71));
    EXPECT_EQ(colorAt(6, 36), QColor(Qt::blue));
    EXPECT_EQ(colorAt(0, 30), QColor(Qt::white)) << "The ball's corners are masked out";

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(grid, &leave);
    EXPECT_EQ(colorAt(95, 6), QColor(Qt::white));
    EXPECT_EQ(off.size(), 1);
}

// The grid is never bound here, so reads give -1, a direct change reports failure, and nothing is
// offered to receivers.
TEST_F(CGridTest, DoesNothingWithoutAModel)
{
    click(1, 1);
    grid->clearRow(1);
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(grid->getValue(1), -1);
    EXPECT_EQ(grid->setBitParam(30, 0, 1, 1), E_FAIL);
}

} // namespace
