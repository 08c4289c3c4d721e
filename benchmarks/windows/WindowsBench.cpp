/*
 * Times the opening of each window that the host lists, closing it again after each run.
 */
#include "benchmarks/support/Figure.h"
#include "benchmarks/support/Opening.h"
#include "tests/support/host/TestHost.h"

FIGURE(openingEachWindow)
{
    TestHost host;
    for (const QString &path : host.windowPaths()) {
        reportOpening(
            path.toStdString(), [&] { host.pick(path); }, [&] { host.closeEditor(nullptr); });
    }
}
