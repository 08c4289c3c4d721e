#pragma once

// Numbers as the widgets show them and let them be typed. GUI thread only.

#include "widgets/Export.h"

#include <QString>

namespace NS_Utilities {
class CNumEdit;
}

/// \a number in the printf \a format, of which only the first floating conversion and "%%" have a
/// meaning. Any other "%" is text, so a unit such as "%" may be appended to a format.
CORVEX2_WIDGETS_EXPORT QString formatNumber(const QString &format, double number);

/// Opens \a editor with the number that \a text starts with, in \a format, or with one decimal when
/// that is empty.
CORVEX2_WIDGETS_EXPORT void openNumberEditor(NS_Utilities::CNumEdit &editor, const QString &text,
                                             const QString &format);
