/*
 * Turns a destination port into the model address of its source parameter, both to bind grid
 * columns and to look up what feeds a port.
 */
#include "addons/common/patch/Destinations.h"

#include "memapi/IMemAPI.h"
#include "widgets/grid/CGrid.h"

namespace Patch {
namespace {

// Needs a destination with names, which ports that are sources lack. The empty second entry ends
// the table.
TNamedParam resolve(IMemAPI &api, const Destination &destination, Side side)
{
    TNamedParam table[] = {{side == Side::Input ? destination.fromInput : destination.fromOutput},
                           {}};
    api.MAPI_resolveAddressTable(table);
    return table[0];
}

TSingleBaseAddress portAddress(const TNamedParam &first, const Destination &destination, int port)
{
    // With 16 parameters, port 35 lies at index + 3 on channel 2.
    return {first.element, first.index + port % destination.parameters,
            port / destination.parameters};
}

} // namespace

void appendDestinationBlocks(CGrid &grid, IMemAPI &api, Columns columns, Side side)
{
    for (const ColumnBlock &block : columns) {
        const TNamedParam first = resolve(api, block.ports.destination, side);
        // Appended in column order, because appendAddress() is not told the column.
        for (int port = 0; port < block.ports.count; ++port) {
            const TSingleBaseAddress address = portAddress(first, block.ports.destination, port);
            grid.appendAddress(address.element, address.index, address.channel, block.offset,
                               block.altOffset);
        }
    }
}

int currentUser(IMemAPI &api, const Destination &destination, int port)
{
    const auto sourceOn = [&](Side side) {
        return api.readValue(portAddress(resolve(api, destination, side), destination, port));
    };
    const int input = sourceOn(Side::Input);
    // At most one side is set, so a nonzero input settles it.
    return input != 0 ? input : sourceOn(Side::Output);
}

} // namespace Patch
