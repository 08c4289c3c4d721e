/*
 * Measures the processor time of moving level meters, on their own and on the editor's input meter
 * page, and counts repaints of meters that stand still or are not showing. Bridge lays out 64
 * meters of one kind and moves them frame by frame, so RealMeter and BareMeter go through the same
 * levels. For the page, showMeterPage opens the tabs and Recording counts the messages of the
 * simulated console, so that a low time cannot come from missing frames unnoticed.
 */
#include "artwork/paint/Meter.h"
#include "artwork/theme/Style.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/PaintCounter.h"
#include "benchmarks/support/editor/RunningEditor.h"
#include "interfaces/IClientServices.h"
#include "simulator/SimulatedConsole.h"
#include "widgets/meters/CMeter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <vector>

namespace {

constexpr int kMeters = 64;
constexpr int kPerRow = 24;
// Twenty seconds at 30 frames a second, which playMs runs through without waiting.
constexpr int kFrames = 30 * 20;
constexpr int kFrameMs = 33;
constexpr int kWatchMs = 8000;

struct Images
{
    QPixmap lit = QPixmap::fromImage(Art::litBar(MeterScales::s_meterLevels));
    QPixmap unlit = QPixmap::fromImage(Art::unlitBar(MeterScales::s_meterLevels));
};

// Draws a bar with two pixmaps and nothing more, as the floor for CMeter. It refers to the images
// without copying them, so they have to be there whenever it paints.
class BareMeter : public QWidget
{
public:
    BareMeter(QWidget *parent, const Images &images) : QWidget(parent), m_images(images)
    {
        // Qt then does not clear the background, so paintEvent has to cover the whole widget,
        // which the unlit bar drawn first is there for.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(images.lit.size());
    }

    void setLevel(int level)
    {
        // The first lit row, counted from the top. Level 0 gives height(), with nothing lit; full
        // scale gives 0.
        m_top = height() - level * height() / MeterLevel::kFullScale;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_images.unlit);
        // Source and target start at the same row, so the colours of the scale stay where they are
        // while the bar rises and falls.
        painter.drawPixmap(0, m_top, m_images.lit, 0, m_top, width(), height() - m_top);
    }

private:
    const Images &m_images;
    int m_top = 0;
};

class RealMeter : public CMeter
{
public:
    RealMeter(QWidget *parent, const Images &images) : CMeter(parent)
    {
        setMeterImage(images.lit);
        setMeterBgndImage(images.unlit);
    }

    void setLevel(int level)
    {
        // The level goes in as two halves of seven bits, the high one first: 3200 becomes 25 and
        // 0. The same kind of notification reaches process() as for a bound meter.
        const quint8 reading[] = {quint8(level >> 7), quint8(level & 0x7f), 31, 0};
        process(reading, kOpNotify, 0);
    }
};

/// Shows a programme in which nearly every bar moves in every frame.
template<typename Meter>
class Bridge : public QWidget
{
public:
    Bridge()
    {
        resize(702, 570);
        for (int i = 0; i < kMeters; ++i) {
            m_meters.push_back(new Meter(this, m_images));
            // Rows of 24, with 25 pixels from one meter to the next: index 25 is the second in the
            // second row, at 85, 235.
            m_meters.back()->move(60 + i % kPerRow * 25, 70 + i / kPerRow * 165);
        }
        show();
        runEventLoop(100);
    }

    void advance()
    {
        ++m_frame;
        // Levels stay between 2500 and 3900. The i * i term gives the bars different phases, and
        // as nothing is random, both kinds of meter get the same programme.
        for (int i = 0; i < kMeters; ++i)
            m_meters[i]->setLevel(3200 + qRound(700 * std::sin(m_frame * 0.4 + i * i)));
    }

private:
    const Images m_images;
    std::vector<Meter *> m_meters;
    int m_frame = 0;
};

// Gives the processor time of all frames, not counting the building of the bridge. Without
// processEvents() after each frame, the updates would merge and few frames would be painted.
template<typename Meter>
double playMs()
{
    Bridge<Meter> bridge;
    return cpuMs([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            bridge.advance();
            QCoreApplication::processEvents();
        }
    });
}

// Plays the bare bars in real time for as long as the editor's page is watched: 8000 ms at 33 ms a
// frame, about 242 frames. The precise timer matters, since Qt's default type may be off by 5 %.
double bareProgramMs()
{
    Bridge<BareMeter> bridge;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] { bridge.advance(); });
    frames.start(kFrameMs);
    return cpuMs([] { runEventLoop(kWatchMs); });
}

/// Opens the tab window, or only changes its tab.
QWidget *showMeterPage(RunningEditor &editor, int item)
{
    const QUuid meterTabs("{43E8E2A4-68E3-4A4D-9030-5A1C02DEE859}");
    QWidget *tabs = nullptr;
    if (editor.api().MAPI_cs()->openEditor(&meterTabs, item, &tabs, nullptr, true) != S_OK)
        qFatal("The meter window does not open");
    runEventLoop(1000);
    return tabs;
}

/// Keeps what the simulated console sends.
class Recording
{
public:
    explicit Recording(Console::Simulator &simulator) : m_simulator(simulator)
    {
        // The connection has no receiver object, so the lambda runs in the thread that emits the
        // signal. It captures this, so finish() has to be called before the recording is
        // destroyed.
        m_simulator.visit([this](Console::SimulatedConsole &console) {
            m_connection = QObject::connect(&console, &Console::SimulatedConsole::sent,
                                            [this](const QByteArray &bytes) { m_sent << bytes; });
        });
    }

    /// Ends the recording. Gives the number of messages for each element that has readings.
    std::map<int, int> finish()
    {
        // Disconnects first, so that m_sent no longer grows while it is read.
        m_simulator.visit([this](auto &) { QObject::disconnect(m_connection); });
        std::map<int, int> messages;
        for (const QByteArray &bytes : std::as_const(m_sent)) {
            // value() insists that each recorded message can be decoded. Those without readings
            // are then passed over.
            const Console::Protocol::Message message = Console::Protocol::decode(bytes).value();
            if (const auto *readings = std::get_if<Console::Protocol::Readings>(&message.body))
                ++messages[readings->element];
        }
        return messages;
    }

private:
    Console::Simulator &m_simulator;
    QMetaObject::Connection m_connection;
    QByteArrayList m_sent;
};

} // namespace

FIGURE(barMeters)
{
    constexpr int kRounds = 5;
    const InTurn played = medianInTurn(playMs<RealMeter>, playMs<BareMeter>, kRounds);
    report({.what = "64 meters, 600 frames, against bare widgets that draw two pixmaps",
            .measured = played.first,
            .floor = played.second,
            .factor = 1.5});

    const Images images;
    RealMeter meter(nullptr, images);
    meter.setLevel(3200);
    meter.show();
    runEventLoop(100);
    PaintCounter paints;
    // Installed after the first paint, so only a repaint caused by the second, equal level is
    // counted.
    meter.installEventFilter(&paints);
    meter.setLevel(3200);
    runEventLoop(100);
    report({.what = "Repaints of a meter whose height stays the same",
            .unit = "repaints",
            .measured = double(paints.count)});
}

FIGURE(inputMeterPage)
{
    constexpr int kRounds = 3;
    Theme::apply();
    std::map<int, int> messages;
    // The editor goes before the bare bars take their turn: even idle, it would weigh on them.
    const auto watchPage = [&] {
        RunningEditor editor;
        editor.window.resize(1280, 900);
        const auto playing = [](const CMeter *meter) { return meter->value() > 1; };
        // A page whose bars stand still would look cheap, so the run ends unless at least 64
        // meters show a value above 1.
        if (std::ranges::count_if(showMeterPage(editor, 1)->findChildren<CMeter *>(), playing)
            < kMeters)
            qFatal("Not all inputs are playing");

        Recording recording(editor.simulator);
        const double ms = cpuMs([] { runEventLoop(kWatchMs); });
        messages = recording.finish();
        return ms;
    };
    const InTurn watched = medianInTurn(watchPage, bareProgramMs, kRounds);
    report({.what = "8 s of the input meter page, with simulator and link, against 64 bare bars",
            .measured = watched.first,
            .floor = watched.second,
            .factor = 2});

    // Frames that were left out would flatter the time. These are those of the last turn.
    const auto [fewest, most] = std::ranges::minmax(messages | std::views::values);
    // The element with the fewest messages is set against 30 * 8000 / 1000 = 240 frames, so one
    // that falls behind is not hidden by the others.
    report({.what = "Meter frames in those 8 s",
            .unit = "frames",
            .measured = double(fewest),
            .bound = 30 * kWatchMs / 1000,
            .higherIsBetter = true});
    // The other end of the range: the element with the most messages, against 8000 / 33, about
    // 242.
    report({.what = "Messages for one element in those 8 s, against one a frame",
            .unit = "messages",
            .measured = double(most),
            .floor = double(kWatchMs) / kFrameMs,
            .factor = 1,
            .allowance = 1});

    RunningEditor editor;
    editor.window.resize(1280, 900);
    // The meters are collected while their tab is open. The next call changes the tab and waits a
    // second, so paints from the change are over before the counter is installed.
    const QList<CMeter *> meters = showMeterPage(editor, 1)->findChildren<CMeter *>();
    showMeterPage(editor, 2);
    PaintCounter paints;
    for (CMeter *meter : meters)
        meter->installEventFilter(&paints);
    runEventLoop(1000);
    report({.what = "Repaints in a second of a meter page that is not showing",
            .unit = "repaints",
            .measured = double(paints.count)});
}
