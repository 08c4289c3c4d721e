#include "artwork/paint/Meter.h"
#include "artwork/theme/Style.h"
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/editor/RunningEditor.h"
#include "interfaces/IClientServices.h"
#include "widgets/meters/CMeter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMeters = 64;
constexpr int kPerRow = 24;
constexpr int kFrames = 30 * 20;
constexpr int kFrameMs = 33;
constexpr int kWatchMs = 8000;

struct Images
{
    QPixmap lit = QPixmap::fromImage(Art::litBar(MeterScales::s_meterLevels));
    QPixmap unlit = QPixmap::fromImage(Art::unlitBar(MeterScales::s_meterLevels));
};

class BareMeter : public QWidget
{
public:
    BareMeter(QWidget *parent, const Images &images) : QWidget(parent), m_images(images)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(images.lit.size());
    }

    void setLevel(int level)
    {
        m_top = height() - level * height() / MeterLevel::kFullScale;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_images.unlit);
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
            m_meters.back()->move(60 + i % kPerRow * 25, 70 + i / kPerRow * 165);
        }
        show();
        runEventLoop(100);
    }

    void advance()
    {
        ++m_frame;
        for (int i = 0; i < kMeters; ++i)
            m_meters[i]->setLevel(3200 + qRound(700 * std::sin(m_frame * 0.4 + i * i)));
    }

private:
    const Images m_images;
    std::vector<Meter *> m_meters;
    int m_frame = 0;
};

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

double bareProgramMs()
{
    Bridge<BareMeter> bridge;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] { bridge.advance(); });
    frames.start(kFrameMs);
    return cpuMs([] { runEventLoop(kWatchMs); });
}

double wholeProgramMs()
{
    RunningEditor editor;
    const QUuid meterTabs("{43E8E2A4-68E3-4A4D-9030-5A1C02DEE859}");
    QWidget *tabs = nullptr;
    editor.window.resize(1280, 900);
    if (editor.api().MAPI_cs()->openEditor(&meterTabs, 1, &tabs, nullptr, true) != S_OK)
        qFatal("The meter window does not open");
    runEventLoop(1000);

    const QList<CMeter *> meters = tabs->findChildren<CMeter *>();
    if (std::ranges::count_if(meters, [](CMeter *meter) { return meter->value() > 1; }) < kMeters)
        qFatal("Not all inputs are playing");
    return cpuMs([] { runEventLoop(kWatchMs); });
}

} // namespace

FIGURE(barMeters)
{
    report({.what = "64 meters, 600 frames, against bare widgets that draw two pixmaps",
            .measured = playMs<RealMeter>(),
            .floor = playMs<BareMeter>(),
            .factor = 1.5});
}

FIGURE(inputMeterPage)
{
    const double floor = bareProgramMs();
    Theme::apply();
    report({.what = "8 s of the input meter page, with simulator and link, against 64 bare bars",
            .measured = wholeProgramMs(),
            .floor = floor,
            .factor = 2});
}
