/*
 * Holds the positions, sizes, pictures and object names of the effect editor as compile-time
 * tables. The form walks kGroups, kReductionPages and kButtons to create its widgets, so a new
 * entry there becomes a new control without further code. The tables are tied together by names
 * and slots: a button names the group it stands in, and a group is looked up by its slot.
 * Coordinates are whole pixels within the parent, so moving a group takes its contents along.
 */
#pragma once

#include "artwork/theme/Theme.h"

#include <QRect>

/// Where everything in the effect editor stands, for its form and for its painter. A rectangle
/// counts from the corner of the group that it belongs to.
namespace Layout {

// The two large areas fill it from left to right: the generic one ends at x 509, where the
// specific one begins, and that ends at 860.
inline constexpr QSize kWindowSize{861, 420};

inline constexpr char kBackground[] = "corvex_efct_bak.png";
inline constexpr char kParameterKnob[] = "corvex_efct_knb_120right.png";
inline constexpr char kInvertedKnob[] = "corvex_efct_knb_left.png";
inline constexpr char kLevelBar[] = "corvex_efct_lmt_lr.png";
inline constexpr char kLevelGround[] = "corvex_efct_lmt_lr_bak.png";
inline constexpr char kReductionBar[] = "corvex_efct_lmt_gr_dis.png";
inline constexpr char kReductionGround[] = "corvex_efct_lmt_gr_dis_bak.png";

inline constexpr QSize kKnobSize{42, 40};
/// A disabled frame follows them.
inline constexpr int kKnobFrames = 61;

// The head of the window.

inline constexpr int kUnits = 8;
/// With the unit's number.
inline constexpr char kUnitStrip[] = "corvex_efct_nsw_%1_orange.png";

// Buttons are 11 wide at a distance of 14, which leaves 3 pixels between them. The last, unit 7,
// starts at 188 and ends at 199, short of the type popup at 209.
constexpr QRect unitButton(int unit)
{
    return {90 + 14 * unit, 33, 11, 16};
}

// The popup and the routing text above it both end at x 320; keep that edge when either is moved.
inline constexpr QRect kTypePopup{209, 33, 111, 16};
inline constexpr QRect kRouting{250, 19, 70, 12};
inline constexpr QRect kTitle{330, 33, 102, 16};

// The page of parameters.

inline constexpr QRect kGenericArea{0, 81, 509, 336};
// The form centres it over the generic area, so only its size is given.
inline constexpr QSize kNoticeSize{170, 28};

// Four rows of eight. A fifth row would start at y 320 and run out of the area, which is 336 high.
inline constexpr int kGenericDials = 32;
// This and the next two count from the corner of a dial's cell, and have to be moved by
// genericCell() before use.
inline constexpr QRect kGenericName{16, 1, 49, 12};
inline constexpr QRect kGenericValue{18, 16, 44, 15};
inline constexpr QPoint kGenericDial{20, 34};

// Fills the rows from left to right: dial 7 is at 427,0, dial 8 at 0,80 and dial 31 at 427,240.
constexpr QPoint genericCell(int dial)
{
    return {61 * (dial % 8), 80 * (dial / 8)};
}

// The fixed area, and the groups in it.

inline constexpr QRect kSpecificArea{509, 1, 351, 418};

// Both sections have the same size, because the meters, popups and names below are placed by one
// set of rectangles in either of them.
inline constexpr QRect kInputSection{0, 7, 168, 200};
inline constexpr QRect kOutputSection{176, 7, 168, 200};
/// Left, then right.
inline constexpr QRect kLevelMeters[] = {{56, 29, 12, 110}, {100, 29, 12, 110}};
// Index 0 is left and 1 is right, here and for the names, matching the side that
// EffectPatchSection counts.
inline constexpr QRect kPatchPopups[] = {{8, 154, 73, 16}, {87, 154, 73, 16}};
inline constexpr QRect kPatchNames[] = {{8, 176, 73, 16}, {87, 176, 73, 16}};

// The balance dial, its value and the cue button stand directly in the specific area and count
// from its corner.
inline constexpr QPoint kBalanceDial{8, 261};
inline constexpr QRect kBalanceValue{58, 273, 53, 15};
inline constexpr QRect kCueButton{240, 219, 34, 14};

// From here on positions count from the corner of a group, tempo or freeze.
inline constexpr QPoint kTempoDial{0, 16};
inline constexpr QRect kTempoValue{50, 17, 54, 15};
inline constexpr QRect kFreezeProgress{0, 18, 104, 10};

// As wide as a group, so every title spans its panel. Contents start below its 11 pixels.
inline constexpr QSize kGroupTitleSize{104, 11};

/// Controls that only some types of effect have.
struct Group
{
    // The object name of the panel, by which the entries of kButtons find their parent.
    const char *name;
    QRect geometry;
    /// The parameter slot whose answer shows or hides the group.
    int slot;
    // The title is a panel of its own, with this object name and the picture below.
    const char *titleName;
    const char *titlePicture;
    const char *title;
};

// clang-format off
inline constexpr Group kTempoGroup{
    .name = "dial_group_tempo", .geometry = {120, 245, 104, 78}, .slot = 66,
    .titleName = "tempo_title", .titlePicture = "corvex_efct_txt_tempo.png", .title = "TEMPO (BPM)"};
// The groups stand in three columns of 104 pixels, at x 8, 120 and 232, with 8 between them. This
// group, the solo and the equalizer group all end at y 404.
inline constexpr Group kFreezeGroup{
    .name = "dial_group_plyRec", .geometry = {120, 346, 104, 58}, .slot = 71,
    .titleName = "plyRec_title", .titlePicture = "corvex_efct_txt_play_rec.png", .title = "REC / PLAY"};
inline constexpr Group kSoloGroup{
    .name = "dial_group_solo", .geometry = {232, 374, 104, 30}, .slot = 83,
    .titleName = "solo_title", .titlePicture = "corvex_efct_txt_solo.png", .title = "SOLO"};
// The height of 124 is what the pages need: they start at 14 and are 110 high.
inline constexpr Group kReductionGroup{
    .name = "dial_group_GR", .geometry = {232, 245, 104, 124}, .slot = 84,
    .titleName = "grmeter_title", .titlePicture = "corvex_efct_txt_gr.png", .title = "GAIN REDUCTION"};
inline constexpr Group kEqualizerGroup{
    .name = "dial_group_EQ913", .geometry = {8, 346, 104, 58}, .slot = 88,
    .titleName = "type_title", .titlePicture = "corvex_efct_txt_type.png", .title = "EQ TYPE"};
// clang-format on

inline constexpr const Group *kGroups[] = {&kTempoGroup, &kFreezeGroup, &kSoloGroup,
                                           &kReductionGroup, &kEqualizerGroup};

// The defaults matter: a page that lists fewer than three meters gets the rest with a null name,
// which marks them as absent.
struct ReductionMeter
{
    const char *name = nullptr;
    const char *caption = nullptr;
    int x = 0;

    // The meters of a page differ only in x. The one furthest right, at 84, ends at 96 of the 104
    // pixels.
    constexpr QRect geometry() const { return {x, 6, 12, 88}; }
};

struct ReductionPage
{
    const char *name;
    const char *frameName;
    const char *picture;
    /// The nth shows kMeterGRn; one without a name is left out.
    ReductionMeter meters[3];
};

inline constexpr QRect kReductionPagesGeometry{0, 14, 104, 110};
// The order here is the order of the pages in the stack, so a page's index follows from its place.
inline constexpr ReductionPage kReductionPages[] = {
    {.name = "pageGR",
     .frameName = "GR_bak",
     .picture = "corvex_efct_bak_gr.png",
     .meters = {{"Meter1", "LOW", 28}, {"Meter2", "MID", 56}, {"Meter3", "HIGH", 84}}},
    {.name = "pageDeEsserGR",
     .frameName = "GR_bak_DeEsser",
     .picture = "corvex_efct_bak_gr_deesser.png",
     .meters = {{"Meter1_2", "1", 28}, {"Meter2_2", "2", 56}}},
};

/// What a button does, by the number of frames in its strip.
enum Kind { Momentary = 2, Switch = 3, SwitchOrDisabled = 4 };

// kButtons fills this by position, so members can't be reordered without changing every entry, and
// a new one belongs at the end with a default.
struct Button
{
    // The form connects its handlers by this name, so it must be unique within the window.
    const char *name;
    /// The object name of its parent.
    const char *parent;
    // Counts from the corner of the parent named above.
    QRect geometry;
    const char *strip;
    const char *text;
    // Also decides whether the button can be checked, whether its images are swapped and whether
    // it has a disabled image.
    Kind kind;
    // The entries that leave it out are the Momentary ones, which act through a handler and show
    // no stored value.
    const char *address = "";
    /// See COnOffButton::boolClipValue().
    int clipValue = 0;
    // An entry that sets it has to spell out the clip value before it, as bypass does with 0.
    QColor tint = Theme::kAccent;
};

// The names of the drive and the clean button are the wrong way round; the legends are right.
// clang-format off
inline constexpr Button kButtons[] = {
    {"library_button", "effect_main",         {442, 33, 51, 16},  "corvex_efct_nsw_library.png",  "LIBRARY",    Momentary},
    {"cOnOffButton30", "dial_group_specific", kCueButton,         "corvex_efct_nsw_on.png",       "ON",         Switch,           "FEkSetupCueEffect/kCueOn"},
    {"bypass",         "dial_group_specific", {282, 219, 54, 14}, "corvex_efct_nsw_bypass.png",   "BYPASS",     Switch,           "FEkEffect/kEffectBypass", 0, Theme::kWarning},
    {"tap_tempo",      kTempoGroup.name,      {50, 37, 54, 19},   "corvex_efct_nsw_taptempo.png", "TAP",        Momentary},
    {"midi_clk",       kTempoGroup.name,      {0, 62, 104, 16},   "corvex_efct_nsw_midiclk.png",  "MIDI CLOCK", Switch,           "FEkBackupEffect/kEffectMidiClkFlag"},
    {"recButton",      kFreezeGroup.name,     {0, 36, 50, 22},    "corvex_efct_nsw_rec.png",      "REC",        SwitchOrDisabled, "FEkBackupEffect/kEffectRecFlag", 0, Theme::kLevelOver},
    {"playButton",     kFreezeGroup.name,     {54, 36, 50, 22},   "corvex_efct_nsw_piay.png",     "PLAY",       SwitchOrDisabled, "FEkBackupEffect/kEffectPlayFlag", 0, Theme::kSafe},
    {"cOnOffButton56", kSoloGroup.name,       {0, 15, 32, 15},    "corvex_efct_nsw_low.png",      "LOW",        SwitchOrDisabled, "FEkEffect/kEffectParam30"},
    {"mid",            kSoloGroup.name,       {36, 15, 32, 15},   "corvex_efct_nsw_mid.png",      "MID",        SwitchOrDisabled, "FEkEffect/kEffectParam31"},
    {"high",           kSoloGroup.name,       {72, 15, 32, 15},   "corvex_efct_nsw_higi.png",     "HIGH",       SwitchOrDisabled, "FEkEffect/kEffectParam32"},
    {"drive_btn",      kEqualizerGroup.name,  {0, 18, 50, 16},    "corvex_efct_nsw_clean.png",    "CLEAN",      SwitchOrDisabled, "FEkEffect/kEffectParam27", 1},
    {"clean_btn",      kEqualizerGroup.name,  {54, 18, 50, 16},   "corvex_efct_nsw_drive.png",    "DRIVE",      SwitchOrDisabled, "FEkEffect/kEffectParam27", 2},
    {"flat_btn",       kEqualizerGroup.name,  {0, 42, 104, 16},   "corvex_efct_nsw_flat.png",     "FLAT",       Momentary},
};
// clang-format on

} // namespace Layout
