#pragma once

#include "platform/Guid.h"

/// A class, interface or editor identifier, built at compile time from its eleven parts or from
/// its text, and usable wherever a QUuid is expected.
using H_GUID = GUID;
