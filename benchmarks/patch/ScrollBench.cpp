#include "benchmarks/support/Figure.h"
#include "tests/support/host/TestHost.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int kRuns = 201;

class BareView : public QWidget
{
public:
    explicit BareView(QSize size) : m_picture(size)
    {
        m_picture.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    QPixmap m_picture;
};

/// Scrolls to and fro, and waits for the screen.
double stepMs(QScrollBar *bar)
{
    int step = bar->singleStep();
    return medianMs(
        [&] {
            if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
                step = -step;
            bar->setValue(bar->value() + step);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        },
        kRuns);
}

} // namespace

FIGURE(patchScroll)
{
    TestHost host;
    const auto *area = host.pick("Windows/Patch Editor/Input")->findChild<QScrollArea *>();
    BareView bare(area->viewport()->size());
    runEventLoop(100);
    const double floor = medianMs([&] { bare.repaint(); }, kRuns);

    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        const std::string way = bar->orientation() == Qt::Vertical ? "down" : "sideways";
        report({.what = "Input patch, one step " + way + ", against a bare repaint",
                .measured = stepMs(bar),
                .floor = floor,
                .factor = 2,
                .bound = 4});
    }
}
