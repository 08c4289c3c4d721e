/*
 * Gives the address strings that the layout tables and popups refer to. The setup addresses are
 * complete, with "00" in front; the others get two hex digits for their channel before they are
 * used. The streams that depend on a meter point stand in arrays indexed by the point's value, and
 * the length of an array decides which points exist.
 */
#pragma once

/// The parameters and streams that the meter windows show. Those without channel digits get them
/// from the cell or heart that follows them.
namespace MeterAddress {

inline constexpr char kInputPoint[] = "00kSetupMeterSetup/kMeterSetupInpPoint";
inline constexpr char kOutputPoint[] = "00kSetupMeterSetup/kMeterSetupOutPoint";
inline constexpr char kCuePoint[] = "00kSetupMeterSetup/kMeterSetupCuePoint";
inline constexpr char kPeakHold[] = "00kSetupMeterSetup/kMeterSetupPeakHold";
inline constexpr char kPairMode[] = "00kSetupPairMode/kPairMode";

inline constexpr char kInputFader[] = "kInputFader/kFader";
inline constexpr char kMixFader[] = "kMixFader/kFader";
inline constexpr char kMatrixFader[] = "kMatrixFader/kFader";
inline constexpr char kStereoFader[] = "kStereoFader/kFader";

// The channel put in front is that of the pair's first cell: 0, 2, 4 and so on.
inline constexpr char kInputPair[] = "kInputPair/kPair";
inline constexpr char kMixPair[] = "kMixPair/kPair";
inline constexpr char kMatrixPair[] = "kMatrixPair/kPair";

inline constexpr char kSigmaInput1_24[] = "kMeterSigmaClip/kMeterInput1_24";
// Has channels of its own from 0, although the faders of these inputs go on at 24.
inline constexpr char kSigmaInput25_48[] = "kMeterSigmaClip/kMeterInput25_48";
// ST IN uses channels 0 to 7 and FX RTN 8 to 15.
inline constexpr char kSigmaStInFxRtn[] = "kMeterSigmaClip/kMeterStIn_FxRtn";
inline constexpr char kSigmaMix[] = "kMeterSigmaClip/kMeterMix";
inline constexpr char kSigmaMatrixStereo[] = "kMeterSigmaClip/kMeterMatrix_Stereo";

// Each list of labels, and the streams after it, are in the order of the setting's values.

inline constexpr char kInputPointLabels[] = "PRE ATT;PRE GATE;PRE FADER;POST FADER;POST ON;";
// Value 2, for example, is PRE FADER in the labels and kMeterInPreFader here; moving an entry in
// one list alone would show the wrong stream under a label.
inline constexpr const char *kInputLevels[] = {
    "kMeterInputRaw/kMeterInPreAtt",   "kMeterInputRaw/kMeterInPreGate",
    "kMeterInputRaw/kMeterInPreFader", "kMeterInputRaw/kMeterInPostFader",
    "kMeterInputRaw/kMeterInPostOn",
};

inline constexpr char kOutputPointLabels[] = "PRE EQ;PRE FADER;POST FADER;POST ON;POST DELAY;";
// The same value indexes this list and those for matrix and stereo, so the three need the same
// order and length.
inline constexpr const char *kMixLevels[] = {
    "kMeterMixRaw/kMeterOutPreEQ",     "kMeterMixRaw/kMeterOutPreFader",
    "kMeterMixRaw/kMeterOutPostFader", "kMeterMixRaw/kMeterOutPostOn",
    "kMeterMixRaw/kMeterOutPostDelay",
};
inline constexpr const char *kMatrixLevels[] = {
    "kMeterMatrixRaw/kMeterOutPreEQ",     "kMeterMatrixRaw/kMeterOutPreFader",
    "kMeterMatrixRaw/kMeterOutPostFader", "kMeterMatrixRaw/kMeterOutPostOn",
    "kMeterMatrixRaw/kMeterOutPostDelay",
};
inline constexpr const char *kStereoLevels[] = {
    "kMeterStereoRaw/kMeterOutPreEQ",     "kMeterStereoRaw/kMeterOutPreFader",
    "kMeterStereoRaw/kMeterOutPostFader", "kMeterStereoRaw/kMeterOutPostOn",
    "kMeterStereoRaw/kMeterOutPostDelay",
};

inline constexpr char kCuePointLabels[] = "PRE DELAY;POST DELAY;";
inline constexpr const char *kMonitorLevels[] = {"kMeterMonitorRaw/kMeterMonPreDelay",
                                                 "kMeterMonitorRaw/kMeterMonPostDelay"};
inline constexpr const char *kCueLevels[] = {"kMeterCueRaw/kMeterCuePreDelay",
                                             "kMeterCueRaw/kMeterCuePostDelay"};

/// What stands for the meter point where gain reduction is shown. Only inputs have a gate.
enum Dynamics { kComp, kGate };
// Indexed by Dynamics. The output lists below end after kComp, so kGate is a point that does not
// exist for them.
inline constexpr const char *kInputReductions[] = {"kMeterInputRaw/kMeterInCompGR",
                                                   "kMeterInputRaw/kMeterInGateGR"};
inline constexpr const char *kMixReductions[] = {"kMeterMixRaw/kMeterOutCompGR"};
inline constexpr const char *kMatrixReductions[] = {"kMeterMatrixRaw/kMeterOutCompGR"};
inline constexpr const char *kStereoReductions[] = {"kMeterStereoRaw/kMeterOutCompGR"};

} // namespace MeterAddress
