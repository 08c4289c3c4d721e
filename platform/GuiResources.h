#pragma once

// What the window system has handed out, and how much it allows. It has no such limits here, so
// the counts stay 0 unless a test sets them. May be used on any thread, except where noted.

#include "platform/Export.h"

#include <QtGlobal>

struct GuiResources
{
    quint32 gdiObjects = 0;
    quint32 userObjects = 0;
};

inline constexpr GuiResources kDefaultGuiResourceQuotas{.gdiObjects = 5000, .userObjects = 5000};

CORVEX2_PLATFORM_EXPORT GuiResources guiResourcesInUse();
CORVEX2_PLATFORM_EXPORT void setGuiResourcesInUse(GuiResources inUse);

/// The limits for one process that the Registry names, or the defaults.
CORVEX2_PLATFORM_EXPORT GuiResources guiResourceQuotas();
CORVEX2_PLATFORM_EXPORT bool setGuiResourceQuotas(GuiResources quotas);

/// The native windows of this process and those of other programs. GUI thread only.
CORVEX2_PLATFORM_EXPORT int systemWindowCount();
CORVEX2_PLATFORM_EXPORT void setForeignWindowCount(int count);
