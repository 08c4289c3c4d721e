// Sweeps for the sanitizers to watch.

#include "tests/widgets/graphs/GraphTest.h"
#include "widgets/graphs/CCompCurve.h"
#include "widgets/graphs/CEqCurve.h"
#include "widgets/graphs/CGEQCurve.h"
#include "widgets/graphs/CGateCurve.h"
#include "widgets/graphs/CSurround.h"
#include "widgets/graphs/EqResponse.h"
#include "widgets/graphs/effects/CVEQGraph.h"

#include "platform/ComPtr.h"
#include "tests/support/scripted/ScriptedModel.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>

namespace {

using Limits = std::numeric_limits<int>;
// Besides the ends of int and of 16 bits the list has small ordinary numbers, so that valid and
// invalid settings meet in one run.
constexpr std::array kExtremes = {Limits::min(), -32768, -2500, -1,           0, 1, 2, 3, 15, 88,
                                  254,           2500,   32767, Limits::max()};
constexpr QSize kSizes[] = {{0, 0}, {1, 1}, {2, 1}, {1, 9}, {3, 2}, {120, 1}, {572, 40}, {573, 40}};

class Extremes : public GraphTest
{
protected:
    int any() { return kExtremes[m_random.bounded(int(kExtremes.size()))]; }
    // The cast keeps the low 16 bits: the smallest int becomes 0 and the largest becomes -1.
    qint16 anyShort() { return qint16(any()); }

private:
    // The seed is fixed, so a failing run fails again in the same way. An added or removed call to
    // any shifts the values that follow.
    QRandomGenerator m_random{1};
};

TEST_F(Extremes, CurvesStayWithinTheirPlots)
{
    for (int run = 0; run < 4000; ++run) {
        // The type goes up to 4, and the other five settings can be any of the extremes.
        const Dynamics::Compressor compressor{qint16(run % 5), anyShort(), anyShort(),
                                              anyShort(),      anyShort(), anyShort()};
        // At least one row is needed: the values below have height - 1 entries in even runs, which
        // would be negative for a height of 0.
        const QSize size = kSizes[run % std::size(kSizes)].expandedTo({0, 1});
        const QPolygon pixels = compressor.plot(size);
        ASSERT_TRUE(pixels.isEmpty() || QRect({}, size).contains(pixels.boundingRect()));
        Dynamics::Gate{run % 3 == 0, anyShort(), anyShort()}.plot(size);

        // The count comes from the low 8 bits, so it can be 255, and type 8 has no shape. The
        // calculation must cope with both.
        T_EQ_DATASET dataset{.count = quint8(any()), .mode = quint8(run % 2), .bands = {}};
        for (Eq::Band &band : dataset.bands) {
            band = {quint8(any() & 1), Eq::BandType(run % 9), any(),
                    quint16(any()),    quint8(any()),         quint8(any() & 1)};
        }
        std::vector<qint32> values(size.height() - 1 + run % 2);
        // Success or failure does not matter here. The call only has to stay within the values,
        // which may be empty or cover a reversed frequency range.
        Eq::computeResponse({values, quint16(any()), quint16(any())}, dataset);

        Eq::GraphicGains gains;
        std::ranges::generate(gains, [this] { return anyShort(); });
        if (run % 50 == 0) {
            // The upper limit is 0, so no point may be above it, whatever the gains are.
            ASSERT_LE(std::ranges::max(Eq::graphicResponse(gains, -20480, 0)), 0);
        }
    }
}

TEST_F(Extremes, WidgetsTakeAnySizeAndSetting)
{
    model.set("00kMixEQ/kGain2", 180);
    CCompCurve compressor;
    CGateCurve gate;
    CEqCurve equaliser;
    CGEQCurve graphic;
    bind(compressor, "00kInputComp/kThreshold", {9, 9});
    bind(gate, "00kInputGate/kThreshold", {9, 9});
    bind(equaliser, "00kMixEQ/kOn", {9, 9});
    bind(graphic, "00kGEQ/kGain1", {9, 9});
    equaliser.setHandleImage(plain({7, 7}, Qt::red));

    for (int run = 0; run < 200; ++run) {
        const QSize size = kSizes[run % std::size(kSizes)];
        equaliser.setMinGain(any());
        equaliser.setMaxGain(any());
        equaliser.setMinFrequency(any());
        equaliser.setMaxFrequency(any());
        // The handle strip may be said to have zero, negative or far more images than it has
        // pixels.
        equaliser.setnHandleImages(any());

        CSurround pad;
        // A size of 0 by 0 gives a null pixmap, so the pad is also tried without a usable
        // background.
        pad.setPixmapBgnd(plain(size, Qt::blue));
        pad.setPixmapMain(plain({2, 1}, Qt::red));
        pad.setnSubImages(any());
        pad.setXY(any(), any());
        for (QWidget *graph :
             std::initializer_list<QWidget *>{&compressor, &gate, &equaliser, &graphic, &pad}) {
            graph->resize(size);
            graph->grab();
        }
        ASSERT_LE(std::abs(equaliser.YPosToGainMem(any())), 1800);
        // Whatever the column, the frequency stays between 8 and 248, even when the limits set
        // above are reversed.
        ASSERT_NEAR(equaliser.XPosToFreqMem(any()), 128, 120);
        // A QRect of 127 from -63 ends at 63, so both edges of the pad are still inside.
        ASSERT_TRUE(QRect(-63, -63, 127, 127).contains(pad.position()));
    }
}

// The console model keeps every value within its parameter's range; this one does not, and its
// ranges may be upside down.
TEST(ExtremeConsole, GraphsTakeAnyValueTheyRead)
{
    // Created before the widgets that are bound to it, so it is destroyed after them.
    const auto model = makeCom<ScriptedModel>();
    CCompCurve compressor;
    CGateCurve gate;
    CEqCurve equaliser;
    CGEQCurve graphic;
    CSurround input;
    CSurround effect;
    CVEQGraph effectEq;
    // Has to be set before the binding loop, so that this pad is bound as an effect pair from the
    // start.
    effect.setSurroundKind(CSurround::FxSurr);
    QPixmap background(64, 64);
    background.fill(Qt::blue);
    for (CSurround *pad : {&input, &effect}) {
        pad->setPixmapBgnd(background);
        pad->setPixmapMain(background.copy(0, 0, 5, 5));
    }
    const std::pair<TMemProxy *, QString> bindings[] = {
        {&compressor, "FEk1/k2"}, {&gate, "FEk1/k2"},  {&equaliser, "FEk1/k0"},
        {&graphic, "FEk1/k4"},    {&input, "FEk1/k0"}, {&effect, "FEk1/k2"},
        {&effectEq, "FEk1/k0"},
    };
    for (const auto &[proxy, name] : bindings) {
        proxy->setNamedAddress(name);
        model->MAPI_bindProxy(proxy, 0);
    }
    const std::initializer_list<QWidget *> widgets = {&compressor, &gate,   &equaliser, &graphic,
                                                      &input,      &effect, &effectEq};

    constexpr int kLastIndex = 47;
    QRandomGenerator random(7);
    const auto any = [&random] { return kExtremes[random.bounded(int(kExtremes.size()))]; };
    for (int run = 0; run < 60; ++run) {
        // The two limits are drawn independently, so the minimum can be above the maximum.
        model->minimum = any();
        model->maximum = any();
        // Fills the whole block of indices, so that every value the bound graphs may read from it
        // is replaced in each run.
        for (int index = 0; index <= kLastIndex; ++index)
            model->store({1, short(index), 0}, any());
        model->settle();
        effectEq.InitialiseEffect(*model);
        const QSize size = kSizes[run % std::size(kSizes)];
        for (QWidget *widget : widgets) {
            // Every third run uses a size with room for handles to be hit by the press at 30, 30;
            // the small sizes test the drawing.
            widget->resize(run % 3 == 0 ? QSize(520, 182) : size);
            widget->grab();
            QTest::mousePress(widget, Qt::LeftButton, {}, {30, 30});
            // Halved, because the difference between two such coordinates still fits in an int.
            QTest::mouseMove(widget, {any() / 2, any() / 2});
            QTest::mouseRelease(widget, Qt::LeftButton, {}, {-9999, 9999});
        }
        // Lets the writes from the drags reach both pads before their positions are checked.
        model->settle();
        ASSERT_TRUE(QRect(-63, -63, 127, 127).contains(input.position()));
        ASSERT_TRUE(QRect(-63, -63, 127, 127).contains(effect.position()));
    }
}

} // namespace
