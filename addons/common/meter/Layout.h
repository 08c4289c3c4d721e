/*
 * Holds the meter windows as constant tables that the form code reads to place widgets and the
 * picture code reads to paint the panels under them, so a changed number moves both. A Page names
 * its CellShape and lists its CellRanges and PointPopups; a range repeats that shape for
 * consecutive channels and carries the streams they show. The order of the ranges matters: it
 * fixes the cells' numbers and the binding channels of their level meters. Page refers to the
 * other tables by reference and span, so they must live as long as it does.
 */
#pragma once

#include "addons/common/meter/MeterAddresses.h"

#include <QRect>

#include <span>

/// The four meter windows, as both their forms and their pictures are made. Positions are in the
/// window's base panel.
namespace MeterLayout {

using namespace MeterAddress;

inline constexpr QRect kBase{0, 0, 703, 576};

inline constexpr char kPopupPicture[] = "corvex_metr_bak_inpop.png";
inline constexpr char kPeakHoldPicture[] = "corvex_metr_nsw_peakhold.png";
inline constexpr char kCompPicture[] = "corvex_metr_nsw_comp.png";
inline constexpr char kGatePicture[] = "corvex_metr_nsw_gate.png";
inline constexpr char kModePicture[] = "corvex_metr_txt_comp_gate_gr.png";
inline constexpr char kHeartPicture[] = "corvex_metr_bak_pairheart.png";
inline constexpr const char *kPairStripPictures[] = {"corvex_metr_bak_ch_pair1.png",
                                                     "corvex_metr_bak_ch_pair2.png"};

// Cells

struct Bar
{
    QRect geometry;
    const char *lit;
    const char *unlit;
};

/// The parts of a cell, in its own coordinates.
struct CellShape
{
    QSize size;
    Bar meter;
    QRect label;
    bool isReduction = false;
};

// Fills rows 0 to 2 of a cell. A level meter starts at row 6 and leaves it room, but a reduction
// meter starts at row 0, so ranges of reduction cells must leave `sigma` null.
inline constexpr Bar kSigmaBar{.geometry = {5, 0, 11, 3},
                               .lit = "corvex_metr_lmt_sigmameter.png",
                               .unlit = "corvex_metr_bak_sigma.png"};
inline constexpr CellShape kLevelCell{.size = {20, 137},
                                      .meter = {.geometry = {5, 6, 11, 121},
                                                .lit = "corvex_metr_lmt_levelmeter.png",
                                                .unlit = "corvex_metr_bak_meter.png"},
                                      .label = {0, 130, 20, 7}};
inline constexpr CellShape kReductionCell{.size = {20, 121},
                                          .meter = {.geometry = {5, 0, 11, 111},
                                                    .lit = "corvex_metr_lmt_gr.png",
                                                    .unlit = "corvex_metr_lmt_comp_gr.png"},
                                          .label = {0, 114, 20, 7},
                                          .isReduction = true};

/// The meters that follow one meter point.
enum MeterKind { kInputMeters, kOutputMeters, kMonitorCueMeters };

// Steps of 25 with 8 more after every eighth cell: cell 7 is at 175, cell 8 at 208 and cell 23 at
// 575 + 16 = 591.
constexpr int inEights(int cell)
{
    return 25 * cell + 8 * (cell / 8);
}

// Steps of 30 within a pair and 40 between pairs: cells 0 to 3 are at 0, 30, 70 and 100. The
// integer division adds the extra 10 once for each pair passed.
constexpr int inPairs(int cell)
{
    return 10 * (3 * cell + cell / 2);
}

/// Cells side by side, for consecutive channels.
struct CellRange
{
    const char *title;
    // At least 1, because geometry() asks for the place of the last cell.
    int count;
    QPoint origin;
    // Offset from `origin`; it must give 0 for cell 0, since geometry() takes `origin` as the left
    // edge.
    int (*x)(int cell) = inEights;
    /// Separated by ";". Without them, the cells are numbered.
    const char *names = nullptr;

    MeterKind kind = kInputMeters;
    // Goes into the addresses of levels, faders and pairs. With a pair strip it also picks the
    // picture, so there it has to be a multiple of kPairStripCells.
    int firstChannel = 0;
    /// One stream for each meter point.
    std::span<const char *const> levels;
    const char *fader = nullptr;
    const char *sigma = nullptr;
    // Ranges can share one sigma stream: MATRIX takes channels 0 to 7 of kSigmaMatrixStereo, and
    // STEREO goes on at 8.
    int firstSigmaChannel = 0;

    /// The switch that the hearts show, if there are any.
    const char *pair = nullptr;
    /// The top of the hearts and names.
    int namesY;
    /// Hearts and numbers are on a strip that follows the pair mode, not on the panel.
    bool hasPairStrip = false;

    constexpr QPoint cellOrigin(int cell) const { return origin + QPoint(x(cell), 0); }
    constexpr QRect geometry(const CellShape &cell) const
    {
        // From the first cell's left edge to the last one's right: 24 level cells in eights are
        // 591 + 20 = 611 wide.
        return {origin, cell.size + QSize(x(count - 1), 0)};
    }
};

inline constexpr int kPairStripCells = 24;
inline constexpr QSize kPairStripSize{612, 7};
// At kHeartX the heart covers columns 19 to 26 of a pair, clear of the names at 3 to 17 and 28 to
// 42. This fits the step of 25 in inEights(), which all ranges with hearts use.
inline constexpr QSize kHeartSize{8, 7};
/// From the first cell of its pair.
inline constexpr int kHeartX = 19;

// The names must number at least the range's `count`, because the picture code takes one by index
// for each cell.
inline constexpr char kStereoInputNames[] = "1L;1R;2L;2R;3L;3R;4L;4R";
inline constexpr char kStereoNames[] = "AL;AR;BL;BR";

// clang-format off
inline constexpr CellRange kInputCells[] = {
    {.title = "INPUT", .count = 24, .origin = {59, 71},
     .levels = kInputLevels, .fader = kInputFader, .sigma = kSigmaInput1_24,
     .pair = kInputPair, .namesY = 211, .hasPairStrip = true},
    {.title = "INPUT", .count = 24, .origin = {59, 236},
     .firstChannel = 24, .levels = kInputLevels, .fader = kInputFader, .sigma = kSigmaInput25_48,
     .pair = kInputPair, .namesY = 375, .hasPairStrip = true},
    {.title = "ST IN", .count = 8, .origin = {59, 401}, .x = inPairs, .names = kStereoInputNames,
     .firstChannel = 48, .levels = kInputLevels, .fader = kInputFader, .sigma = kSigmaStInFxRtn,
     .namesY = 541},
    {.title = "FX RTN", .count = 8, .origin = {410, 401}, .x = inPairs, .names = kStereoInputNames,
     .firstChannel = 56, .levels = kInputLevels, .fader = kInputFader, .sigma = kSigmaStInFxRtn,
     .firstSigmaChannel = 8, .namesY = 541},
};

// MIX, MATRIX and STEREO switch together as kOutputMeters, while MONITOR and CUE follow a point of
// their own. Each range starts at channel 0 of its own level streams.
inline constexpr CellRange kOutputCells[] = {
    {.title = "MIX", .count = 24, .origin = {59, 71},
     .kind = kOutputMeters, .levels = kMixLevels, .fader = kMixFader, .sigma = kSigmaMix,
     .pair = kMixPair, .namesY = 211},
    {.title = "MATRIX", .count = 8, .origin = {59, 236},
     .kind = kOutputMeters, .levels = kMatrixLevels, .fader = kMatrixFader,
     .sigma = kSigmaMatrixStereo, .pair = kMatrixPair, .namesY = 376},
    {.title = "STEREO", .count = 4, .origin = {341, 236}, .names = kStereoNames,
     .kind = kOutputMeters, .levels = kStereoLevels, .fader = kStereoFader,
     .sigma = kSigmaMatrixStereo, .firstSigmaChannel = 8, .namesY = 376},
    {.title = "MONITOR", .count = 3, .origin = {525, 236}, .names = "L;R;C",
     .kind = kMonitorCueMeters, .levels = kMonitorLevels, .namesY = 376},
    {.title = "CUE", .count = 2, .origin = {625, 236}, .names = "L;R",
     .kind = kMonitorCueMeters, .levels = kCueLevels, .namesY = 376},
};

inline constexpr CellRange kInputGRCells[] = {
    {.title = "INPUT", .count = 24, .origin = {59, 81},
     .levels = kInputReductions, .fader = kInputFader,
     .pair = kInputPair, .namesY = 204, .hasPairStrip = true},
    {.title = "INPUT", .count = 24, .origin = {59, 245},
     .firstChannel = 24, .levels = kInputReductions, .fader = kInputFader,
     .pair = kInputPair, .namesY = 368, .hasPairStrip = true},
    {.title = "ST IN", .count = 8, .origin = {59, 409}, .names = kStereoInputNames,
     .firstChannel = 48, .levels = kInputReductions, .fader = kInputFader, .namesY = 532},
};

// Each range has a single stream, so kComp is the only point that exists here.
inline constexpr CellRange kOutputGRCells[] = {
    {.title = "MIX", .count = 24, .origin = {59, 81},
     .kind = kOutputMeters, .levels = kMixReductions, .fader = kMixFader,
     .pair = kMixPair, .namesY = 204},
    {.title = "MATRIX", .count = 8, .origin = {59, 245},
     .kind = kOutputMeters, .levels = kMatrixReductions, .fader = kMatrixFader,
     .pair = kMatrixPair, .namesY = 367},
    {.title = "STEREO", .count = 4, .origin = {342, 245}, .names = kStereoNames,
     .kind = kOutputMeters, .levels = kStereoReductions, .fader = kStereoFader, .namesY = 367},
};
// clang-format on

// Controls

inline constexpr QSize kButtonSize{51, 11};
inline constexpr QSize kPopupSize{71, 9};

// The form uses `name`, `position`, `labels` and `address`; `caption` is only painted on the
// panel. `name` and `address` are passed on as they stand, without the page's prefix or channel
// digits being added.
struct PointPopup
{
    const char *name;
    const char *caption;
    QPoint position;
    const char *labels;
    const char *address;
};

inline constexpr PointPopup kInputPopups[] = {
    {"popup_inpoint", "METER POINT", {199, 31}, kInputPointLabels, kInputPoint},
};
inline constexpr PointPopup kOutputPopups[] = {
    {"popup_meterpoint", "METER POINT", {199, 31}, kOutputPointLabels, kOutputPoint},
    {"popup_cuepoint", "MONITOR / CUE", {385, 31}, kCuePointLabels, kCuePoint},
};

inline constexpr QRect kInputPeakHold{{286, 30}, kButtonSize};
// Further right than on the input page, since the second popup takes columns 385 to 455.
inline constexpr QRect kOutputPeakHold{{472, 30}, kButtonSize};
inline constexpr QRect kGateButton{{151, 30}, kButtonSize};
inline constexpr QRect kCompButton{{208, 30}, kButtonSize};
/// Holds the page's title, or the label that stands in for it.
inline constexpr QRect kTitleField{32, 30, 94, 10};

// Windows

struct Page
{
    /// The object names of the form and of its child, and how those of their children begin.
    const char *name;
    const char *container;
    const char *prefix;

    QSize size;
    const char *picture;
    const char *title = "";
    const CellShape &cell;
    // The first range sets the left edge at which rows get their FADER caption, and the last one's
    // namesY sets the bottom of the card, so a range of the lowest row must come last.
    std::span<const CellRange> ranges;
    std::span<const PointPopup> popups = {};
};

inline constexpr Page kInputPage{.name = "inputMeter",
                                 .container = "input_meter",
                                 .prefix = "input_",
                                 .size = {705, 578},
                                 .picture = "corvex_metr_bak_input.png",
                                 .title = "INPUT LEVEL",
                                 .cell = kLevelCell,
                                 .ranges = kInputCells,
                                 .popups = kInputPopups};
inline constexpr Page kOutputPage{.name = "outputMeter",
                                  .container = "output_meter",
                                  .prefix = "output_",
                                  .size = {704, 577},
                                  .picture = "corvex_metr_bak_output.png",
                                  .title = "OUTPUT LEVEL",
                                  .cell = kLevelCell,
                                  .ranges = kOutputCells,
                                  .popups = kOutputPopups};
// Has no title, so kTitleField stays empty on the panel; the COMP GR and GATE GR label is drawn in
// the same size.
inline constexpr Page kInputGRPage{.name = "inputGRMeter",
                                   .container = "input_gr",
                                   .prefix = "ingr_",
                                   .size = {704, 577},
                                   .picture = "corvex_metr_bak_ingr.png",
                                   .cell = kReductionCell,
                                   .ranges = kInputGRCells};
inline constexpr Page kOutputGRPage{.name = "outputGRMeter",
                                    .container = "output_gr",
                                    .prefix = "outgr_",
                                    .size = {703, 577},
                                    .picture = "corvex_metr_bak_outgr.png",
                                    .title = "COMP GR",
                                    .cell = kReductionCell,
                                    .ranges = kOutputGRCells};

} // namespace MeterLayout
