#pragma once

#include <QRect>

/// The plan that the mute group and DCA group windows share, for their forms and their painters.
namespace Assign {

inline constexpr int kCellSide = 13;
inline constexpr int kRowPitch = 15;
inline constexpr int kHeaderHeight = 33;
inline constexpr int kEdgeWidth = 2;
inline constexpr int kTitleHeight = 9;
inline constexpr int kRowHeadWidth = 81;
inline constexpr int kClearWidth = 42;
inline constexpr QSize kClearButtonSize{40, kRowPitch};
inline constexpr QSize kSplitSize{1110, 8};

inline constexpr char kClearStrip[] = "corvex_dcamga_dcamute_psw_clear.png";
inline constexpr char kSplitPicture[] = "corvex_dcamga_dcag_split_bak.png";

/// Columns stand in pairs, so they are 14 and 15 pixels apart in turn.
constexpr int columnLeft(int column)
{
    return column * 29 / 2;
}

constexpr int rowTop(int row)
{
    return kHeaderHeight + row * kRowPitch;
}

enum class Channels { Inputs, Outputs };

inline constexpr int kMonoInputs = 48;
inline constexpr int kStereoInputs = 4;
inline constexpr int kEffectReturns = 4;
inline constexpr int kMixes = 24;
inline constexpr int kMatrices = 8;
inline constexpr int kStereoBuses = 2;
inline constexpr int kPairModes = 2;

/// A widget that shows a picture.
struct Piece
{
    const char *name;
    const char *picture;
};

/// One grid, with all that stands around it. A plain text is an object name.
struct Section
{
    Channels channels;
    const char *address;
    int firstGroup = 1;
    int groups = 8;
    /// With the scroll bar.
    int height;
    /// The part that scrolls: header, grid, edge and foot.
    QSize contentSize;

    Piece title;
    int titleWidth;
    const char *row;
    Piece rowHead;
    const char *content;
    Piece header;
    const char *grid;
    Piece edge;
    Piece foot;
    int footHeight;
    const char *clearBlock;
    Piece clearGroup;
    /// Followed by the row's number.
    const char *clearButtons;
    /// Takes the room that a short grid leaves in its row.
    const char *filler = nullptr;

    constexpr int columns() const
    {
        return channels == Channels::Inputs ? kMonoInputs + 2 * (kStereoInputs + kEffectReturns)
                                            : kMixes + kMatrices + kStereoBuses;
    }
    constexpr int width() const { return columnLeft(columns()); }

    constexpr QSize titleSize() const { return {titleWidth, kTitleHeight}; }
    constexpr QSize rowHeadSize() const { return {kRowHeadWidth, height}; }
    constexpr QRect headerRect() const { return {0, 0, width(), kHeaderHeight}; }
    constexpr QRect gridRect() const
    {
        return {0, kHeaderHeight, width() - kEdgeWidth, (groups - 1) * kRowPitch + kCellSide};
    }
    constexpr QRect edgeRect() const
    {
        return {gridRect().width(), kHeaderHeight, kEdgeWidth, gridRect().height()};
    }
    constexpr QRect footRect() const { return {0, gridRect().bottom() + 1, width(), footHeight}; }
    constexpr QRect clearGroupRect() const
    {
        return {0, kHeaderHeight - 3, kClearWidth, groups * kRowPitch + 4};
    }
};

struct Window
{
    const char *name;
    const char *ball;
    const char *split;
    int gapAboveSplit;
    int gapBelowSplit;
    Section inputs;
    Section outputs;
};

} // namespace Assign
