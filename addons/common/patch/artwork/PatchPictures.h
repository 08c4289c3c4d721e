#pragma once

#include "addons/common/patch/PatchLayout.h"
#include "artwork/paint/Pictures.h"

namespace Patch {

/// Draws every picture that the window names.
void paintWindow(Art::Pictures &pictures, const WindowInfo &window);

} // namespace Patch
