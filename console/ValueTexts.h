#pragma once

// The numbered text tables by which widgets show values.

#include "console/parameters/ConsoleState.h"

#include <QStringList>

namespace Console {

/// A table's entries in value order. Empty for a table that is no list.
QStringList textList(const ConsoleState &state, int table);

/// `address` counts only for the tables that go by the parameter. Empty for an unknown table or
/// value.
QString valueText(const ConsoleState &state, int table, Address address, int value, bool flag);

/// The value that a typed number stands for.
int valueOfNumber(int table, double number);

} // namespace Console
