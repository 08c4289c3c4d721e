/*
 * Writes two small movies into a temporary folder and checks how the widget picks, starts and
 * repeats them. The frames differ in colour, so the top left pixel of the current image tells
 * which movie and which frame is showing. Nothing plays until the path prefix is set.
 */
#include "artwork/paint/Pictures.h"
#include "artwork/paint/Strip.h"
#include "tests/support/Printers.h"
#include "widgets/meters/CMovieWidget.h"

#include <QMovie>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct MovieWidget : testing::Test
{
    MovieWidget()
    {
        Art::Pictures pictures(folder.path(), folder.path());
        const auto frame = [](const QColor &colour) { return Art::picture({8, 4}, colour); };
        pictures.addMovie(u"a.mng"_s, {frame(Qt::red), frame(Qt::black), frame(Qt::white)}, 100);
        pictures.addMovie(u"b.mng"_s, {frame(Qt::blue), frame(Qt::black)}, 100);
        // The empty entry takes no index: a.mng is movie 0, b.mng is 1 and missing.mng, which is
        // never written, is 2.
        widget.setImageFileNameList(u"a.mng;;b.mng;missing.mng"_s);
        widget.toggleMovie(false);
    }

    QColor shown() const { return widget.movie()->currentImage().pixelColor(0, 0); }

    QTemporaryDir folder;
    CMovieWidget widget;
};

TEST_F(MovieWidget, PlaysOneMovieAtATimeEachFromItsStart)
{
    EXPECT_EQ(widget.movie(), nullptr) << "there is no folder yet";
    widget.setPathPrefix(folder.path());
    QMovie *first = widget.movie();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shown(), Qt::red);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->currentFrameNumber() > 0; }));

    widget.playBackSpeed(false);
    widget.toggleMovie(true);
    EXPECT_EQ(shown(), Qt::blue);
    // Speed is a percentage. It was lowered before the switch, so it has to carry over to the
    // movie chosen next.
    EXPECT_EQ(widget.movie()->speed(), 50);
    EXPECT_EQ(first->state(), QMovie::NotRunning);

    widget.toggleMovie(false);
    EXPECT_EQ(shown(), Qt::red);
}

TEST_F(MovieWidget, RepeatsWithoutCachingMoreThanOneRound)
{
    widget.setPathPrefix(folder.path());
    QList<int> frames;
    QObject::connect(widget.movie(), &QMovie::frameChanged, [&](int frame) { frames << frame; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() >= 12; }));
    // Twelve changes of a three-frame movie make about four rounds, so a number that went on
    // counting would pass 3.
    EXPECT_LE(std::ranges::max(frames), 3);
}

TEST_F(MovieWidget, ShowsNothingForAMovieThatIsNotThere)
{
    widget.setPathPrefix(folder.path());
    widget.setCurrentMovie(2);
    EXPECT_TRUE(widget.movie()->currentImage().isNull());
    widget.toggleMovie(true);
    // Movie 1 is selected, and the new list ends at movie 0.
    widget.setImageFileNameList(u"a.mng"_s);
    EXPECT_EQ(widget.movie(), nullptr);
}

} // namespace
