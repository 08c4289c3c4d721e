/*
 * Shows level meters, a time display and a movie, and acts as the console that feeds them. Widgets
 * are created and bound to addresses first, then the model is set online and a timer starts. Each
 * tick sends new levels and a time to the page. One frame counter, held in the timer's callback,
 * drives both, so the clock and the levels advance together.
 */
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "memapi/IMemAPI.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/Readings.h"
#include "tools/gallery/pages/MetersLayout.h"
#include "utilities/ImageSource.h"
#include "widgets/meters/CMeter.h"
#include "widgets/meters/CMovieWidget.h"
#include "widgets/meters/CPixmapMeter.h"
#include "widgets/meters/CThresholdMeter.h"
#include "widgets/meters/CTimeDisplay.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

using namespace Gallery::Meters;
using namespace Qt::StringLiterals;

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kLadderTable = 1120;
constexpr int kNeedleTable = 1121;

// The channel is written as two hexadecimal digits: channel 10 gives
// "0AkMeterInputRaw/kMeterInPreFader".
QString levelAddress(int channel)
{
    return QString::asprintf("%02XkMeterInputRaw/kMeterInPreFader", channel);
}

void addBars(Gallery::Sheet &sheet)
{
    sheet.section(u"CMeter"_s);
    int channel = 0;
    for (const Bar &bar : kBars) {
        auto *backdrop = sheet.add(QString::fromUtf8(bar.name), new QLabel);
        backdrop->setPixmap(ImageSource::pixmap(bar.picture("backdrop")));
        // The meter is a child of its backdrop, so the position set below is relative to that
        // picture and the two move as one when the sheet is laid out.
        auto *meter = new CMeter(backdrop);
        meter->setMeterImage(ImageSource::pixmap(bar.picture("lit")));
        meter->setMeterBgndImage(ImageSource::pixmap(bar.picture("unlit")));
        meter->setMeterSelector(static_cast<CMeter::EMeterSelector>(bar.selector));
        // Each bar listens to the next channel, starting from 0, so the order of kBars decides
        // which level a bar shows.
        meter->setNamedAddress(levelAddress(channel++));
        meter->move(bar.meterPosition());
    }
}

// Everything here reads channel 0, the channel of the first bar, so the different displays can be
// compared on the same level.
void addPictureMeters(Gallery::Sheet &sheet)
{
    sheet.section(u"CPixmapMeter and CThresholdMeter"_s);
    const auto add = [&](const QString &caption, const QString &picture, int frames, int table) {
        auto *meter = sheet.add(caption, new CPixmapMeter);
        meter->setCombinedImage(ImageSource::pixmap(picture));
        meter->setnSubImages(frames);
        meter->setMeterTableId(table);
        meter->setNamedAddress(levelAddress(0));
    };
    add(u"Needle"_s, u"meter_needle.png"_s, kNeedleFrames, kNeedleTable);
    add(u"Segments"_s, u"meter_ladder.png"_s, kLadderFrames, kLadderTable);

    auto *lamp = sheet.add(u"Red from -18 dB"_s, new CThresholdMeter);
    lamp->setCombinedImage(ImageSource::pixmap(u"sample_lamp.png"_s));
    lamp->adjustParams();
    // The threshold is converted from decibels to the meter's own scale, and it has to agree with
    // the caption above.
    lamp->setThresholdLevel(MeterLevel::fromDecibels(-18));
    lamp->setNamedAddress(levelAddress(0));
    lamp->changeState(1);
}

void addTimeAndMovie(Gallery::Sheet &sheet)
{
    sheet.section(u"CTimeDisplay and CMovieWidget"_s);
    auto *time = sheet.add(u"Time code"_s, new CTimeDisplay);
    QPalette palette;
    palette.setColor(QPalette::Window, Theme::kWell);
    palette.setColor(QPalette::WindowText, Theme::kValue);
    time->setPalette(palette);
    time->setFont(Theme::namedFont({}, 28));
    time->setNamedAddress(u"00kSetupLocTimeMMC"_s);

    auto *movie = sheet.add(u"Movie"_s, new CMovieWidget);
    movie->setImageFileNameList(u"first.mng;second.mng"_s);
    movie->setPathPrefix(QCoreApplication::applicationDirPath());
    movie->setCurrentMovie(0);
    QObject::connect(sheet.add(u"Second"_s, new QCheckBox), &QCheckBox::toggled, movie,
                     &CMovieWidget::toggleMovie);
}

/// Plays the console's part: swelling levels for every meter of the page, and a running clock.
void feed(Gallery::Sheet &sheet, int frame)
{
    Gallery::swellMeters(sheet, frame);
    // Whole seconds of play. Frame 2000 gives 66 seconds, which is sent as 1 minute, 6 seconds and
    // frame 20.
    const int seconds = frame / kFramesPerSecond;
    Gallery::feedReading(
        sheet, *sheet.findChild<CTimeDisplay *>(),
        {1, quint8(seconds / 60 % 60), quint8(seconds % 60), quint8(frame % kFramesPerSecond)});
}

void build(Gallery::Sheet &sheet)
{
    addBars(sheet);
    addPictureMeters(sheet);
    addTimeAndMovie(sheet);

    sheet.model().MAPI_setOnline(IMemAPI::kOnlineFully);
    auto *timer = new QTimer(&sheet);
    // The count is passed before it is advanced, so the clock starts at frame 0. The sheet is the
    // context object, which ends the callback together with the sheet it refers to.
    timer->callOnTimeout(&sheet, [&sheet, frame = 0]() mutable { feed(sheet, frame++); });
    // Integer division gives 33 ms, so 30 frames take about 990 ms and the shown clock runs
    // slightly ahead of real time.
    timer->start(1000 / kFramesPerSecond);
}

const Gallery::Page page("Meters", build);

} // namespace
