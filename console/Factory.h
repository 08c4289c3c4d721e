#pragma once

#include "console/Export.h"
#include "platform/Com.h"

/// A new console model, which answers IID_IMemAPI; the caller holds its one reference. It may be
/// made on any thread, once there is a Qt application. Call MAPI_closingDown(true) before the last
/// Release(), which belongs on the GUI thread.
extern "C" CORVEX2_CONSOLE_EXPORT IUnknown *MemAPI_Factory();
