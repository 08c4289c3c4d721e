#pragma once

#include "utilities/Export.h"

#include <QPixmap>
#include <QString>

/// The application-wide source of pictures by name. A library fills it by embedding Qt resources
/// at ":/images/<collection>/<name>"; they can be found from the moment it loads until it
/// unloads. May be used on any thread.
namespace ImageSource {

/// The picture of that name, decoded once and shared by all who ask; null when there is none.
///
/// Where several collections hold a name, any of them may answer. Write "<collection>/<name>" to
/// ask that collection first.
CORVEX2_UTILITIES_EXPORT QPixmap pixmap(const QString &name);

} // namespace ImageSource
