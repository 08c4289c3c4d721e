/*
 * Times one step of scrolling the input patch, in each direction, against the repaint of a bare
 * pixmap as large as the viewport. stepper returns a function that moves a scroll bar and has the
 * result painted before it returns.
 */
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/PixmapWidget.h"
#include "tests/support/host/TestHost.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int kRuns = 201;

/// Scrolls to and fro, and waits for the screen.
std::function<void()> stepper(QScrollBar *bar)
{
    // step is the lambda's own copy, and mutable lets it keep its direction from one call to the
    // next.
    return [bar, step = bar->singleStep()]() mutable {
        // Turns round before the bar would leave its range, as setting a value it already has
        // scrolls nothing. With a maximum of 100 and a step of 20, 100 is followed by 80.
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        // Delivers the waiting update requests of all widgets, which brings the painting into the
        // timed call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
}

} // namespace

FIGURE(patchScroll)
{
    TestHost host;
    const auto *area = host.pick("Windows/Patch Editor/Input")->findChild<QScrollArea *>();
    PixmapWidget bare(plainPixmap(area->viewport()->size()));
    bare.setAttribute(Qt::WA_OpaquePaintEvent);
    bare.resize(area->viewport()->size());
    bare.show();
    runEventLoop(100);

    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        const std::string way = bar->orientation() == Qt::Vertical ? "down" : "sideways";
        const InTurn step = medianMsInTurn({stepper(bar)}, {[&] { bare.repaint(); }}, kRuns);
        report({.what = "Input patch, one step " + way + ", against a bare repaint",
                .measured = step.first,
                .floor = step.second,
                .factor = 2,
                .bound = 4});
    }
}
