/*
 * Measures the editor's link to a console: the delay from a change to its painting, the length of
 * a total recall and the stalls it causes, the bytes sent for a dragged dial, and the processor
 * time of an idle connection. Three figures run a whole editor with its simulator; the dial needs
 * only a model on a test cable. Each figure builds its own setup and leaves nothing behind for the
 * next. They wait by running event loops, because paints and timers are served there.
 */
#include "artwork/paint/Meter.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/editor/RunningEditor.h"
#include "host/RecallRunner.h"
#include "tests/support/link/TestCable.h"
#include "tests/support/model/TestModel.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/meters/CMeter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>

using namespace Console;

namespace {

constexpr char kFader[] = "00kInputFader/kFader";

// Keeps the fractions that QElapsedTimer::elapsed() drops: 1,500,000 ns gives 1.5.
double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Calls painted after the base class has drawn, so a time taken there includes the drawing. The
// empty default lets paints outside a measurement pass.
class WatchedField : public CTextSlider
{
public:
    using CTextSlider::CTextSlider;

    std::function<void()> painted = [] {};

protected:
    void paintEvent(QPaintEvent *event) override
    {
        CTextSlider::paintEvent(event);
        painted();
    }
};

void addMeters(QWidget &page)
{
    const QPixmap lit = QPixmap::fromImage(Art::litBar(MeterScales::s_meterLevels));
    const QPixmap unlit = QPixmap::fromImage(Art::unlitBar(MeterScales::s_meterLevels));
    int row = 0;
    for (const char *stream : {"kMeterInPreAtt", "kMeterInPreFader", "kMeterInPostOn"}) {
        for (int channel = 0; channel < kInputs; ++channel) {
            auto *meter = new CMeter(&page);
            meter->setMeterImage(lit);
            meter->setMeterBgndImage(unlit);
            // The address begins with the channel as two hexadecimal digits, so channel 10 gives
            // 0akMeterInputRaw.
            meter->setNamedAddress(QString::asprintf("%02xkMeterInputRaw/%s", channel, stream));
            meter->move(channel * 12, 30 + row * 130);
        }
        ++row;
    }
}

} // namespace

FIGURE(changeToPaint)
{
    constexpr int kChanges = 500;
    RunningEditor editor;
    QWidget page;
    page.resize(780, 430);
    addMeters(page);
    WatchedField field(&page);
    field.setNamedAddress(kFader);
    // One call for the whole page, so the meters and the field are already on it and have their
    // addresses.
    editor.api().MAPI_bindObject(&page, 0);
    page.show();
    runEventLoop(300);

    const Address address = ParameterMap::instance().at("kInputFader/kFader");
    std::vector<double> delays;
    for (int value = 1; value <= kChanges; ++value) {
        QElapsedTimer timer;
        QEventLoop loop;
        field.painted = [&] {
            // Counts only a paint that shows the new value, and only the first of them. For value
            // 3 the list holds two delays; once the third is in, 3 < 3 fails and later paints are
            // ignored.
            if (field.value() == value && std::ssize(delays) < value) {
                delays.push_back(elapsedMs(timer));
                loop.quit();
            }
        };
        timer.start();
        // The callback is in place and the timer running before the change is made; loop.exec()
        // then returns only when the field has painted the value.
        editor.simulator.visit([&](SimulatedConsole &console) { console.operate(address, value); });
        loop.exec();
        // The callback refers to loop and timer, which end with this pass, so it has to go before
        // another paint can call it.
        field.painted = [] {};
        runEventLoop(10);
    }
    // Once sorted, index 500 * 99 / 100 = 495 is the 99th percentile, with four delays after it.
    std::ranges::sort(delays);
    report({.what = "From a change at the console to its painting, 192 meters running, 99th "
                    "percentile",
            .measured = delays[kChanges * 99 / 100],
            .bound = 16});
}

FIGURE(totalRecall)
{
    const RunningEditor editor;
    for (const bool toConsole : {true, false}) {
        RecallRunner runner;
        QEventLoop loop;
        // The result carried by finished becomes the return value of loop.exec(), which is
        // compared with S_OK below.
        QObject::connect(&runner, &RecallRunner::finished, &loop, &QEventLoop::exit);

        QElapsedTimer sinceTick;
        double longestStall = 0;
        QTimer ticker;
        // A stall shows as a gap between two ticks: the timer is served only when the event loop
        // is free, so a handler that blocks for 40 ms makes a gap of at least 40.
        ticker.callOnTimeout([&] {
            longestStall = std::max(longestStall, elapsedMs(sinceTick));
            sinceTick.start();
        });
        ticker.start(1);
        sinceTick.start();
        // A copy that keeps the starting time, since sinceTick is started again at every tick.
        const QElapsedTimer whole = sinceTick;
        runner.start(editor.window.editor().services(), toConsole);
        if (loop.exec() != S_OK)
            qFatal("The recall has failed");

        const std::string what = toConsole ? "Total recall to the console" : "Total recall from it";
        report({.what = what, .measured = elapsedMs(whole), .bound = 1000});
        report({.what = what + ", longest stall of the window",
                .measured = longestStall,
                .bound = 50});
    }
}

FIGURE(draggedDial)
{
    constexpr int kChanges = 3000;
    std::atomic<qsizetype> bytes = 0;
    TestModel model;
    TestCable cable(model);
    if (!cable.waitUntilOnline())
        qFatal("The model does not come online");
    // Set only when the cable is online, so the traffic of getting there is not counted. Messages
    // that the editor did not send are left out of the sum.
    cable.setFilter([&](const Protocol::Message &message) {
        if (message.sender == Protocol::Sender::Editor)
            bytes += Protocol::encode(message).size();
        return true;
    });

    QElapsedTimer timer;
    timer.start();
    for (int change = 1; change <= kChanges; ++change) {
        // The values run from 1 to 776, then on from 0, so each write differs from the one before.
        model->writeValue(model.address(kFader), change % 777);
        // Holds the pace at one change a millisecond, measured from the start. If a write comes
        // late, the loop is skipped until the changes have caught up.
        while (timer.elapsed() < change)
            QCoreApplication::processEvents();
    }
    // The rate is worked out only when the last value, 3000 % 777 = 669, has arrived, so the time
    // includes the way there.
    if (!QTest::qWaitFor([&] { return cable.get(kFader) == kChanges % 777; }))
        qFatal("The last value has not arrived");
    report({.what = "Sent for a dial dragged at 1,000 changes a second",
            .unit = "bytes/s",
            .measured = double(bytes) * 1000 / elapsedMs(timer),
            .bound = Protocol::kBytesPerSecond});
}

FIGURE(idleOnline)
{
    constexpr int kSpanMs = 5000;
    const RunningEditor editor;
    // Processor time as a share of the span: 50 ms in 5000 ms are 1 %.
    report({.what = "Processor use, online with no meter open",
            .unit = "%",
            .measured = cpuMs([] { runEventLoop(kSpanMs); }) * 100 / kSpanMs,
            .bound = 1});
}
