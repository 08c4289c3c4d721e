/*
 * Measures actions by the clock or by processor time, reduces the runs to a median, and prints a
 * figure beside its limit. The timing functions build on elapsedMs(), and the paired ones on
 * medianInTurn(), which alternates its two sides.
 */
#include "benchmarks/support/Figure.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

void report(const Figure &figure)
{
    // With a floor of 2 ms, a factor of 1.5 and no allowance or bound, the limit is 3 ms. A
    // measurement exactly on the limit holds.
    const double limit = std::max(figure.factor * figure.floor + figure.allowance, figure.bound);
    const bool holds = figure.higherIsBetter ? figure.measured >= limit : figure.measured <= limit;
    const char *unit = figure.unit.c_str();

    std::printf("%s %s: %.4g %s (", holds ? "[ ok ]" : "[MISS]", figure.what.c_str(),
                figure.measured, unit);
    if (figure.factor > 0 || figure.floor > 0)
        std::printf("floor %.4g %s, ", figure.floor, unit);
    std::printf("%s %.4g %s)\n", figure.higherIsBetter ? "at least" : "at most", limit, unit);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    // Index 10 of 21 values. Of an even number it is the upper of the two in the middle: index 2
    // of 4.
    const auto middle = values.begin() + std::ssize(values) / 2;
    // This reorders the values, which is why they are taken by copy.
    std::ranges::nth_element(values, middle);
    return *middle;
}

InTurn medianInTurn(const std::function<double()> &first, const std::function<double()> &second,
                    int rounds)
{
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        firsts.push_back(first());
        seconds.push_back(second());
    }
    return {.first = median(std::move(firsts)), .second = median(std::move(seconds))};
}

double elapsedMs(const std::function<void()> &action, const std::function<void()> &undo)
{
    QElapsedTimer timer;
    timer.start();
    action();
    // Read before undo() runs, which keeps the undoing out of the time.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    undo();
    return ms;
}

double medianMs(const std::function<void()> &action, int runs, const std::function<void()> &undo)
{
    // The warm-up run is undone too, so that the first timed run starts from the same state as the
    // others.
    action();
    undo();
    std::vector<double> times(runs);
    for (double &time : times)
        time = elapsedMs(action, undo);
    return median(std::move(times));
}

InTurn medianMsInTurn(const Timed &first, const Timed &second, int runs)
{
    for (const Timed *timed : {&first, &second}) {
        timed->action();
        timed->undo();
    }
    return medianInTurn([&] { return elapsedMs(first.action, first.undo); },
                        [&] { return elapsedMs(second.action, second.undo); }, runs);
}

double cpuMs(const std::function<void()> &action)
{
    const std::clock_t start = std::clock();
    action();
    // Time spent asleep does not count, so an idle wait costs next to nothing here.
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    // Qt's default coarse timer may be off by five percent.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
