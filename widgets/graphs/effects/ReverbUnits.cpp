/*
 * Turns the reverb's parameter indexes into seconds, hertz and milliseconds and back. A reverb
 * time is an entry of a table built at compile time, multiplied by a power that grows with the
 * room's distance from its family's reference room; roomSizeOfFactor() solves the same law for the
 * room. Parameter indexes are bounded to kRanges before a table is read, so one beyond the range
 * gives the nearest end. No function changes any state, so they may be called in any order.
 */
#include "widgets/graphs/effects/ReverbUnits.h"

#include "memapi/Truncation.h"
#include "widgets/graphs/FilterMath.h"

#include <algorithm>
#include <cmath>

using FilterMath::kSixthOctaves;

namespace Reverb {

namespace {

// Single precision, on which the rounding of ReverbTime() depends.
constexpr auto kTimes = [] {
    struct Stretch
    {
        int upToTenths;
        int stepTenths;
    };
    std::array<float, kRanges[kTime].maximum + 1> times{};
    auto next = times.begin();
    int tenths = 2;
    // Each step is added before the time is stored, so index 0 is 0.3 s. The stretches give 48 +
    // 10 + 10 + 2 = 70 entries, just the indexes 0 to 69.
    for (const auto [upTo, step] : {Stretch{50, 1}, {100, 5}, {200, 10}, {300, 50}}) {
        while (tenths < upTo) {
            tenths += step;
            *next++ = float(tenths / 10.0);
        }
    }
    return times;
}();
// Fails if the stretches fall short of the array, whose tail would then stay 0.
static_assert(kTimes.back() == 30);

constexpr int kReferenceRooms[] = {30, 19, 15};
constexpr double kLargerRoomStep = 1.035;
constexpr double kSmallerRoomStep = 0.965;

int rounded(double number)
{
    return truncatedToInt(std::round(number));
}

} // namespace

int ScaleLinear(double x, double a, double b, int lo, int hi)
{
    return a == b ? lo : rounded((x - a) / (b - a) * (hi - lo) + lo);
}

float UnscaleLinear(int p, double a, double b, int lo, int hi)
{
    return float(lo == hi ? a : a + double(p - lo) / (hi - lo) * (b - a));
}

int ScaleLog(double x, double a, double b, int lo, int hi)
{
    // ScaleLinear() rounds, but this cuts: 100 Hz on 20 to 20000 over pixels 0 to 90 comes to
    // 20.97 and gives 20.
    if (x <= 0 || a <= 0 || a == b)
        return lo;
    return truncatedToInt(std::log(x / a) / std::log(b / a) * (hi - lo) + lo);
}

float UnscaleLog(int p, double a, double b, int lo, int hi)
{
    return float(lo == hi || a <= 0 ? a : a * std::pow(b / a, double(p - lo) / (hi - lo)));
}

double tableTime(int index)
{
    return kTimes[kRanges[kTime].bound(index)];
}

int nearestTimeIndex(double seconds)
{
    // The first of equals wins: 5.25 s lies midway between 5 and 5.5 s and gives index 47, which
    // is 5 s.
    const auto distance = [seconds](float time) { return std::abs(time - seconds); };
    return int(std::ranges::min_element(kTimes, {}, distance) - kTimes.begin());
}

int referenceRoom(int family)
{
    return kReferenceRooms[kRanges[kFamily].bound(family)];
}

double roomFactor(int family, int roomSize)
{
    if (family != kRanges[kFamily].bound(family))
        return 1;
    const double larger = double(roomSize) - referenceRoom(family);
    return larger >= 0 ? std::pow(kLargerRoomStep, larger) : std::pow(kSmallerRoomStep, -larger);
}

double roomSizeOfFactor(int family, double factor)
{
    if (factor <= 0)
        return 0;
    // Below 1 the logarithm is negative and the divisor positive, so the room comes out smaller
    // than the reference.
    const double larger =
        std::log(factor) / (factor < 1 ? -std::log(kSmallerRoomStep) : std::log(kLargerRoomStep));
    return std::clamp<double>(referenceRoom(family) + larger, 0, kRanges[kRoomSize].maximum);
}

double ReverbTime(int family, int roomSize, int index)
{
    return std::round(tableTime(index) * roomFactor(family, roomSize) * 1000) / 1000;
}

float HighPassHz(int index)
{
    return kSixthOctaves[kRanges[kHighPass].bound(index)];
}

float LowPassHz(int index)
{
    return kSixthOctaves[kRanges[kLowPass].bound(index)];
}

float LowRatioHz(int index)
{
    return kSixthOctaves[kRanges[kLowRatioFrequency].bound(index)];
}

int NearestFrequencyIndex(double hz)
{
    const int above = int(std::ranges::lower_bound(kSixthOctaves, hz) - kSixthOctaves.begin());
    if (above == 0)
        return 0;
    // Compares with the geometric mean, without a root: between 100 and 200 Hz the border would be
    // 141.4, not 150. The size is tested first, as above may be one past the last entry.
    const bool lowerIsNearer =
        above == int(kSixthOctaves.size())
        || double(kSixthOctaves[above - 1]) * kSixthOctaves[above] >= hz * hz;
    return lowerIsNearer ? above - 1 : above;
}

int HighPassIndexAt(double hz)
{
    return kRanges[kHighPass].bound(NearestFrequencyIndex(hz));
}

int LowPassIndexAt(double hz)
{
    return kRanges[kLowPass].bound(NearestFrequencyIndex(hz));
}

int LowRatioIndexAt(double hz)
{
    return kRanges[kLowRatioFrequency].bound(NearestFrequencyIndex(hz));
}

float DelayMs(double raw)
{
    return float(kRanges[kInitialDelay].bound(rounded(raw)) / 10.0);
}

int DelayRawAt(double ms)
{
    // Bounded in whole milliseconds, before the multiplication, which therefore can't overflow:
    // 12.7 ms gives 120, and 300 ms gives 1250.
    return std::clamp(truncatedToInt(ms), 0, kRanges[kInitialDelay].maximum / 10) * 10;
}

} // namespace Reverb
