/*
 * Checks the bars of the graphic equaliser pixel by pixel and the records it copies, pastes and
 * resets. The first test measures one band's bar while gain and mode change; the second carries
 * records from one equaliser to another through the same graph.
 */
#include "widgets/graphs/CGEQCurve.h"
#include "tests/widgets/graphs/GraphTest.h"

namespace {

using GeqCurve = GraphTest;

TEST_F(GeqCurve, BlendsBarsForEachModeAndSize)
{
    constexpr QColor kGround{101, 0, 51};
    // Four tenths of the ground and six tenths of the text colour, cut to whole numbers: 40.4,
    // 120.6 and 20.4.
    constexpr QColor kBar{40, 120, 20};
    CGEQCurve graph;
    QPalette palette;
    palette.setColor(QPalette::Window, kGround);
    palette.setColor(QPalette::WindowText, {0, 201, 0});
    graph.setPalette(palette);
    bind(graph, "00kGEQ/kGain1", {100, 50});
    EXPECT_EQ(pixel(graph, 56, 24), kGround);

    // The band at 1 kHz lies in column 153.
    graph.resize(271, 81);
    const auto barRows = [&] {
        const QImage image = graph.grab().toImage();
        // Starts as a null rectangle, so without any bar the height stays 0.
        QRect bar;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(153, y) == kBar)
                bar |= QRect(0, y, 1, 1);
        }
        return std::pair(bar.top(), bar.height());
    };
    model.set("00kGEQ/kGain18", 100);
    // Two rows to the decibel around row 40: 10 dB fills rows 20 to 39. A gain of -24 dB would
    // need 48 rows but ends at the lower edge after 40.
    EXPECT_EQ(barRows(), std::pair(20, 20));
    model.set("00kGEQ/kGain18", -240);
    EXPECT_EQ(barRows(), std::pair(41, 40));
    model.set("00kGEQ/kMode", 3);
    // In mode 3 the bar hangs from the top, so -24 dB has room for all 48 rows, and a positive
    // gain has no bar.
    EXPECT_EQ(barRows(), std::pair(0, 48));
    model.set("00kGEQ/kGain18", 100);
    EXPECT_EQ(barRows().second, 0);
}

TEST_F(GeqCurve, CopiesThirtyTwoRecordsNumberedFromZero)
{
    CGEQCurve graph;
    model.set("00kGEQ/kGain1", -35);
    model.set("00kGEQ/kOn", 0);
    bind(graph, "00kGEQ/kGain1", {100, 50});
    const QByteArray records = copied(graph);
    EXPECT_EQ(records.size(), 32 * kRecordBytes);
    QDataStream stream(records);
    EXPECT_EQ(TParamInfoReader(&stream).index, 0);

    bind(graph, "01kGEQ/kGain1", {100, 50});
    paste(graph, records);
    EXPECT_EQ(std::pair(model.get("01kGEQ/kGain1"), model.get("01kGEQ/kOn")), std::pair(-35, 0));
    graph.reset2defaults();
    EXPECT_EQ(std::pair(model.get("01kGEQ/kGain1"), model.get("01kGEQ/kOn")), std::pair(0, 1));
}

} // namespace
