#pragma once

// Numbers as the widgets show them and let them be typed. GUI thread only.

#include "widgets/Export.h"

#include <QString>

#include <optional>

class IMemAPI;
class TMemProxy;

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

/// The raw value for a typed \a number, or none when the model's table has no use for it.
CORVEX2_WIDGETS_EXPORT std::optional<int> valueForNumber(IMemAPI &api, int tableId, double number);

/// The same for the parameter of \a control, if it is bound. When there is a value, the undo
/// snapshot that the control asks for has been taken.
CORVEX2_WIDGETS_EXPORT std::optional<int> beginNumberEntry(TMemProxy &control, int tableId,
                                                           double number);
