#pragma once

// What describes a patch window. Its form and its painter are both built from one WindowInfo.

#include "addons/common/patch/PatchColumns.h"

#include <QRect>

#include <span>

namespace Patch {

inline constexpr int kCellSide = 13;
inline constexpr int kRowSpacing = 2;
/// Rows come in groups, with as much space again between them.
inline constexpr int kRowsPerGroup = 4;
inline constexpr char kRowGaps[] = "2224";

/// Where CGrid begins a column: its lines are one and two pixels wide in turn.
constexpr int columnLeft(int column)
{
    return column / 2 * (2 * kCellSide + 3) + column % 2 * (kCellSide + 1);
}

constexpr int rowTop(int row)
{
    return row * (kCellSide + kRowSpacing) + row / kRowsPerGroup * kRowSpacing;
}

struct Picture
{
    const char *name = nullptr;
    QSize size;
};

inline constexpr int kHeaderHeight = 49;
inline constexpr char kBallPicture[] = "corvex_ptch_bal_blue.png";

/// The rows of a window, which all its grids share.
struct RowsInfo
{
    Side side;
    int count;
    Picture corner;
    Picture background;
    /// How far the background begins above the first row.
    int overhang = 0;
};

inline constexpr int kRowFrameLeft = 5;
inline constexpr QSize kRowFrameSize{120, kCellSide};
inline constexpr QRect kRowLabel{0, 0, 57, kCellSide};
inline constexpr QRect kRowName{59, 0, 63, 12};

inline constexpr Picture kDirectCorner{"corvex_ptch_bak_direct_corner.png", {131, kHeaderHeight}};
/// The inputs that have an insert and a direct out.
inline constexpr RowsInfo kInsertableInputRows{
    .side = Side::Input,
    .count = 56,
    .corner = kDirectCorner,
    .background = {"corvex_ptch_bak_direct_row_headings.png", {131, 867}},
};

/// How a question names the rows.
struct RowTexts
{
    TextTable table;
    /// The table's value for the first row.
    int first;
};

/// Either each row holds a source, or each column is a destination that holds a row.
struct GridInfo
{
    const char *name;
    /// The parameter of the rows. A grid of destinations needs one only to be bound.
    const char *address = "FEkPatchInInput/kPatchIn";
    Picture header;
    Columns columns;
    std::span<const FieldRemap> remaps = {};
    RowTexts rowTexts;
    /// Names destinations, from 1.
    TextTable columnTexts = kNoTexts;
    /// Shaded whatever the number of effects, as for CGrid::setMaskedRects().
    const char *fixedMasks = nullptr;
    /// How many rows can be patched to an effect, if not all.
    int effectRows = 0;

    constexpr bool hasDestinations() const { return columnTexts != kNoTexts; }
};

constexpr GridInfo insertOutGrid(const char *header, Columns destinations, RowTexts inserts)
{
    return {.name = "insertOutGrid",
            .header = {header, {1883, kHeaderHeight}},
            .columns = destinations,
            .rowTexts = inserts,
            .columnTexts = kInsertOutColumnTexts};
}

constexpr GridInfo insertInGrid(const char *header, const char *address, RowTexts inserts)
{
    return {.name = "insertInGrid",
            .address = address,
            .header = {header, {2406, 48}},
            .columns = kInsertSources,
            .remaps = kInsertSourceRemaps,
            .rowTexts = inserts};
}

struct SetupButton
{
    const char *name;
    const char *caption;
    const char *strip;
    int left;

    constexpr QRect geometry() const { return {left, 8, 52, 15}; }
};

/// The buttons above the grids. The library button has the card at the right end to itself.
struct SetupInfo
{
    Picture background;
    /// The title and the buttons of a card before that one.
    const char *title = nullptr;
    std::span<const SetupButton> buttons = {};
};

inline constexpr QSize kLibraryCardSize{73, 31};
inline constexpr SetupInfo kLibrarySetup{
    .background = {"corvex_ptch_bak_output_setup.png", kLibraryCardSize}};

constexpr SetupButton libraryButton(const SetupInfo &setup)
{
    return {.name = "libraryButton",
            .caption = "LIBRARY",
            .strip = "corvex_ptch_nsw_library.png",
            .left = setup.background.size.width() - kLibraryCardSize.width() + 11};
}

/// The display that tells whether QVK is on.
struct QvkInfo
{
    const char *name = nullptr;
    const char *strip = nullptr;
};

inline constexpr QSize kQvkGroupSize{99, 31};
inline constexpr QRect kQvkDisplay{0, 15, 99, 15};

/// Views of the library window.
enum LibraryPage : quint8 { kInputPatchLibrary = 7, kOutputPatchLibrary = 8 };

struct WindowInfo
{
    const char *name;
    const char *caption;
    RowsInfo rows;
    /// One grid, or an insert's way out and its way back in.
    std::span<const GridInfo> grids;
    SetupInfo setup = kLibrarySetup;
    QvkInfo qvk = {};
    LibraryPage libraryPage;
};

} // namespace Patch
