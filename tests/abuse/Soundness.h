#pragma once

// What must hold whatever has happened. Any thread.

#include "console/parameters/ConsoleState.h"

#include <gtest/gtest.h>

class IMemAPI;

/// A copy of all that the console model holds.
Console::ConsoleState stateOf(IMemAPI &api);

/// Every value is in its range, and no destination has two sources.
testing::AssertionResult isSound(const Console::ConsoleState &state);

/// A session that is marked saved and clean is the one that its file holds.
testing::AssertionResult holdsWhatItsFileHolds(IMemAPI &api);
