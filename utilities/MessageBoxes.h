#pragma once

#include "utilities/Export.h"

#include <QMessageBox>

namespace NS_Utilities {

/// Shows a modal box and returns the button chosen. Escape, a cancelled box and a parent that is
/// deleted meanwhile all give `escapeButton`. The text is never read as markup, so it may quote
/// names and paths. GUI thread only.
CORVEX2_UTILITIES_EXPORT QMessageBox::StandardButton
showMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &caption, const QString &text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::StandardButton defaultButton = QMessageBox::Ok,
               QMessageBox::StandardButton escapeButton = QMessageBox::Ok);

} // namespace NS_Utilities
