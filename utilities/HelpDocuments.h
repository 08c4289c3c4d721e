#pragma once

#include "platform/Module.h"
#include "utilities/Export.h"

#include <QString>

class QWidget;

namespace NS_Utilities {

/// The module's full file name; for null, that of the running program. Any thread.
CORVEX2_UTILITIES_EXPORT QString moduleLocation(HINSTANCE module);

/// Opens a file with the program that the desktop associates with it. GUI thread only.
CORVEX2_UTILITIES_EXPORT bool LaunchHelpSystem(const QString &path, QWidget *parent);

/// Opens the document `file` that lies beside the module, or warns the user. GUI thread only.
CORVEX2_UTILITIES_EXPORT void ShowHelpDocumentation(const QString &caption, QWidget *parent,
                                                    const QString &file, HINSTANCE module);

} // namespace NS_Utilities
