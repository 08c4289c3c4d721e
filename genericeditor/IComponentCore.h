#pragma once

#include "platform/ComPtr.h"

class IMemAPI;

/// What the MIDI bridge and the preferences need of the component's core. It is called on any
/// thread, also under the console model's lock, so nothing here may wait for the core's mutex.
class IComponentCore
{
public:
    /// The component as the host knows it, without a new reference.
    virtual IUnknown *component() = 0;
    /// Empty outside Initialise() and Uninitialise().
    virtual ComPtr<IUnknown> hostSite() = 0;
    /// Null until Initialise() has obtained it.
    virtual IMemAPI *memApi() = 0;
    /// Has the workspace take its colour from the preferences again.
    virtual void updateSystemColor() = 0;

protected:
    ~IComponentCore() = default;
};
