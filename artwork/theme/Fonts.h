#pragma once

#include "artwork/theme/Export.h"

#include <QFont>
#include <QRect>
#include <QStringView>

/// The editor's type. Every font has a pixel size, because the windows have pixel geometry.
/// Needs a QGuiApplication; GUI thread only.
namespace Theme {

enum class Face { Regular, Medium, Bold, Condensed, CondensedBold };

/// Capitals are 5 pixels high at size 8, 7 at size 9, and 8 at sizes 10 and 11.
CORVEX2_THEME_EXPORT QFont font(Face face, int pixelSize);

inline constexpr QStringView kDotFont1 = u"Hostvane Dot Font 1";
inline constexpr QStringView kDotFont3 = u"Hostvane Dot Font 3";
inline constexpr QStringView kBigFont = u"Hostvane Big Font";

/// The installed font that stands for a family and point size that a form names. At 8 points the
/// three families above fit a field 9 pixels high; any other name gives the face of the menus.
/// Never call setPointSize() on the result: ask again with the other size.
CORVEX2_THEME_EXPORT QFont namedFont(QStringView family, int pointSize = 8);

/// The height of the font's capitals and digits, in whole pixels as they are drawn.
CORVEX2_THEME_EXPORT int capHeight(const QFont &font);

/// The baseline that centres capitals and digits in `field`. Qt::AlignVCenter centres the whole
/// line instead, which clips them in a field that is lower than the line.
CORVEX2_THEME_EXPORT int centredBaseline(const QFont &font, const QRect &field);

} // namespace Theme
