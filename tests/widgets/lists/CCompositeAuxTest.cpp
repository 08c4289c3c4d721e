/*
 * Checks a widget that paints a channel's sends as horizontal bars in two layers and edits them
 * with the mouse. Each send joins a level, an on switch and a pre switch: the level sets the bar's
 * length, the switches choose its picture. A press on a bar drags the level, while a click in the
 * margin left of it toggles the switch. The tests set parameters and read single pixels, or send
 * mouse events and read the parameters.
 */
#include "widgets/controls/CCompositeAux.h"
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"

#include <QDataStream>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every picture has a colour of its own, so one pixel tells which state was painted.
constexpr QColor kOffPost{10, 0, 0}, kOffPre{20, 0, 0}, kOnPost{30, 0, 0}, kOnPre{40, 0, 0};
constexpr QColor kPostCap{0, 10, 0}, kPreCap{0, 20, 0};
constexpr QColor kHeader{0, 0, 10}, kFirstBand{0, 0, 20}, kSecondBand{0, 0, 30};

QPixmap filled(const QColor &colour, int width = 100, int height = 6)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

/// Two layers, 40 pixels high, below a header of 10. The bars run from 10 to 110.
class CompositeAux : public testing::Test
{
protected:
    CompositeAux()
    {
        QPixmap background = filled(kHeader, 120, 90);
        // A temporary painter ends with its statement, which frees the pixmap for the next
        // painter.
        QPainter(&background).fillRect(0, 10, 120, 40, kFirstBand);
        QPainter(&background).fillRect(0, 50, 120, 40, kSecondBand);
        aux.setPixmap(background);
        aux.setOffPostFader(filled(kOffPost));
        aux.setOffPreFader(filled(kOffPre));
        aux.setThumbImage(filled(kOnPost));
        aux.setOnPreFader(filled(kOnPre));
        aux.setThumbNailPostImage(filled(kPostCap, 2));
        aux.setThumbNailPreImage(filled(kPreCap, 2));
        aux.setHeaderHeight(10);
        aux.setHeaderList("8;8");
        aux.setLayerList("40;40");
        aux.setNumChildren(8);
        aux.resize(120, 90);
        aux.ylayout();
        bind(CCompositeAux::eInputs, "FEkInputSend/kLevel%1");
    }

    void bind(CCompositeAux::EAddressingMode mode, const char *pattern)
    {
        aux.setAddrMode(mode);
        aux.setNamedAddress(pattern);
        model.bind(&aux, 3);
    }

    /// Sends count from 1.
    static QPoint at(int send, int x) { return {x, 12 + send * 8 + (send > 4 ? 8 : 0)}; }
    QColor colour(const QPoint &point) { return aux.grab().toImage().pixelColor(point); }

    TestModel model;
    QWidget window;
    CCompositeAux aux{&window};
};

TEST_F(CompositeAux, ShowsLevelAndSwitchesOfAnInput)
{
    EXPECT_EQ(colour(at(2, 10)), kFirstBand);
    model.set("03kInputSend/kLevel2", 512);
    // 512 of 1023 is 50 of the 100 pixels, so the bar ends before 60 and its cap of 2 covers 58
    // and 59.
    EXPECT_EQ(colour(at(2, 57)), kOffPost);
    EXPECT_EQ(colour(at(2, 59)), kPostCap);
    EXPECT_EQ(colour(at(2, 60)), kFirstBand);
    model.set("03kInputSend/kOn2", 1);
    EXPECT_EQ(colour(at(2, 57)), kOnPost);
    model.set("03kInputSend/kPre2", 1);
    EXPECT_EQ(colour(at(2, 57)), kOnPre);
    EXPECT_EQ(colour(at(2, 59)), kPreCap);

    // Fixed bars ignore level and switches and end at 90. The first send stays empty, and clicks
    // write nothing.
    aux.setFixed(true, 1, 100);
    EXPECT_EQ(colour(at(2, 87)), kOnPost);
    EXPECT_EQ(colour(at(8, 89)), kPostCap);
    EXPECT_EQ(colour(at(1, 20)), kFirstBand);
    QTest::mouseClick(&aux, Qt::LeftButton, {}, at(2, 30));
    aux.setFixed(false, 1);
    EXPECT_EQ(colour(at(2, 59)), kPreCap);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(CompositeAux, BusSendsFindTheirSwitchesInTheElementsBefore)
{
    bind(CCompositeAux::eMatrix, "%1kBusSendLevel/kLevel");
    model.set("02kBusSendLevel/kLevel", 1023);
    for (const auto &[point, expected] : {std::pair(1, kOffPost), {2, kOffPre}, {3, kOffPost}}) {
        model.set("02kBusSendPoint/kPoint", point);
        EXPECT_EQ(colour(at(3, 50)), expected);
    }
    // Matrix sends count from element 0 and mix sends from 1. Element 02 was send 3 above and is
    // send 2 here, so the level already set lights this bar.
    bind(CCompositeAux::eMix, "0%1kBusSendLevel/kLevel");
    model.set("02kBusSendOn/kOn", 1);
    EXPECT_EQ(colour(at(2, 50)), kOnPost);
}

TEST_F(CompositeAux, DraggingWritesTheLevelAndTellsItsText)
{
    const QSignalSpy begun(&aux, &CCompositeAux::alternativeDisplayBegin);
    const QSignalSpy ended(&aux, &CCompositeAux::alternativeDisplayEnd);
    const QSignalSpy texts(&aux, &CCompositeAux::textualValueChange);
    QTest::mouseClick(&aux, Qt::LeftButton, Qt::ShiftModifier, at(6, 60));
    EXPECT_EQ(model.writeCount(), 0);

    QTest::mousePress(&aux, Qt::LeftButton, {}, at(6, 60));
    // (60 - 10) / 100 of 1023 is 511.5, which is cut to 511.
    EXPECT_EQ(model.get("03kInputSend/kLevel6"), 511);
    // The pointer leaves the row and the widget, but the drag keeps to send 6 and stops at the end
    // of the range.
    QTest::mouseMove(&aux, at(1, -20));
    EXPECT_EQ(model.get("03kInputSend/kLevel6"), 0);
    // Another button in mid-drag must not end the drag or change the level; only the press, the
    // move and the release send a text.
    QTest::mouseClick(&aux, Qt::RightButton, {}, at(1, -20));
    QTest::mouseRelease(&aux, Qt::LeftButton, {}, at(1, 500));
    EXPECT_EQ(model.get("03kInputSend/kLevel6"), 1023);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.last().first(), model->valueText(0, 5, 1023));
    EXPECT_TRUE(begun.size() == 2 && ended.size() == 2);
}

TEST_F(CompositeAux, AClickInTheMarginSwitchesTheSend)
{
    QTest::mousePress(&aux, Qt::LeftButton, {}, at(3, 5));
    // Press and release on different sends toggle neither of them.
    QTest::mouseRelease(&aux, Qt::LeftButton, {}, at(4, 5));
    QTest::mouseClick(&aux, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(model.writeCount(), 0);

    QTest::mouseClick(&aux, Qt::LeftButton, {}, at(3, 5));
    EXPECT_EQ(model.get("03kInputSend/kOn3"), 1);
    model.undo();
    EXPECT_EQ(model.get("03kInputSend/kOn3"), 0);

    // The toggle above counted as a write, so the count starts afresh for the address that does
    // not exist.
    model.clearWrites();
    bind(CCompositeAux::eInputs, "FEkNoSuchSend/kLevel%1");
    EXPECT_TRUE(aux.isHidden());
    QTest::mouseClick(&aux, Qt::LeftButton, {}, at(3, 5));
    QTest::mouseClick(&aux, Qt::LeftButton, {}, at(3, 50));
    EXPECT_EQ(model.writeCount(), 0);
    EXPECT_EQ(colour(at(3, 20)), kFirstBand);
}

TEST_F(CompositeAux, CopyPasteAndDefaultActOnTheSendUnderTheMouse)
{
    const auto sendAt = [&](const QPoint &point) {
        // Built by hand because realMemoryProxy picks the send from the event's position; the
        // margin gives null.
        QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::RightButton, {}, {});
        return aux.realMemoryProxy(&press);
    };
    EXPECT_EQ(sendAt(at(1, 5)), nullptr);
    model.set("03kInputSend/kLevel1", 700);
    QByteArray copied;
    QDataStream out(&copied, QIODevice::WriteOnly);
    sendAt(at(1, 50))->copyParameters(out);
    sendAt(at(1, 50))->reset2AltDefaults();
    EXPECT_EQ(model.get("03kInputSend/kLevel1"), 0);
    QDataStream in(copied);
    sendAt(at(1, 50))->pasteParameters(in);
    EXPECT_EQ(model.get("03kInputSend/kLevel1"), 700);
}

TEST_F(CompositeAux, ACollapsedLayerGivesItsPlaceToTheNext)
{
    model.set("03kInputSend/kLevel5", 512);
    const QSignalSpy changed(&aux, &CCompositeAux::layerChanged);
    // The set bits name the layers that stay. 0x02 keeps the second, which moves up under the
    // header, and the height falls by 40 to 50. With 0 no layer is left and the height is 0.
    aux.setLayerCollapsed(0x02);
    EXPECT_EQ(changed.size(), 8);
    EXPECT_EQ(aux.height(), 50);
    // The new picture may arrive only after events have run, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return colour(at(1, 20)) == kOffPost; }));
    EXPECT_EQ(colour({5, 9}), kHeader);
    EXPECT_EQ(colour({5, 10}), kSecondBand);
    // Send 5 now lies where send 1 was, and the mouse must find it there too.
    QTest::mouseClick(&aux, Qt::LeftButton, {}, at(1, 5));
    EXPECT_EQ(model.get("03kInputSend/kOn5"), 1);
    aux.setLayerCollapsed(0);
    EXPECT_EQ(aux.height(), 0);

    const QSignalSpy moved(&aux, &CCompositeAux::layerMoved);
    aux.move(7, 0);
    aux.setLayerMoved(30);
    // Moving to the same place again must not send a second signal.
    aux.setLayerMoved(30);
    EXPECT_EQ(aux.pos(), QPoint(7, 30));
    EXPECT_EQ(moved.size(), 1);
}

} // namespace
