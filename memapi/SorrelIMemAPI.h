#pragma once

#include "memapi/Export.h"
#include "memapi/IMemAPIxtnd.h"

/// The base of the console model. The effect editor casts to it to learn that the model it was
/// given knows effect units. Any thread.
class CORVEX2_MEMAPI_EXPORT SorrelIMemAPI : public IMemAPIxtnd
{
protected:
    ~SorrelIMemAPI() override;
};
