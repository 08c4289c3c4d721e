// A session that the host loads brings back its own windows when the page is next in front,
// wherever the page was meanwhile.

#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/EmptyPages.h"
#include "tests/support/host/TestHost.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Where the page is while the host loads, and how it comes back.
struct Moment
{
    const char *name;
    TestHostOptions::Stage stage;
    std::function<void(TestHost &)> leave;
    std::function<void(TestHost &)> comeBack;
};

void PrintTo(const Moment &moment, std::ostream *out)
{
    *out << moment.name;
}

const Moment kMoments[] = {
    {"before the first show", TestHostOptions::Initialised, [](TestHost &) {},
     [](TestHost &host) { host.activate(); }},
    {"while the page is hidden", TestHostOptions::Shown, [](TestHost &host) { host.hidePage(); },
     [](TestHost &host) {
         host.page()->Show(SW_SHOW);
         host.settle();
     }},
    // The windows that were open when the page went away do not come back.
    {"while the page is away", TestHostOptions::Shown,
     [](TestHost &host) {
         host.pick("Windows/Utility/Preference");
         host.deactivate();
     },
     [](TestHost &host) { host.activate(); }},
};

struct Place
{
    QString title;
    QRect frame;
    bool operator==(const Place &) const = default;
};

void PrintTo(const Place &place, std::ostream *out)
{
    *out << qPrintable(place.title) << " at " << qPrintable(QDebug::toString(place.frame));
}

QList<Place> placesIn(const TestHost &host)
{
    QList<Place> places;
    for (const QWidget *editor : host.editors())
        places.append({editor->windowTitle(), editor->parentWidget()->geometry()});
    return places;
}

class ALoadedSession : public testing::TestWithParam<Moment>
{
protected:
    MessageAnswers user;
};

TEST_P(ALoadedSession, BringsBackItsOwnWindows)
{
    QByteArray session;
    QList<Place> saved;
    {
        TestHost host;
        host.pick("Windows/Scene/Fade Time")->parentWidget()->move(23, 41);
        host.pick("Windows/Patch Editor/Input")->parentWidget()->move(180, 120);
        saved = placesIn(host);
        session = host.saveSession();
    }

    TestHost host({.stage = GetParam().stage});
    GetParam().leave(host);
    ASSERT_EQ(host.loadSessionLeavingThePage(session), S_OK);
    GetParam().comeBack(host);

    EXPECT_EQ(placesIn(host), saved);
    for (const QWidget *editor : host.editors())
        EXPECT_EQ(emptyPages(*editor), QStringList()) << qPrintable(editor->windowTitle());
}

INSTANTIATE_TEST_SUITE_P(Moments, ALoadedSession, testing::ValuesIn(kMoments));

} // namespace
