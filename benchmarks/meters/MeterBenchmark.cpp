#include "artwork/paint/Meter.h"
#include "benchmarks/support/Figure.h"
#include "widgets/meters/CMeter.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

constexpr int kMeters = 64;
constexpr int kPerRow = 24;
constexpr int kFrames = 30 * 20;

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

/// Twenty seconds of a programme in which nearly every bar moves in every frame.
template<typename Meter>
double playMs()
{
    const Images images;
    QWidget window;
    window.resize(702, 570);
    std::vector<Meter *> meters;
    for (int i = 0; i < kMeters; ++i) {
        meters.push_back(new Meter(&window, images));
        meters.back()->move(60 + i % kPerRow * 25, 70 + i / kPerRow * 165);
    }
    window.show();
    runEventLoop(100);
    return cpuMs([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kMeters; ++i)
                meters[i]->setLevel(3200 + qRound(700 * std::sin(frame * 0.4 + i * i)));
            QCoreApplication::processEvents();
        }
    });
}

} // namespace

FIGURE(barMeters)
{
    report({.what = "64 meters, 600 frames, against bare widgets that draw two pixmaps",
            .measured = playMs<RealMeter>(),
            .floor = playMs<BareMeter>(),
            .factor = 1.5});
}
