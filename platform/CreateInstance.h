#pragma once

#include "platform/Com.h"
#include "platform/Export.h"

/// Creates an object of a class that is entered in the Registry, loading its server if need be.
/// The server then stays loaded. May be called on any thread.
CORVEX2_PLATFORM_EXPORT HRESULT CoCreateInstance(const CLSID &classId, IUnknown *outer,
                                                 const IID &iid, void **out);
