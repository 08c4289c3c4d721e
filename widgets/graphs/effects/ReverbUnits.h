#pragma once

// Between the reverb's parameter values, milliseconds, hertz and pixels. Any thread.

#include "widgets/Export.h"
#include "widgets/graphs/effects/ReverbLayout.h"

namespace Reverb {

// Between a to b and the pixels lo to hi. An empty range gives the other's start.
CORVEX2_WIDGETS_EXPORT int ScaleLinear(double x, double a, double b, int lo, int hi);
CORVEX2_WIDGETS_EXPORT float UnscaleLinear(int p, double a, double b, int lo, int hi);
CORVEX2_WIDGETS_EXPORT int ScaleLog(double x, double a, double b, int lo, int hi);
CORVEX2_WIDGETS_EXPORT float UnscaleLog(int p, double a, double b, int lo, int hi);

/// In seconds, for a family's reference room.
double tableTime(int index);
/// The lower of two that are equally near.
int nearestTimeIndex(double seconds);
/// The room size at which a family rings for just its tableTime().
int referenceRoom(int family);
/// How many times longer than its family's reference room a room rings.
double roomFactor(int family, int roomSize);
/// The inverse of roomFactor(), within the range of sizes.
double roomSizeOfFactor(int family, double factor);
/// In seconds, rounded to milliseconds.
CORVEX2_WIDGETS_EXPORT double ReverbTime(int family, int roomSize, int index);

CORVEX2_WIDGETS_EXPORT float HighPassHz(int index);
CORVEX2_WIDGETS_EXPORT float LowPassHz(int index);
CORVEX2_WIDGETS_EXPORT float LowRatioHz(int index);
/// Nearest on a logarithmic scale.
CORVEX2_WIDGETS_EXPORT int NearestFrequencyIndex(double hz);
CORVEX2_WIDGETS_EXPORT int HighPassIndexAt(double hz);
CORVEX2_WIDGETS_EXPORT int LowPassIndexAt(double hz);
CORVEX2_WIDGETS_EXPORT int LowRatioIndexAt(double hz);

CORVEX2_WIDGETS_EXPORT float DelayMs(double raw);
/// Cuts to whole milliseconds.
CORVEX2_WIDGETS_EXPORT int DelayRawAt(double ms);

} // namespace Reverb
