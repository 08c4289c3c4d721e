/*
 * Checks the equaliser graph from the band records it is computed from to the pixels it draws and
 * the values its handles write. Positions follow from kSize: a stored frequency step takes two
 * columns, so 72 lies at column 144, and a gain in tenths of a decibel lies at row 100 minus four
 * rows per decibel. Most tests bind the graph to an element, change the model or drag a handle,
 * then read a pixel or a parameter. Drawing must not write, which the write count confirms.
 */
#include "widgets/graphs/CEqCurve.h"
#include "tests/widgets/graphs/GraphTest.h"
#include "tests/widgets/meters/MeterTestSupport.h"
#include "widgets/graphs/EqElement.h"

#include <QPainter>

namespace {

constexpr QColor kLine{139, 183, 212};
constexpr QColor kArea{50, 74, 113};

/// One pixel to the frequency unit, and four to the decibel from row 100.
constexpr QSize kSize{256, 201};

// Makes createMask() callable from the tests.
struct MaskingCurve : CEqCurve
{
    using CEqCurve::createMask;
};

class EqCurve : public GraphTest
{
protected:
    /// Group, type and, as a star, the carrier of each record.
    QString layoutOf(const QString &element)
    {
        const T_EQ_DATASET dataset =
            EqElement(*model.api(), model.address(element + "/kOn")).dataset();
        QStringList records;
        for (const Eq::Band &band : dataset.bandsInUse())
            records
                << QString("%1:%2%3").arg(band.group).arg(band.type).arg(band.carrier ? "*" : "");
        return records.join(' ');
    }

    CEqCurve graph;
};

TEST_F(EqCurve, GroupsBandsAndPicksCarriers)
{
    // With kEQType at 0 every band has its own group and an added record is the carrier. The input
    // has one more record at the end, in its own group, which the matrix lacks.
    EXPECT_EQ(layoutOf("00kInputEQ"), "0:1 1:1 2:1 3:1 4:0* 5:2");
    model.set("00kInputEQ/kEQType", 1);
    model.set("00kInputEQ/kType4", 2);
    // The bands now share group 0, and kType4 makes the fourth band the carrier, so no carrier
    // record is added.
    EXPECT_EQ(layoutOf("00kInputEQ"), "0:7 0:7 0:7 0:3* 1:2");
    EXPECT_EQ(layoutOf("00kMatrixEQ"), "0:1 1:1 2:1 3:1 4:0*");
    model.set("00kMixEQ/kEQType", 1);
    model.set("00kMixEQ/kType5", 1);
    model.set("00kMixEQ/kType8", 1);
    // Eight bands give nine records: the first four need an added carrier, while the fifth carries
    // the second group itself.
    EXPECT_EQ(layoutOf("00kMixEQ"), "0:7 0:7 0:7 0:7 0:0* 1:5* 1:7 1:7 1:4");
}

TEST_F(EqCurve, DrawsLineAreaAndBlend)
{
    bind(graph, "02kInputEQ/kOn", kSize);
    model.set("02kInputEQ/kGain2", -120);
    // A gain of -120 is -12 dB, so the line runs 48 rows below row 100; row 120 lies in the area
    // between.
    EXPECT_EQ(pixel(graph, 145, 148), kLine);
    EXPECT_EQ(pixel(graph, 145, 120), kArea);

    graph.setBlendFactor(0.5);
    EXPECT_EQ(pixel(graph, 145, 120), graph.palette().window().color());
    graph.setPixmap(plain(kSize, {100, 0, 200}));
    // Half of the background and half of kArea: (100 + 50) / 2 is 75, (0 + 74) / 2 is 37, and (200
    // + 113) / 2 is cut to 156.
    EXPECT_EQ(pixel(graph, 145, 120), QColor(75, 37, 156));
    EXPECT_EQ(pixel(graph, 145, 60), QColor(100, 0, 200));

    model.set("02kInputEQ/kOff2", 1);
    // With band 2 switched off the line is flat again at row 100.
    EXPECT_EQ(pixel(graph, 145, 100), kLine);
    PaintLog log(graph);
    model.set("02kInputHPF/kOn", 1);
    EXPECT_FALSE(log.take().isEmpty());
    EXPECT_EQ(pixel(graph, 50, 103), QColor(75, 37, 156));

    graph.setNamedAddress({});
    // Removing the address may repaint by itself, so that entry is taken out before the model
    // changes.
    log.take();
    model.set("02kInputHPF/kOn", 0);
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(EqCurve, DrawsEachBandsCellAndTheLastForTheHighPass)
{
    QPixmap strip(7, 9 * 10);
    // The red part of the colour is the number of the cell, so a pixel tells which cell was drawn.
    // Each temporary painter ends with its statement, before the next one opens the pixmap.
    for (int cell = 0; cell < 9; ++cell)
        QPainter(&strip).fillRect(0, 10 * cell, 7, 10, QColor(cell, 200, 0));
    graph.setHandleImage(strip);
    graph.setnHandleImages(9);
    bind(graph, "00kInputEQ/kOn", kSize);
    // A cell of 7 by 10 centred on (144, 100) covers columns 141 to 147 and rows 95 to 104; these
    // two pixels lie on the outer edges of their cells.
    EXPECT_EQ(pixel(graph, 144 - 3, 95), QColor(1, 200, 0));
    EXPECT_EQ(pixel(graph, 56 + 3, 104), QColor(8, 200, 0));

    // The point (0, 15) lies in cell 1. Its colour is masked out, so row 12 of the same cell is
    // clear and row 22 in cell 2 is solid.
    const QImage mask = MaskingCurve::createMask(strip, 0, 15).toImage();
    EXPECT_EQ(mask.pixelColor(0, 12), QColor(Qt::color0));
    EXPECT_EQ(mask.pixelColor(0, 22), QColor(Qt::color1));
}

TEST_F(EqCurve, DragsTheNearestHandleWithinTheConsolesLimits)
{
    bind(graph, "02kInputEQ/kOn", kSize);
    // Ten rows below the handle is too far to take hold of it, and with Ctrl even a direct hit
    // moves nothing.
    drag(graph, {144, 110}, {100, 50});
    drag(graph, {144, 100}, {100, 50}, Qt::ControlModifier);
    EXPECT_EQ(model.writeCount(), 0);

    // Nine rows away is near enough. The handle goes to the pointer itself: column 121 gives 60,
    // and row 76 is 24 rows up, 6 dB or 60.
    drag(graph, {150, 109}, {121, 76});
    EXPECT_EQ(model.get("02kInputEQ/kFrequency2"), 60);
    EXPECT_EQ(model.get("02kInputEQ/kGain2"), 60);
    drag(graph, {120, 76}, {900, 900});
    EXPECT_EQ(model.get("02kInputEQ/kFrequency2"), 124);
    EXPECT_EQ(model.get("02kInputEQ/kGain2"), -180);

    model.set("02kInputEQ/kType1", 2);
    // The drags above have written too, and the count below is for the next two alone.
    model.clearWrites();
    drag(graph, {72, 100}, {91, 20});
    drag(graph, {56, 100}, {-50, 20});
    EXPECT_EQ(model.get("02kInputEQ/kFrequency1"), 45);
    EXPECT_EQ(model.get("02kInputHPF/kFrequency"), 4);
    EXPECT_EQ(model.writeCount(), 2) << "a pass filter has no gain";
}

TEST_F(EqCurve, TurnsTheBandPageOfAnEightBandEq)
{
    bind(graph, "01kMixEQ/kOn", kSize);
    // Column 111 gives 55 and row 60 gives 10 dB, stored as 100. Taking this handle also turns the
    // page to 1; the click on the handle at column 144 turns it back to 0.
    drag(graph, {104, 100}, {111, 60});
    EXPECT_EQ(model->MAPI_getValue(287, 47, 0), 1);
    EXPECT_EQ(model->MAPI_getValue(67, 4 * 5 + 13, 1), 55);
    EXPECT_EQ(model->MAPI_getValue(67, 4 * 5 + 14, 1), 100);
    QTest::mouseClick(&graph, Qt::LeftButton, {}, {144, 100});
    EXPECT_EQ(model->MAPI_getValue(287, 47, 0), 0);
}

TEST_F(EqCurve, CopiesTheHighPassButDoesNotResetIt)
{
    model.set("00kInputEQ/kGain4", 55);
    model.set("00kInputHPF/kFrequency", 50);
    bind(graph, "00kInputEQ/kOn", kSize);
    const QByteArray records = copied(graph);
    EXPECT_EQ(records.size(), 22 * kRecordBytes);

    bind(graph, "05kInputEQ/kOn", kSize);
    // A paste without a stream and the alternative reset must both leave the model alone.
    graph.process(nullptr, kOpPaste, 0);
    graph.reset2AltDefaults();
    EXPECT_EQ(model.writeCount(), 0);
    paste(graph, records);
    EXPECT_EQ(model.get("05kInputEQ/kGain4"), 55);
    // The reset brings the gain back to 0 but leaves the pasted high pass frequency at 50.
    graph.reset2defaults();
    EXPECT_EQ(model.get("05kInputEQ/kGain4"), 0);
    EXPECT_EQ(model.get("05kInputHPF/kFrequency"), 50);
}

} // namespace
