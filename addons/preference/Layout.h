/*
 * Holds the geometry, names and model channels of the preference window as compile-time tables.
 * The form builds its widgets from them and the painter draws captions and wells from the same
 * rows, so the two agree. The picture names link both sides as well: the painter stores an image
 * under the name by which the form asks for it. The order of rows matters in some tables, since
 * code uses the row number as an index.
 */
#pragma once

#include <QRect>

#include <span>

/// Where everything in the preference window stands, for its form and for its painter.
namespace Layout {

inline constexpr QSize kWindowSize{374, 380};

inline constexpr char kBackground[] = "mosk_pref_bgnd.png";
inline constexpr char kSwitchStrip[] = "mosk_pref_on_green.png";
inline constexpr char kBatteryStrip[] = "mosk_pref_battery.png";

/// A console preference that is on or off.
struct Switch
{
    // Becomes the object name of the button. The caption is not given to the button but painted
    // into the background.
    const char *name;
    const char *caption;
    // Counted from the parent: the window for kSwitches, the frame of a warning page for the other
    // two tables.
    QPoint position;
    /// Its channel of kSetupPreference.
    int channel;
    bool hasDisableImage = false;

    constexpr QRect geometry() const { return {position, QSize(41, 11)}; }
};

// clang-format off
inline constexpr Switch kSwitches[] = {
    {.name = "linkLibProtectBtn", .caption = "LINK LIBRARY PROTECT",     .position = {144, 38},  .channel = 0x0E},
    {.name = "storeConfBtn",      .caption = "STORE CONFIRMATION",       .position = {144, 64},  .channel = 0x09},
    {.name = "recallConfBtn",     .caption = "RECALL CONFIRMATION",      .position = {144, 81},  .channel = 0x0A},
    {.name = "patchConfBtn",      .caption = "PATCH CONFIRMATION",       .position = {144, 127}, .channel = 0x0B},
    {.name = "stealPatchConfBtn", .caption = "STEAL PATCH CONFIRMATION", .position = {144, 144}, .channel = 0x0C},
    {.name = "GRMeterLinkBtn",    .caption = "GR METER LINK",            .position = {144, 191}, .channel = 0x17},
};

// Page coordinates: with the page at (19, 303), the last switch stands at (144, 337) in the
// window, in line with the column of kSwitches.
inline constexpr Switch kAllWarnings[] = {
    {.name = "timeCodeDropBtn",    .caption = "TIME CODE DROP",    .position = {125, 0},  .channel = 0x10, .hasDisableImage = true},
    {.name = "digitalIoErrorBtn",  .caption = "DIGITAL I/O ERROR", .position = {125, 17}, .channel = 0x11},
    {.name = "midiIoErrotBtn",     .caption = "MIDI I/O ERROR",    .position = {125, 34}, .channel = 0x12, .hasDisableImage = true},
};

// Uses the channel of the digital switch in kAllWarnings, so both stand for one preference under
// two object names.
inline constexpr Switch kDigitalWarning[] = {
    {.name = "digitalIoErrorBtn2", .caption = "DIGITAL I/O ERROR", .position = {125, 0},  .channel = 0x11},
};
// clang-format on

struct WarningPage
{
    const char *name;
    const char *picture;
    std::span<const Switch> switches;
};

// Just holds the switches: 125 + 41 gives the width of 166, and 34 + 11 the height of 45.
inline constexpr QRect kWarningPagesGeometry{19, 303, 166, 45};
inline constexpr WarningPage kWarningPages[] = {
    {.name = "warningDispPage1",
     .picture = "mosk_pref_bak_warningdisp_page1.png",
     .switches = kAllWarnings},
    {.name = "warningDispPage2",
     .picture = "mosk_pref_bak_warningdisp_page2.png",
     .switches = kDigitalWarning},
};

inline constexpr QRect kDcaMuteTarget{128, 239, 56, 11};

/// The software version of one of the console's parts.
struct Version
{
    const char *name;
    const char *caption;
    int y;
    /// For MAPI_versionString().
    int index;
    QSize size{34, 11};

    constexpr QRect geometry() const { return {QPoint(293, y), size}; }
};

// clang-format off
inline constexpr Version kVersions[] = {
    {.name = "system_versionLabel",     .caption = "SYSTEM",       .y = 54,  .index = 0, .size = {61, 15}},
    {.name = "lcd_versionLabel",        .caption = "LCD",          .y = 84,  .index = 0},
    {.name = "main_LD_versionLabel",    .caption = "MAIN LOADER",  .y = 99,  .index = 1},
    {.name = "main_PR_versionLabel",    .caption = "MAIN PROGRAM", .y = 114, .index = 2},
    {.name = "panel_L_versionLabel",    .caption = "PANEL L",      .y = 129, .index = 3},
    {.name = "panel_R_versionLabel",    .caption = "PANEL R",      .y = 144, .index = 4},
    {.name = "adIn_1_8_versionLabel",   .caption = "AD IN 1-8",    .y = 164, .index = 5},
    {.name = "adIn_9_16_versionLabel",  .caption = "AD IN 9-16",   .y = 179, .index = 6},
    {.name = "adIn_17_24_versionLabel", .caption = "AD IN 17-24",  .y = 194, .index = 7},
    {.name = "adIn_25_32_versionLabel", .caption = "AD IN 25-32",  .y = 209, .index = 8},
    {.name = "adIn_33_40_versionLabel", .caption = "AD IN 33-40",  .y = 224, .index = 9},
    {.name = "adIn_41_48_versionLabel", .caption = "AD IN 41-48",  .y = 239, .index = 10},
    {.name = "stin_versionLabel",       .caption = "ST IN",        .y = 254, .index = 11},
};
// clang-format on

inline constexpr QRect kBattery{258, 320, 57, 11};

/// The battery display shows the last state whose reading has been reached.
struct BatteryState
{
    const char *text;
    int fromReading;
};

// Must ascend from 0, as the form counts the rows reached. The row number is also the frame in
// kBatteryStrip.
inline constexpr BatteryState kBatteryStates[] = {
    {.text = "EMPTY", .fromReading = 0},
    {.text = "LOW", .fromReading = 250},
    {.text = "FAIR", .fromReading = 270},
    {.text = "GOOD", .fromReading = 290},
};

} // namespace Layout
