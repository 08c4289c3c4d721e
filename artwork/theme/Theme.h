#pragma once

#include <QColor>

/// The colours and radii of the editor, shared by the widgets and by the painters of their
/// pictures. Constants only: usable on any thread, and without linking the theme library.
namespace Theme {

// Surfaces, from the lightest to the darkest. A darker surface lies inside a lighter one.
inline constexpr QColor kWindow{67, 68, 78};  ///< Behind the tabs and pages of an editor window.
inline constexpr QColor kPanel{58, 58, 71};   ///< The face of a page.
inline constexpr QColor kSection{44, 45, 56}; ///< A group of controls on a panel; also dialogs.
inline constexpr QColor kWell{31, 32, 42};    ///< Behind values, lists and graphs.
inline constexpr QColor kDesk{21, 22, 29};    ///< The workspace, and the slot of a meter or fader.

inline constexpr QColor kField{30, 20, 49};        ///< Behind the text of a popup or a name.
inline constexpr QColor kTabGround{102, 102, 102}; ///< Around a tab widget and behind its bar.
inline constexpr QColor kTabText{255, 255, 255};
inline constexpr QColor kTabTextInactive{170, 170, 170};

inline constexpr QColor kControl{80, 82, 99}; ///< The face of a button or knob at rest.
inline constexpr QColor kDivider{88, 90, 106};
inline constexpr QColor kOutline{16, 17, 23};

// Text. All but the disabled colour keep a contrast of 4.5:1 on every surface.
inline constexpr QColor kTitle{244, 245, 250};
inline constexpr QColor kLegend{218, 221, 231};
inline constexpr QColor kLegendDim{178, 182, 198}; ///< Scales, units and secondary captions.
inline constexpr QColor kValue{165, 207, 211};     ///< A parameter's value in its well.
inline constexpr QColor kDisabled{122, 125, 141};
inline constexpr QColor kLegendOnTint{12, 14, 20}; ///< On any of the tints below.

// Tints. Each has one meaning.
inline constexpr QColor kAccent{88, 178, 255}; ///< Selected, patched, switched on.
inline constexpr QColor kMute{255, 98, 92};
inline constexpr QColor kDca{250, 214, 72};
inline constexpr QColor kSafe{84, 214, 140};    ///< Protected, online, in order.
inline constexpr QColor kWarning{255, 166, 54}; ///< Bypassed, or needing attention.

inline constexpr QColor kLevelLow{62, 208, 112};
inline constexpr QColor kLevelHigh{255, 190, 48};
inline constexpr QColor kLevelOver{255, 68, 62};
inline constexpr QColor kReduction{255, 142, 48};

// The assignment grid. Its lines are kPanel.
inline constexpr QColor kGridCell{255, 255, 255};
inline constexpr QColor kGridShade{200, 200, 200}; ///< Disabled and masked cells.
inline constexpr QColor kGridCursor{255, 0, 0};

inline constexpr QColor kIdleTab{49, 48, 49};

inline constexpr int kControlRadius = 2;
inline constexpr int kSectionRadius = 4;

/// The colour that lies `share` (0 to 1) of the way from `from` to `to`.
inline QColor mix(const QColor &from, const QColor &to, double share)
{
    const auto between = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {between(from.red(), to.red()), between(from.green(), to.green()),
            between(from.blue(), to.blue())};
}

} // namespace Theme
