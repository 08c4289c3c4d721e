/*
 * Checks a column of lamps that is fed by the bits of several parameters. The main address fills
 * the first rows and the extra addresses the rows after it; each set bit paints its row from the
 * lit picture. The tests change parameters in the model, grab the widget and compare where the
 * green stretches begin and end.
 */
#include "widgets/controls/CStateDisplayMulti.h"

#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "widgets/controls/TCacheServer.h"

#include <gtest/gtest.h>

namespace {

class SharingWindow : public QWidget, public TCacheServer
{};

class CStateDisplayMultiTest : public testing::Test
{
protected:
    CStateDisplayMultiTest()
    {
        display->setImgOnList(column(Qt::green));
        display->setImgOffList(column(Qt::black));
        display->setNamedAddress("02kInputMute/kMuteAssign");
        display->setXtraInfo("FEkInputDCA/kDCAAssign;40FEkMuteSafeInput/kMuteSafeOn");
        model.set("02kInputMute/kMuteAssign", 0x81);
    }

    static QPixmap column(QColor color)
    {
        QPixmap pixmap(4, 180);
        pixmap.fill(color);
        return pixmap;
    }

    // Where each lit stretch begins and ends.
    static QList<int> edges(QWidget *widget)
    {
        // An odd count in found means that the scan is inside a lit stretch, so a row is noted
        // only where the colour changes. A stretch that reaches the bottom edge gets no end.
        const QImage image = widget->grab().toImage();
        QList<int> found;
        for (int y = 0; y < image.height(); ++y) {
            if ((image.pixelColor(1, y) == Qt::green) != (found.size() % 2 == 1))
                found.append(y);
        }
        return found;
    }

    // Declared before window, so the model outlives the widgets bound to it.
    TestModel model;
    SharingWindow window;
    CStateDisplayMulti *display = new CStateDisplayMulti(&window, "lamps");
};

TEST_F(CStateDisplayMultiTest, FullColumnFollowsEverySource)
{
    display->setTtlNumber(18);
    model.bind(display);
    // Each of the 18 rows is 10 pixels high. 0x81 has bits 0 and 7, which light 0 to 10 and 70 to
    // 80.
    EXPECT_EQ(edges(display), (QList{0, 10, 70, 80}));
    model.set("02kInputDCA/kDCAAssign", 0x04);
    // The second parameter starts at row 8, so its bit 2 lights row 10, at 100.
    EXPECT_EQ(edges(display), (QList{0, 10, 70, 80, 100, 110}));
    model.set("02kMuteSafeInput/kMuteSafeOn", 1);
    EXPECT_EQ(edges(display), (QList{0, 10, 70, 80, 100, 110, 160, 170}));

    display->reset2defaults();
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(CStateDisplayMultiTest, ShortColumnStartsAtBitSixAndTakesGroups)
{
    display->setTtlNumber(12);
    display->setImageHeight(10);
    model.set("02kInputDCA/kDCAAssign", 0x08);
    model.bind(display);
    display->setItemGroups("4;");
    display->setItemStarts("42");
    // Rows count from bit 6, so bit 0 is not shown and bit 7 is row 1. Bit 3 of the second
    // parameter is row 8 + 3 - 6 = 5, the second row of the group that starts at 42: 42 + 10 = 52.
    EXPECT_EQ(edges(display), (QList{10, 20, 52, 62}));
    display->setItemStarts("42;99");
    EXPECT_EQ(edges(display), (QList{10, 20, 50, 60}));
}

TEST_F(CStateDisplayMultiTest, LeavesTheParametersThatItJoined)
{
    display->setTtlNumber(18);
    model.bind(display);
    // The extra address changes after binding, yet disconnecting must still leave the old
    // parameter; otherwise its bit 0 would light row 8 below.
    display->setXtraInfo("FEkMixDCA/kDCAAssign");
    model.set("02kInputMute/kMuteAssign", 0x01);
    display->disconnectMemAPI();

    model.set("02kInputMute/kMuteAssign", 0x02);
    model.set("02kInputDCA/kDCAAssign", 0x01);
    EXPECT_EQ(edges(display), (QList{0, 10}));
}

TEST_F(CStateDisplayMultiTest, NamesakeTakesTheSharedSettings)
{
    display->setTtlNumber(18);
    // Gets only an address of its own; pictures and row count come from the display with the same
    // name.
    auto *other = new CStateDisplayMulti(&window, "lamps");
    other->setNamedAddress("03kInputMute/kMuteAssign");
    model.set("03kInputMute/kMuteAssign", 0x04);
    window.show();
    model.bind(&window);
    EXPECT_EQ(edges(other), (QList{20, 30}));
}

} // namespace
