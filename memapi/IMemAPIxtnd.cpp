/*
 * Turns the object from MAPI_extension() into the extended interface by a checked cast.
 */
#include "memapi/IMemAPIxtnd.h"

IMemAPIxtnd::~IMemAPIxtnd() = default;

IMemAPIxtnd *IMemAPIxtnd::of(IMemAPI *api)
{
    return api ? dynamic_cast<IMemAPIxtnd *>(api->MAPI_extension()) : nullptr;
}
