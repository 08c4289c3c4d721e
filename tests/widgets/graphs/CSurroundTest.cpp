/*
 * Checks a pad that shows a pair of surround values as a puck and writes them when the puck is
 * dragged. Each test moves the pad through the model, the mouse or setXY, then reads the outcome
 * from the last text signal, the pixels or the stored values. After successful drags, pastes and
 * blocked signals the model has to settle before the outcome is read.
 */
#include "widgets/graphs/CSurround.h"
#include "tests/widgets/graphs/GraphTest.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

// The red puck mixed with the pad's blue of 64; a puck that simply covered the pad would stay pure
// red.
constexpr QColor kPuckOnPad{255, 0, 64};

/// One pixel to the step: the puck's corner is at the position plus 63.
class Surround : public GraphTest
{
protected:
    Surround()
    {
        QPixmap background = plain({130, 260}, {0, 0, 64});
        // The lower half is the picture for the disabled pad. With two sub-images the widget
        // itself is 130 by 130.
        QPainter(&background).fillRect(0, 130, 130, 130, Qt::gray);
        pad->setPixmapBgnd(background);
        pad->setnSubImages(2);
        pad->setPixmapMain(plain({3, 3}, Qt::red));
    }

    void bindToInput() { bind(*pad, "00kInputSurround/kLeftRight", {}); }
    QString text() const { return texts.last().first().toString(); }

    /// The x of every puck on the middle row.
    QList<int> pucks()
    {
        const QImage image = pad->grab().toImage();
        QList<int> found;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, 63) == kPuckOnPad) {
                found << x - 63;
                x += 2;
            }
        }
        return found;
    }

    // Declared before the spy, which needs the pad when it is built. It is a pointer so that a
    // test can destroy the pad early.
    std::unique_ptr<CSurround> pad = std::make_unique<CSurround>();
    QSignalSpy texts{pad.get(), &CSurround::textualPositionChange};
};

TEST_F(Surround, FollowsTheConsoleWithoutWriting)
{
    bindToInput();
    EXPECT_EQ(pad->size(), QSize(130, 130));
    EXPECT_EQ(text(), "C C");
    model.set("00kInputSurround/kRearFront", 10);
    EXPECT_EQ(text(), "C F10");
    EXPECT_EQ(pixel(*pad, 63, 53), kPuckOnPad);

    pad->setEnabled(false);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(pixel(*pad, 63, 53), Qt::gray);
    pad->setEnabled(true);
    EXPECT_EQ(text(), "C F10");
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(Surround, IsDraggedByItsPuckOnlyAndPinnedToThePad)
{
    bindToInput();
    drag(*pad, {62, 64}, {10, 10});
    EXPECT_EQ(model.writeCount(), 0);
    // The puck covers pixels 63 to 65, so 62 missed it and 64 grabs it. Going to -40 is a way of
    // 104 pixels, which stops at -63.
    drag(*pad, {64, 64}, {-40, 500});
    model.settle();
    EXPECT_EQ(text(), "L63 R63");
    EXPECT_EQ(model->MAPI_getValue(51, 6, 0), -63);
    // For an input pair the front is positive, so the rear edge, 63 pixels down, is stored as -63.
    EXPECT_EQ(model->MAPI_getValue(51, 7, 0), -63);
    EXPECT_EQ(model.writeCount(), 2);
    EXPECT_FALSE(pad->userInteractionActive());
}

TEST_F(Surround, WritesCopiesAndResetsAnEffectsPair)
{
    pad->setSurroundKind(CSurround::FxSurr);
    bind(*pad, "00kEffectSurround/kLeftRight", {});
    pad->setXY(20, -5);
    // An effect pair is stored with its centre at 63: 20 + 63 = 83 and -5 + 63 = 58.
    EXPECT_EQ(model.get("00kEffectSurround/kLeftRight"), 83);
    EXPECT_EQ(model.get("00kEffectSurround/kFrontRear"), 58);

    const QByteArray records = copied(*pad);
    QDataStream stream(records);
    EXPECT_EQ(TParamInfoReader(&stream).value, 58) << "y comes first";
    pad->reset2defaults();
    pad->process(nullptr, kOpPaste, 0);
    model.settle();
    EXPECT_EQ(text(), "C C");
    paste(*pad, records);
    model.settle();
    EXPECT_EQ(text(), "R20 F5");
}

TEST_F(Surround, LeavesEveryFourthPositionAsAGhostThatFades)
{
    pad->ensurePolished();
    pad->setXY(-60, 0);
    pad->setXY(-50, 0);
    EXPECT_EQ(pucks(), QList{-50});

    pad->setGhosts(2);
    pad->setInterval(1);
    QTest::mousePress(pad.get(), Qt::LeftButton, {}, {64, 64});
    for (int x = 4; x <= 56; x += 4)
        pad->setXY(x, 0);
    // Of the positions 4, 8 up to 56 every fourth is 16, 32 and 48. Only two ghosts are kept, so
    // 16 has already gone.
    EXPECT_EQ(pucks(), (QList{32, 48, 56}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return pucks() == QList{56}; }));
    QTest::mouseRelease(pad.get(), Qt::LeftButton, {}, {64, 64});
}

TEST_F(Surround, DefersBlockedSignalsUnlessItIsGone)
{
    pad->blockSignals(true);
    pad->setXY(1, 2);
    pad->blockSignals(false);
    model.settle();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(text(), "R1 R2");

    pad->blockSignals(true);
    pad->setXY(3, 4);
    // The text signal is still pending here, and settling must not deliver it for a pad that no
    // longer exists.
    pad.reset();
    model.settle();
}

} // namespace
