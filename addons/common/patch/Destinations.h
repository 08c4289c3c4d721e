#pragma once

// The parameters behind the columns that are destinations. GUI thread only.

#include "addons/common/patch/PatchColumns.h"

class CGrid;
class IMemAPI;

namespace Patch {

/// Gives each column of a bound grid its parameter for the sources of that side.
void appendDestinationBlocks(CGrid &grid, IMemAPI &api, Columns columns, Side side);

/// The source of either side that feeds the port, or 0.
int currentUser(IMemAPI &api, const Destination &destination, int port);

} // namespace Patch
