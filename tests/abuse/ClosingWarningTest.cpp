// The scene window warns from inside its closing, and the world goes on while the box is open.

#include "tests/support/MessageAnswers.h"
#include "tests/support/host/TestHost.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

TEST(ClosingWarning, SurvivesTheEndOfThePage)
{
    TestHost host;
    host.api()->writeValue(host.address("kMixFader/kFader"), 0);
    MessageAnswers user;
    for (const char *command : {"Windows/Close", "Windows/Close All"}) {
        host.pick("Windows/Scene/Fade Time");
        user.respond([&](QMessageBox &box) {
            const QPointer guard = &box;
            host.deactivate();
            if (guard)
                guard->accept();
        });
        host.pick(command);
        host.activate();
    }
}

} // namespace
