#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// One promise about speed or size: what was measured, beside its floor from the same run.
///
///     FIGURE(gridRepaint)
///     {
///         const InTurn repaint =
///             medianMsInTurn({[&] { large.repaint(); }}, {[&] { small.repaint(); }});
///         report({.what = "Repaint, 256 x 256 grid against 64 x 64",
///                 .measured = repaint.first,
///                 .floor = repaint.second,
///                 .factor = 1.5});
///     }
///
/// A time and its floor are taken in turn, so that a change in the machine's load weighs on both
/// alike. The limit is `factor` times the floor plus `allowance`, or `bound` if that is more. A
/// figure with a fixed limit gives `bound`, and no `factor`.
struct Figure
{
    std::string what;
    std::string unit = "ms";
    double measured = 0;
    double floor = 0;
    double factor = 0;
    double allowance = 0;
    double bound = 0;
    bool higherIsBetter = false;
};

/// Prints the figure, its floor, its limit and whether it holds.
void report(const Figure &figure);

/// The middle one of some values, which are not empty.
double median(std::vector<double> values);

/// Two measurements, each the median of `rounds` that are taken in turn, so that a change in the
/// machine's load weighs on both alike.
struct InTurn
{
    double first = 0;
    double second = 0;
};
InTurn medianInTurn(const std::function<double()> &first, const std::function<double()> &second,
                    int rounds);

/// The time on the clock of one call. `undo` follows it, and is not timed.
double elapsedMs(
    const std::function<void()> &action, const std::function<void()> &undo = [] {});

/// The median time on the clock of `runs` calls, after one call to warm up. `undo` follows each
/// call, and is not timed.
double medianMs(
    const std::function<void()> &action, int runs = 21, const std::function<void()> &undo = [] {});

/// What medianMsInTurn() times: an action, and what follows it untimed.
struct Timed
{
    std::function<void()> action;
    std::function<void()> undo = [] {};
};

/// Two actions timed as medianMs() times one, but in turn, so that a change in the machine's load
/// weighs on both alike: after one call of each to warm up, the median time of `runs` calls each.
InTurn medianMsInTurn(const Timed &first, const Timed &second, int runs = 21);

/// The processor time that all threads of the program spend during one call.
double cpuMs(const std::function<void()> &action);

/// Runs the event loop for that long, sleeping while it is idle.
void runEventLoop(int ms);

/// Defines a benchmark that runs once and reports its own figures.
#define FIGURE(name)                                                                               \
    static void name##Figure();                                                                    \
    static void name(benchmark::State &state)                                                      \
    {                                                                                              \
        while (state.KeepRunning())                                                                \
            name##Figure();                                                                        \
    }                                                                                              \
    BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond);                                 \
    static void name##Figure()
