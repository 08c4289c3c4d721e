/*
 * Measures how long the curve widgets take to change and repaint, compared with a widget of the
 * same size that draws a ready polyline, and how many repaints five quick changes cause. A Rig
 * owns one console model; measure binds a graph to a parameter, times it and then counts its
 * paints. Whatever else shapes the picture, such as band gains and effect types, is written
 * through the same rig before the graph is bound. The graphs are declared after the rig, so they
 * are gone by the time it closes the model down.
 */
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/PaintCounter.h"
#include "benchmarks/support/PixmapWidget.h"
#include "console/Factory.h"
#include "memapi/IMemAPI.h"
#include "platform/ComPtr.h"
#include "widgets/graphs/CCompCurve.h"
#include "widgets/graphs/CEqCurve.h"
#include "widgets/graphs/CGEQCurve.h"
#include "widgets/graphs/CGateCurve.h"
#include "widgets/graphs/CSurround.h"
#include "widgets/graphs/effects/CReverbGraph.h"
#include "widgets/graphs/effects/CVEQGraph.h"
#include "widgets/graphs/effects/ReverbKnob.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kRuns = 101;
constexpr int kSettleMs = 200;

// The floor of the comparison: background and line are both worked out once in the constructor, so
// a paint does nothing but draw them.
class ReadyPolyline : public QWidget
{
public:
    explicit ReadyPolyline(QSize size) : m_background(plainPixmap(size))
    {
        // One point for each pixel column, swinging between 0.2 and 0.8 of the height. At a height
        // of 200 that is y from 40 to 160.
        for (int x = 0; x < size.width(); ++x)
            m_line << QPoint(x, int(size.height() * (0.5 + 0.3 * std::sin(x / 30.0))));
        resize(size);
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
        painter.drawPolyline(m_line);
    }

private:
    QPixmap m_background;
    QPolygon m_line;
};

class Rig
{
public:
    ~Rig()
    {
        // The posted events are delivered while m_model still holds its reference; the members are
        // released only after this body.
        m_model->MAPI_closingDown(true);
        QCoreApplication::sendPostedEvents();
    }

    void set(const QString &name, int value)
    {
        // The name is resolved anew on each call and only its first section is written, so it has
        // to yield at least one address.
        TParsedAddress parsed;
        m_model->MAPI_parseNamedAddress(&parsed, &name);
        m_model->writeValue(parsed.sections.at(0), value);
    }

    /// Moves the parameter that \a graph is bound by away from 0 in steps of \a step. \a observer
    /// is the part of the graph that watches it, if the graph itself does not.
    template<typename Graph>
    void measure(const std::string &what, Graph &graph, const QString &name, QSize size,
                 int step = -10, TMemProxy *observer = nullptr)
    {
        QPalette palette = graph.palette();
        palette.setBrush(QPalette::Window, plainPixmap(size));
        palette.setColor(QPalette::WindowText, Qt::cyan);
        graph.setPalette(palette);
        graph.resize(size);
        graph.setNamedAddress(name);
        graph.installEventFilter(&m_paints);
        m_model->MAPI_bindProxy(&graph, 0);
        ReadyPolyline floor(size);
        runEventLoop(kSettleMs);

        int changes = 0;
        // Runs through six values and starts again, so two writes in a row differ: a step of -10
        // gives -10, -20 and so on to -60, then -10. The burst below goes on counting where the
        // timed runs stopped.
        const auto change = [&] { set(name, step * (1 + changes++ % 6)); };
        const auto changeAndRepaint = [&] {
            change();
            // In place of the model's notification, which would come in its own time.
            (observer ? observer : &graph)->process(nullptr, kOpNotify, 0);
            // repaint() paints before it returns, which keeps the painting within the timed call;
            // update() would only ask for it.
            graph.repaint();
        };
        const InTurn repaint =
            medianMsInTurn({changeAndRepaint}, {[&] { floor.repaint(); }}, kRuns);
        report({.what = what + ": change and repaint, against a ready polyline",
                .measured = repaint.first,
                .floor = repaint.second,
                .factor = 3,
                .bound = 4});

        // Lets notifications left over from the timed runs arrive first, so that they are not
        // counted with the burst.
        runEventLoop(kSettleMs);
        m_paints.count = 0;
        // The writes follow each other without a return to the event loop, so the repaints they
        // ask for can be merged into one.
        for (int i = 0; i < 5; ++i)
            change();
        runEventLoop(kSettleMs);
        report({.what = what + ": five changes in one turn",
                .unit = "repaints",
                .measured = double(m_paints.count),
                .bound = 1});
        // The graph lives on to the end of the figure. Hidden, it does not paint while the next
        // one is measured.
        graph.hide();
    }

private:
    ComPtr<IMemAPI> m_model =
        queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    // Installed on each graph measured and so shared by them, which is why measure sets the count
    // back to 0 before its burst.
    PaintCounter m_paints;
};

} // namespace

FIGURE(channelGraphs)
{
    Rig rig;
    CCompCurve compressor;
    rig.measure("Compressor", compressor, "00kInputComp/kThreshold", {181, 181});
    CGateCurve gate;
    gate.setPixmap(plainPixmap({91, 91}));
    rig.measure("Gate", gate, "00kInputGate/kThreshold", {91, 91});

    constexpr QSize kWidest{572, 201};
    rig.set("00kMixEQ/kEQType", 1);
    // Odd bands get 90 and even ones -60, so neighbours pull the curve in opposite directions.
    for (int band = 1; band <= 8; ++band)
        rig.set(QString("00kMixEQ/kGain%1").arg(band), band % 2 ? 90 : -60);
    CEqCurve equaliser;
    equaliser.setPixmap(plainPixmap(kWidest));
    equaliser.setBlendFactor(0.6);
    rig.measure("Eight parallel bands, blended", equaliser, "00kMixEQ/kGain2", kWidest);

    // Groups of four alternate: bands 1 to 3 get 90, 4 to 7 get -90, 8 to 11 get 90 again.
    for (int band = 1; band <= Eq::kGraphicBands; ++band)
        rig.set(QString("00kGEQ/kGain%1").arg(band), band % 8 < 4 ? 90 : -90);
    CGEQCurve graphic;
    rig.measure("Graphic EQ", graphic, "00kGEQ/kGain1", kWidest);

    CSurround pad;
    pad.setPixmapBgnd(plainPixmap({140, 140}));
    pad.setPixmapMain(plainPixmap({13, 13}));
    rig.measure("Surround pad", pad, "00kInputSurround/kLeftRight", {140, 140});
}

FIGURE(effectGraphs)
{
    constexpr int kHallType = 0;
    constexpr int kEqualizerType = 56;
    Rig rig;
    rig.set("00kEffect/kEffectType", kHallType);
    CReverbGraph reverb;
    // The knob goes in as the observer, so measure notifies it and not the graph. A step of 5
    // gives the values 5 to 30.
    rig.measure("Reverb", reverb, "00kEffect/kEffectParam1", {510, 380}, 5,
                reverb.knob(Reverb::kTime));

    // Another prefix than the reverb's, so the type written for the reverb stays as it is while
    // both graphs exist.
    rig.set("04kEffect/kEffectType", kEqualizerType);
    CVEQGraph equaliser;
    equaliser.setPixmap(plainPixmap({520, 182}));
    rig.measure("Effect EQ", equaliser, "04kEffect/kEffectParam11", equaliser.pixmap().size(), 40);
}
