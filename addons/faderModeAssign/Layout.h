#pragma once

#include <QColor>
#include <QRect>

/// Where everything in the fader mode window stands, for its form and for its painter.
namespace Layout {

inline constexpr QSize kWindowSize{832, 365};
inline constexpr QColor kPopupGround{31, 31, 79};

inline constexpr char kBackground[] = "mosk_fma_bgnd.png";
inline constexpr char kClearAllStrip[] = "mosk_fma_clearall_btn.png";
inline constexpr char kClearGroupPicture[] = "mosk_fma_clear_bank_bgnd.png";
inline constexpr char kClearBankStrip[] = "mosk_fma_clearbank_btn.png";
inline constexpr char kCellPicture[] = "mosk_fma_ch_asgn_base.png";

inline constexpr int kBanks = 6;
inline constexpr int kFaders = 8;
inline constexpr int kBankPitch = 42;

constexpr QChar bankLetter(int bank)
{
    return QChar(u'A' + bank);
}

/// Moves a rectangle of the first bank down to another.
constexpr QRect inBank(const QRect &rect, int bank)
{
    return rect.translated(0, bank * kBankPitch);
}

inline constexpr QRect kClearAll{771, 25, 52, 15};
inline constexpr QRect kClearGroup{771, 53, 52, 225};
/// In the clear group.
inline constexpr QRect kClearBank{0, 0, 52, 15};

inline constexpr QRect kFirstCell{148, 46, 64, 28};
inline constexpr int kCellPitch = 67;
// In a cell.
inline constexpr QRect kCellPopup{1, 1, 62, 11};
inline constexpr QRect kCellLabel{1, 16, 62, 11};

/// A popup whose labels are fixed.
struct Selector
{
    const char *name;
    const char *caption;
    QRect geometry;
    /// The address without its channel.
    const char *parameter;
    const char *labels;
    int columns = 1;
    /// Invalid for the popup's own.
    QSize labelSize;
    const char *groups = "";
};

/// Each bank has these. Their names are followed by its number.
inline constexpr Selector kBankSelectors[] = {
    {.name = "popupMachineId",
     .caption = "MACHINE",
     .geometry = {30, 47, 42, 26},
     .parameter = "kSetupDCAAssign/kMachineAssign",
     .labels = QT_TRANSLATE_NOOP("FaderModeAssign", "STAY;#1;#2;#3")},
    {.name = "popupInput",
     .caption = "INPUT CH",
     .geometry = {89, 47, 42, 26},
     .parameter = "kSetupDCAAssign/kInputChAssign",
     .labels = QT_TRANSLATE_NOOP("FaderModeAssign", "STAY;1-24;25-48")},
    {.name = "popupStinFxrtn",
     .caption = "ST IN / FX RTN",
     .geometry = {697, 47, 62, 26},
     .parameter = "kSetupDCAAssign/kStinFxrtnAssign",
     .labels = QT_TRANSLATE_NOOP(
         "FaderModeAssign", "STAY;STIN;FXRTN;#1 STIN;#1 FXRTN;#2 STIN;#2 FXRTN;#3 STIN;#3 FXRTN"),
     .columns = 2,
     .labelSize = {50, 16},
     .groups = "1;2;2;2;2"},
};

inline constexpr Selector kStereoSelectors[] = {
    {.name = "popupStereoA",
     .caption = "ST A",
     .geometry = {697, 308, 62, 11},
     .parameter = "kSetupMonitor/kSTAAssign",
     .labels = QT_TRANSLATE_NOOP("FaderModeAssign", "ST A;MONITOR;CUE"),
     .labelSize = {45, 16}},
    {.name = "popupStereoB",
     .caption = "ST B",
     .geometry = {697, 330, 62, 11},
     .parameter = "kSetupMonitor/kSTBAssign",
     .labels = QT_TRANSLATE_NOOP("FaderModeAssign", "ST B;MONITOR;CUE"),
     .labelSize = {45, 16}},
};

} // namespace Layout
