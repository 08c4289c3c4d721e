/*
 * Feeds time code counters to a display and checks its text, how it limits repainting, and its
 * font size. Text may change some time after a reading arrives, so the tests wait in the event
 * loop instead of comparing at once.
 */
#include "tests/support/Printers.h"
#include "tests/support/model/TestModel.h"
#include "tests/widgets/meters/MeterTestSupport.h"
#include "widgets/meters/CTimeDisplay.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TimeDisplay : testing::Test
{
    TimeDisplay()
    {
        display.setNamedAddress(u"00kSetupLocTimeMMC"_s);
        model.bind(&display);
    }

    bool comesToShow(const QString &text)
    {
        return QTest::qWaitFor([&] { return display.text() == text; });
    }

    TestModel model;
    CTimeDisplay display;
};

TEST_F(TimeDisplay, ShowsTheCounterWithADotAtDropFrameRates)
{
    model.feedTimeCode(1, 2, 3, 4);
    EXPECT_TRUE(comesToShow(u"01:02:03.04"_s));
    for (const int rate : {1, 2, 3, 4}) {
        model.set(u"00kSetupTCEventParams/kTCEventFrameRate"_s, rate);
        // The odd rates, 1 and 3, add a trailing dot. The counter is not fed again, so the rate
        // alone must renew the text.
        EXPECT_TRUE(comesToShow(rate % 2 ? u"01:02:03.04."_s : u"01:02:03.04"_s)) << rate;
    }
}

TEST_F(TimeDisplay, HoldsBackWhatComesTooSoonAndPaintsTheLastAtAServiceTick)
{
    display.setUpdateFrequency(1);
    PaintLog log(display);
    display.repaint();
    // Discards the repaint above, so that the next take can hold nothing but what the twenty
    // readings caused.
    log.take();
    for (quint8 frame = 1; frame <= 20; ++frame)
        display.process(Console::Reading{0, 0, 0, frame}.data(), kOpNotify, 0);
    EXPECT_EQ(log.take(), QRegion());

    display.setUpdateFrequency(0);
    EXPECT_EQ(display.updateFrequency(), 20);
    // The nineteen readings before this one are never painted.
    EXPECT_TRUE(comesToShow(u"00:00:00.20"_s));
}

TEST_F(TimeDisplay, TakesTheCounterFromAnotherThread)
{
    std::thread([&] {
        display.process(Console::Reading{255, 59, 59, 29}.data(), kOpNotify, 0);
    }).join();
    // Hours use the whole byte and do not wrap at 24.
    EXPECT_TRUE(comesToShow(u"255:59:59.29"_s));
}

TEST(TimeDisplaySize, TheFontShrinksOnceInPointsOrInPixels)
{
    QFont inPoints;
    inPoints.setPointSize(48);
    QFont inPixels;
    inPixels.setPixelSize(48);
    for (const QFont &font : {inPoints, inPixels}) {
        CTimeDisplay display;
        display.setFont(font);
        const QSize first = display.sizeHint();
        EXPECT_EQ(display.sizeHint(), first);
        // A font set in points reports -1 pixels and the reverse, so the larger number is the size
        // in use. The second sizeHint() must not shrink it again.
        EXPECT_EQ(std::max(display.font().pointSize(), display.font().pixelSize()), 36);
    }
}

} // namespace
