#include "artwork/theme/Style.h"
#include "benchmarks/support/BareWindow.h"
#include "benchmarks/support/Figure.h"
#include "tests/support/host/TestHost.h"

FIGURE(openingEachWindow)
{
    Theme::apply();
    TestHost host;
    for (const QString &path : host.windowPaths()) {
        const double floor = BareWindow::openingMs();
        report(
            {.what = "Opening " + path.toStdString(),
             .measured = medianMs([&] { host.pick(path); }, 11, [&] { host.closeEditor(nullptr); }),
             .floor = floor,
             .factor = 4});
    }
}
