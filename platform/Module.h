#pragma once

#include "platform/Export.h"

#include <QString>

/// Stands for a loaded program or shared library.
using HINSTANCE = const struct ModuleImage *;

/// The module that holds `address`, which is that of one of its static variables. Null when no
/// module does.
CORVEX2_PLATFORM_EXPORT HINSTANCE moduleContaining(const void *address);

/// The module's absolute file name; for null, that of the running program.
CORVEX2_PLATFORM_EXPORT QString moduleFileName(HINSTANCE module);

/// A number that changes whenever a library is loaded or unloaded.
CORVEX2_PLATFORM_EXPORT quint64 moduleGeneration();
