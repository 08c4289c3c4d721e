#pragma once

// The numbered text tables by which widgets show values.

#include "console/parameters/ConsoleState.h"

#include <QStringList>

#include <optional>

namespace Console {

/// A table's entries in value order. Empty for a table that is no list.
QStringList textList(const ConsoleState &state, int table);

/// `address` counts only for the tables that go by the parameter. Empty for an unknown table or
/// value.
QString valueText(const ConsoleState &state, int table, Address address, int value, bool flag);

/// The value that a typed number stands for. Empty for a list, and for a table that goes by the
/// parameter: there the number shown is not the value, and no parameter is given.
std::optional<int> valueOfNumber(int table, double number);

} // namespace Console
