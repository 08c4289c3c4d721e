/*
 * Runs the registered benchmarks inside one Qt application, which closing the last window does not
 * end.
 */
#include "tests/support/TestEnvironment.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    const TestEnvironment environment;
    benchmark::Initialize(&argc, argv);

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
