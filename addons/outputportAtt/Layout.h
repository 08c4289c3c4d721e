#pragma once

#include <QColor>
#include <QRect>
#include <QString>

/// Where everything in the output port window stands, for its forms and for its painter.
namespace Layout {

inline constexpr QSize kWindowSize{941, 436};

inline constexpr QColor kHeadingColor{153, 153, 153};
inline constexpr QColor kInputNameColor{0, 255, 0};
inline constexpr QColor kBusNameColor{255, 165, 165};
inline constexpr QColor kLevelBackground{0, 0, 0};

inline constexpr char kModeBackground[] = "mosk_opa_bak_att_mode.png";
inline constexpr QRect kModeFrame{0, 0, 234, 49};

struct ModeButton
{
    const char *name;
    const char *text;
    const char *strip;
    QRect geometry;
};

/// In the order of the pages that they show.
inline constexpr ModeButton kModeButtons[] = {
    {.name = "displayModeOutput",
     .text = "OUTPUT",
     .strip = "mosk_opa_nsw_output.png",
     .geometry = {93, 23, 63, 16}},
    {.name = "displayModeSlot",
     .text = "SLOT 1-4",
     .strip = "mosk_opa_nsw_slot.png",
     .geometry = {162, 23, 63, 16}},
};

inline constexpr int kRowHeight = 11;
inline constexpr int kRowPitch = 15;
inline constexpr char kPhaseStrip[] = "mosk_opa_nsw_phase.png";

struct Column
{
    int x;
    int width;

    constexpr QRect at(int y) const { return {x, y, width, kRowHeight}; }
};

inline constexpr Column kHeadingColumn{13, 64};
inline constexpr Column kPatchColumn{25, 58};
inline constexpr Column kNameColumn{87, 41};
inline constexpr Column kPhaseColumn{131, 41};
inline constexpr Column kLevelColumn{174, 41};

/// Output ports with consecutive numbers, one to a row, under one heading.
struct Block
{
    const char *heading;
    /// The row's own name completes it to the start of its widgets' object names.
    const char *prefix;
    int rows;
    /// Null where the rows are numbered.
    const char *const *rowNames = nullptr;
    int top;
    int firstPort;
    /// A gap follows each run of that many rows.
    int run = 8;
    int gap = 5;
    bool hasPatch = false;
    bool hasName = true;

    constexpr int y(int row) const { return top + kRowPitch * row + gap * (row / run); }
    constexpr int headingY() const { return top - kRowPitch; }
    QString rowName(int row) const { return rowNames ? rowNames[row] : QString::number(row + 1); }
};

inline constexpr const char *kSides[] = {"L", "R", "C"};
inline constexpr const char *kPairs[] = {"1L", "1R", "2L", "2R", "3L", "3R"};

// clang-format off
inline constexpr Block kTwoTrack{.heading = "2TR OUT DIGITAL", .prefix = "d2TrOut",    .rows = 6, .rowNames = kPairs, .top = 200, .firstPort = 0x69, .run = 2, .gap = 15, .hasPatch = true};
inline constexpr Block kMixOut  {.heading = "MIX OUT",         .prefix = "mix",        .rows = 24,                    .top = 25,  .firstPort = 0x09, .hasPatch = true};
inline constexpr Block kMatrix  {.heading = "MATRIX OUT",      .prefix = "matrix",     .rows = 8,                     .top = 25,  .firstPort = 0x21};
inline constexpr Block kStereoA {.heading = "STEREO A",        .prefix = "stereoOutA", .rows = 2, .rowNames = kSides, .top = 180, .firstPort = 0x00};
inline constexpr Block kStereoB {.heading = "STEREO B",        .prefix = "stereoOutB", .rows = 2, .rowNames = kSides, .top = 224, .firstPort = 0x02};
inline constexpr Block kMonitor {.heading = "MONITOR OUT",     .prefix = "monitor",    .rows = 3, .rowNames = kSides, .top = 305, .firstPort = 0x04, .hasName = false};
inline constexpr Block kCue     {.heading = "CUE OUT",         .prefix = "cue",        .rows = 2, .rowNames = kSides, .top = 365, .firstPort = 0x07, .hasName = false};
/// The first slot; the ports of the others follow.
inline constexpr Block kSlot    {.heading = "SOURCE",          .prefix = "",           .rows = 16,                    .top = 75,  .firstPort = 0x29, .hasPatch = true};
// clang-format on

struct Panel
{
    const char *picture;
    QSize size;
};

inline constexpr QSize kLowPanel{223, 327};
inline constexpr QSize kHighPanel{223, 402};

inline constexpr Panel kTwoTrackPanel{"mosk_opa_bak_att_out_1.png", kLowPanel};
inline constexpr Panel kMixOutPanel{"mosk_opa_bak_att_out_2.png", kHighPanel};
inline constexpr Panel kBusPanel{"mosk_opa_bak_att_out_3.png", kHighPanel};
inline constexpr Panel kEmptyPanel{"mosk_opa_bak_att_out_4.png", kHighPanel};
inline constexpr Panel kSlotPanel{"mosk_opa_bak_att_slot.png", kLowPanel};

inline constexpr QRect kSlotName{42, 14, 37, 24};
inline constexpr QRect kCardName{91, 18, 86, 15};

} // namespace Layout
