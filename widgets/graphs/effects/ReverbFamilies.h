#pragma once

#include "widgets/Export.h"

#include <span>

namespace Reverb {

/// The amplitude rises in a straight line from 0.
struct Onset
{
    int samples;
    double slope;
};

/// For kSegmentSamples, the amplitude changes by e^rate with each sample.
struct DecaySegment
{
    int amplitude;
    double rate;
};

inline constexpr int kSegmentSamples = 4000;
inline constexpr double kSampleRate = 44100;

/// The envelope of a family's impulse response, and the settings at which it has just that shape
/// in the family's reference room. Constant data; any thread.
struct Family
{
    Onset onset;
    std::span<const DecaySegment> segments;
    int referenceTime;
    int referenceDelay;
};

/// 0 is the hall, 1 the room and 2 the plate.
CORVEX2_WIDGETS_EXPORT const Family &family(int number);

} // namespace Reverb
