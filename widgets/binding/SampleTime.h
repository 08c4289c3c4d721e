#pragma once

#include "widgets/Export.h"

#include <QtGlobal>

/// The text table of times that are held as a number of samples.
inline constexpr int kSampleTimeTable = -7;

/// \a samples, rounded to tenths of a unit of time and moved by \a tenths of them. The unit, a
/// second or a millisecond, lasts \a samplesPerUnit. Without a usable rate nothing is stepped.
CORVEX2_WIDGETS_EXPORT qint64 stepSampleTime(int samples, int tenths, double samplesPerUnit);
