/*
 * Paints a frame with a different colour for line, inside and background, and samples four pixels
 * to see whether the corners are rounded.
 */
#include "widgets/containers/CFrame.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

TEST(CFrameTest, RoundsItsCornersUnlessBothAreZero)
{
    CFrame frame;
    QPalette palette(Qt::gray, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::blue);
    frame.setPalette(palette);
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(4);
    frame.setinsideColor(Qt::red);
    frame.resize(100, 100);
    // A radius of 100 is cut to 25.
    frame.setxRnd(100);
    EXPECT_EQ(frame.xRnd(), 25U);

    // The corner, the outer and inner pixel of the line, and the inside.
    const auto samples = [&frame] {
        const QImage image = frame.grab().toImage();
        return QList{image.pixelColor(0, 0), image.pixelColor(99, 50), image.pixelColor(96, 50),
                     image.pixelColor(95, 50)};
    };
    EXPECT_EQ(samples(), (QList<QColor>{Qt::white, Qt::blue, Qt::blue, Qt::red}));
    frame.setxRnd(0);
    frame.setyRnd(0);
    // With both radii at zero the line fills the corner, and the inside shows the background
    // instead of insideColor.
    EXPECT_EQ(samples(), (QList<QColor>{Qt::blue, Qt::blue, Qt::blue, Qt::white}));
}
