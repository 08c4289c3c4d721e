#pragma once

#include "memapi/Address.h"
#include "memapi/Export.h"

class IMemAPI;

// What TMemProxyBasic::process() is asked to do.
constexpr int kOpNotify = 0;     ///< Show the value that memory holds; write nothing.
constexpr int kOpDefault = 1;    ///< Write the default.
constexpr int kOpPaste = 2;      ///< Write the value of the next record of the stream in rawData.
constexpr int kOpCopy = 3;       ///< Append a record to the stream in rawData.
constexpr int kOpAltDefault = 4; ///< Write the alternative default, or else the default.

/// Whether an observer honours kOpAltDefault or keeps its value.
enum class AltDefault { Ignore, Use };

/// The value that the parameter at \a address, which holds \a current, has after \a operation.
/// Reads or writes the record of a paste or a copy, and writes nothing to memory. A paste that is
/// refused or cut short, a copy, and any unknown operation give \a current.
CORVEX2_MEMAPI_EXPORT int valueForOperation(IMemAPI &api, const TSingleBaseAddress &address,
                                            int current, const quint8 *rawData, int operation,
                                            AltDefault altDefault = AltDefault::Ignore);
