#pragma once

// The element numbers, indexes and patch values that code needs, beside the tables.

#include "console/parameters/Element.h"

namespace Console {

inline constexpr int kEffectElement = 118;
inline constexpr int kEffectTitleIndex = 0;
inline constexpr int kEffectTitleValues = 4;
inline constexpr int kEffectTypeIndex = 10;
inline constexpr int kFirstEffectParameterIndex = 11;
inline constexpr int kEffectParameters = 32;
inline constexpr int kEffectSourceMirror = 120;
inline constexpr int kEffectDestinationMirror = 121;

inline constexpr int kInputPatchElement = 125;
inline constexpr int kInputInsertElement = 126;
inline constexpr int kBusInsertElement = 133;
inline constexpr int kMonitorInsertElement = 134;

// A destination keeps a source that is an input channel in one element, and any other source in
// that element's twin.
inline constexpr int kOmniOutElement = 127;
inline constexpr int kSlotOutElement = 128;
inline constexpr int kEffectInElement = 129;
inline constexpr int kGraphicEqInElement = 130;
inline constexpr int kTwoTrackOutElement = 131;
inline constexpr int kTwinDistance = 8;

// Sources of an input or an insert return.
inline constexpr int kFirstSlotSource = 57;
inline constexpr int kFirstEffectSource = 121;
inline constexpr int kLastInputSource = 158;
inline constexpr int kLastInsertSource = 166;

// Sources of an effect's input: the mixes, the inputs' inserts, the outputs' inserts.
inline constexpr int kFirstInputInsertFeed = kMixes + 1;
inline constexpr int kFirstBusInsertFeed = kFirstInputInsertFeed + kInsertableInputs;
inline constexpr int kLastEffectFeed = kFirstBusInsertFeed + kBuses + kMonitors - 1;

inline constexpr int kLastEffectDestination = kInputs + kInsertableInputs + kBuses + kMonitors;
inline constexpr int kLastGraphicEqFeed = kInsertableInputs + kBuses + kMonitors;
inline constexpr int kLastOutputSource = 194;
inline constexpr int kLastFaderAssignment = 425;

inline constexpr int kSamplingFrequency = 48000;
inline constexpr int kFullRecordTimer = 262143;

} // namespace Console
