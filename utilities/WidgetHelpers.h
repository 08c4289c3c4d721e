#pragma once

// These are for the GUI thread.

#include "utilities/Export.h"

class QWidget;

namespace NS_Utilities {

/// Disables a widget by covering it with a washed-out picture of itself and hiding its children,
/// or restores it and shows all its children. With `plain`, disabling deletes the widget (later)
/// and restoring shows it.
CORVEX2_UTILITIES_EXPORT void hideShowWidgets(bool disable, QWidget *widget, bool plain);

/// The widget and all its descendants; for null, every widget of the application.
CORVEX2_UTILITIES_EXPORT int numberOfWidgets(QWidget *widget);

/// Returns `widget` while the system can take more windows. Otherwise deletes it, warns the user
/// unless `silent`, and returns null. On another thread it only returns `widget`.
CORVEX2_UTILITIES_EXPORT QWidget *checkForSystemLimit(QWidget *widget, const char *caption,
                                                      bool silent);

/// What the user is told when a window is refused.
inline constexpr char kNoMoreWindowsText[] =
    "No more editor windows can be opened at this time.\n\n"
    "Please try closing other windows, and try again.";

} // namespace NS_Utilities
