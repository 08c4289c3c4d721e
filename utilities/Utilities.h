#pragma once

// All free functions of NS_Utilities. Each class has a header of its own.

#include "utilities/BasicHelpers.h"  // IWYU pragma: export
#include "utilities/H_GUID.h"        // IWYU pragma: export
#include "utilities/HelpDocuments.h" // IWYU pragma: export
#include "utilities/ImageHelpers.h"  // IWYU pragma: export
#include "utilities/WidgetHelpers.h" // IWYU pragma: export
