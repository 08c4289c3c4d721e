/*
 * Tests the painting code at three levels: the theme's colours and fonts, the drawing helpers, and
 * the files the generator wrote. Helpers paint into small images whose pixels are then measured,
 * and mistakes are caught as Qt messages through faultsOf. The Generator tests paint nothing
 * themselves but read a strip from the resources and a movie from the test folder.
 */
#include "artwork/Artwork.h"
#include "tests/support/Printers.h"

#include <QMovie>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// What would fail the build if a painter did this.
QString faultsOf(const std::function<void()> &paint)
{
    // A message handler is a plain function pointer and its lambda can capture nothing, so the
    // text is kept in a static that is cleared on each call.
    static QString faults;
    faults.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { faults += message; });
    // The guard puts the previous handler back even if paint() throws.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    paint();
    return faults;
}

/// The bounds of what is clearly lighter than black.
QRect inkOf(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel, so a picture
    // without ink returns a null rectangle.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 70)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 / 0.05). Taking
// the larger quotient makes the order of the arguments irrelevant.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.05 + 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
               + 0.0722 * linear(colour.blueF());
    };
    return std::max(luminance(a) / luminance(b), luminance(b) / luminance(a));
}

TEST(Theme, LegendsAreReadableOnEverySurfaceAndTint)
{
    using namespace Theme;
    for (const QColor &surface : {kWindow, kPanel, kSection, kWell, kDesk}) {
        // 4.5 is the WCAG AA minimum for text of normal size.
        for (const QColor &text : {kTitle, kLegend, kLegendDim, kValue})
            EXPECT_GE(contrast(text, surface), 4.5) << qPrintable(text.name() + surface.name());
    }
    for (const QColor &tint : {kAccent, kMute, kDca, kSafe, kWarning}) {
        EXPECT_GE(contrast(kLegendOnTint, tint), 4.5) << qPrintable(tint.name());
        EXPECT_GE(contrast(kControl, tint), 2.5) << "on and off differ in brightness too";
    }
}

TEST(Theme, DigitsOfTheNamedFontsFillTheLowestFieldUnclipped)
{
    // The picture is larger than the field on every side, so digits that overflow show up as ink
    // outside rows 10 to 16 instead of being cut off by the edge.
    const QRect field(10, 10, 20, 7);
    for (const QStringView family : {Theme::kDotFont1, Theme::kDotFont3}) {
        const QFont font = Theme::namedFont(family);
        const QRect ink = inkOf(Art::picture({40, 30}, Qt::black, [&](QPainter &painter) {
            painter.setFont(font);
            painter.setPen(Qt::white);
            // drawText() takes the baseline here, not the top of the text, hence
            // centredBaseline().
            painter.drawText(field.left(), Theme::centredBaseline(font, field), u"-138"_s);
        }));
        EXPECT_TRUE(field.contains(ink));
        EXPECT_EQ(ink.height(), field.height());
    }
}

TEST(Legend, EitherStaysInsideItsRectangleOrFailsTheBuild)
{
    for (const QString &text : {u"PEAK HOLD"_s, u"48"_s, u"Category"_s, u"MUTE\nSAFE"_s}) {
        int fitted = 0;
        int refused = 0;
        for (int width = 4; width < 60; ++width) {
            for (const int height : {6, 7, 9, 17}) {
                // The largest rectangle ends at x 88 and y 36 in a picture of 120 by 60, which
                // leaves room to see ink that spills over.
                const QRect rect(30, 20, width, height);
                QImage image;
                const QString faults = faultsOf([&] {
                    image = Art::picture({120, 60}, Qt::black, [&](QPainter &painter) {
                        Art::legend(painter, rect, text);
                    });
                });
                ++(faults.isEmpty() ? fitted : refused);
                if (faults.isEmpty()) {
                    // The union equals the rectangle only if no ink lies outside it.
                    EXPECT_EQ(rect | inkOf(image), rect) << qPrintable(text);
                }
            }
        }
        // Both outcomes must occur for each text, or the range of sizes would not have tested the
        // limit between them.
        EXPECT_GT(fitted, 0);
        EXPECT_GT(refused, 0);
    }
}

TEST(Painting, MistakesFailTheBuild)
{
    const QTemporaryDir folder;
    Art::Pictures pictures(folder.path(), folder.path());
    const QImage small = Art::picture({4, 4}, Qt::red);
    // This first add takes the name, so the first case below is a repeat.
    pictures.add(u"a.png"_s, small);
    // Returns a function instead of painting at once, so that the panel is drawn inside faultsOf,
    // where its messages are caught.
    const auto onPanel = [](const std::function<void(QPainter &)> &draw) {
        return [draw] { Art::panel({60, 140}, draw); };
    };

    const std::pair<const char *, std::function<void()>> cases[] = {
        {"painted twice", [&] { pictures.add(u"a.png"_s, small); }},
        {"empty", [&] { pictures.addFile(u"b.png"_s, {}); }},
        {"Cannot write", [&] { pictures.add(u"missing/c.png"_s, small); }},
        {"Cannot join",
         [&] {
             // The second picture is 3 wide against 4.
             Art::stacked({small, small.copy(0, 0, 3, 4)});
         }},
        {"leaves the picture", onPanel([](QPainter &painter) {
             // The legend starts at 45 and is 40 wide, so it runs past the panel's width of 60.
             Art::legend(painter, {45, 0, 40, 9}, u"MIX"_s);
         })},
        {"touches its neighbour", onPanel([](QPainter &painter) {
             Art::barScale(painter, {0, 9, 24, 121}, MeterScales::s_meterLevels, {-50, -60});
         })},
    };
    // Only part of the message is compared, as faultsOf joins everything that was reported into
    // one string.
    for (const auto &[message, mistake] : cases)
        EXPECT_TRUE(faultsOf(mistake).contains(QLatin1StringView(message))) << message;
}

TEST(Painting, TheLevelBarChangesColourWhereTheScaleSays)
{
    const QImage bar = Art::litBar(MeterScales::s_meterLevels);
    ASSERT_EQ(bar.size(), QSize(11, 121));
    // Lengths count from the bottom of the bar: 1 is row 120 and 119 is row 2. Low therefore ends
    // at 67, high covers 68 to 118, and over begins at 119. Comparing hues leaves the brightness
    // free to vary.
    const auto hueAt = [&](int length) { return bar.pixelColor(5, 121 - length).hue(); };
    EXPECT_NEAR(hueAt(67), Theme::kLevelLow.hue(), 2);
    EXPECT_NEAR(hueAt(68), Theme::kLevelHigh.hue(), 2);
    EXPECT_NEAR(hueAt(118), Theme::kLevelHigh.hue(), 2);
    EXPECT_NEAR(hueAt(119), Theme::kLevelOver.hue(), 2);
}

TEST(Generator, EmbedsAnOpaqueStripWithTheLitFrameFirst)
{
    const QImage strip(u":/images/artwork_test/mute.png"_s);
    // Three frames of 35 by 11, one above the other.
    ASSERT_EQ(strip.size(), QSize(35, 33));
    EXPECT_FALSE(strip.hasAlphaChannel());
    // Row 16 is row 5 of the second frame (16 - 11), so the same spot is compared lit and unlit.
    EXPECT_GT(qRed(strip.pixel(2, 5)), 2 * qRed(strip.pixel(2, 16)));
}

TEST(Generator, WritesAMovieThatRepeats)
{
    QMovie movie(QString::fromUtf8(CORVEX2_TEST_DIR "/artwork_test.mng"));
    QList<QColor> shown;
    QObject::connect(&movie, &QMovie::frameChanged,
                     [&] { shown.append(movie.currentImage().pixelColor(7, 3)); });
    movie.start();
    // Six changes of a movie with two frames take it through three rounds, so one that stopped
    // after the first would time out here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 6; }));
    // More than six frames may have arrived by now, so only the first six are compared.
    EXPECT_EQ(shown.mid(0, 6),
              (QList<QColor>{Qt::red, Qt::blue, Qt::red, Qt::blue, Qt::red, Qt::blue}));
}

} // namespace
