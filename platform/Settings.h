#pragma once

#include "platform/Export.h"

#include <QString>

/// The organisation to give to QSettings, with the user's scope.
CORVEX2_PLATFORM_EXPORT QString settingsDomain();
