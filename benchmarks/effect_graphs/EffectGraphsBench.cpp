/*
 * Measures what a parameter change costs an effect graph, with a ready polyline of the same size
 * as the floor, and counts the paint events that ten changes in a row bring. Each figure prepares
 * a graph and passes it to measure(), which creates a model, binds the graph to it and closes the
 * model down at the end. The graph needs its size before that call, since the floor copies it.
 */
#include "benchmarks/support/Figure.h"
#include "console/Factory.h"
#include "console/parameters/Numbers.h"
#include "memapi/IMemAPI.h"
#include "platform/ComPtr.h"
#include "widgets/graphs/effects/CReverbGraph.h"
#include "widgets/graphs/effects/CVEQGraph.h"
#include "widgets/graphs/effects/ReverbKnob.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScopeGuard>

#include <cmath>

namespace {

constexpr int kSettleMs = 100;

QPixmap backgroundOf(const QSize &size)
{
    // A new pixmap has undefined contents until it is filled.
    QPixmap background(size);
    background.fill(Qt::black);
    return background;
}

/// The floor: a ready polyline on a background.
class ReadyLine : public QWidget
{
public:
    explicit ReadyLine(const QSize &size) : m_background(backgroundOf(size))
    {
        resize(size);
        // The sine keeps the line between a quarter and three quarters of the height. At a height
        // of 182 it starts at y = 182 * 2 / 4 = 91.
        for (int x = 0; x < size.width(); ++x)
            m_line << QPoint(x, int(size.height() * (2 + std::sin(x / 40.0)) / 4));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
        painter.setPen(Qt::white);
        painter.drawPolyline(m_line);
    }

private:
    QPixmap m_background;
    QPolygon m_line;
};

// Adds a paint counter to any graph class by counting in paintEvent() and then passing the event
// on. The counter is public because measure() resets and reads it.
template<typename Graph>
class Counted : public Graph
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        Graph::paintEvent(event);
    }
};

/// \a observer is the part of \a graph that watches the effect's parameter at \a position.
template<typename Graph>
void measure(const std::string &name, Counted<Graph> &graph, int type, int position,
             TMemProxy &observer)
{
    // The factory's own reference goes at the end of this statement; api then keeps the model
    // alive.
    const auto api =
        queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    // Declared after api, so it runs while the model still exists, and the caller's graph outlives
    // both. Sending the posted events here leaves none of them waiting when api is released.
    const auto closing = qScopeGuard([&] {
        api->MAPI_closingDown(true);
        QCoreApplication::sendPostedEvents();
    });
    const TSingleBaseAddress unit(Console::kEffectElement, Console::kEffectTypeIndex, 0);
    // The effect type is in the model before the graph is bound to it.
    api->writeValue(unit, type);
    graph.setNamedAddress("FEkEffect/kEffectType");
    api->MAPI_bindObject(&graph, 0);
    ReadyLine floor(graph.size());
    floor.show();
    runEventLoop(kSettleMs);

    int value = 0;
    const auto change = [&] {
        // Writes 1, 2, 3 and so on, so no write repeats the value before it.
        api->writeValue(unit.withIndex(Console::kFirstEffectParameterIndex + position), ++value);
    };
    report({.what = name + ": one change and its repaint, against a ready polyline",
            .measured = medianMs([&] {
                change();
                // In place of the model's notification, which would come in its own time.
                observer.process(nullptr, kOpNotify, 0);
                graph.repaint();
            }),
            .floor = medianMs([&] { floor.repaint(); }),
            .factor = 3,
            .bound = 4});

    // Notifications left over from the timed changes arrive here, before the counter goes back to
    // 0.
    runEventLoop(kSettleMs);
    graph.paints = 0;
    // The loop never returns to the event loop, so all ten values are written before any queued
    // notification can be handled.
    for (int i = 0; i < 10; ++i)
        change();
    runEventLoop(kSettleMs);
    report({.what = name + ": ten changes in one turn of the event loop",
            .unit = "repaints",
            .measured = double(graph.paints),
            .bound = 1});
}

} // namespace

FIGURE(effectEqualizer)
{
    constexpr int kEqualizerType = 56;
    Counted<CVEQGraph> graph;
    graph.setPixmap(backgroundOf({520, 182}));
    graph.resize(graph.pixmap().size());
    // This graph watches its parameter itself, so it is passed as its own observer.
    measure("Effect EQ", graph, kEqualizerType, VEQ::positionOf(VEQ::codesOf(3).gain), graph);
}

FIGURE(reverb)
{
    Counted<CReverbGraph> graph;
    graph.resize(510, 380);
    QPalette palette;
    // The background reaches this graph through the Window brush of its palette, not through
    // setPixmap().
    palette.setBrush(QPalette::Window, backgroundOf(graph.size()));
    graph.setPalette(palette);
    // The observer is the graph's time knob, not the graph, so the direct notification goes to the
    // knob.
    measure("Reverb", graph, 0, 0, *graph.knob(Reverb::kTime));
}
