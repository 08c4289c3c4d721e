#pragma once

// Plays the console's part for the pages that show streams. GUI thread only.

#include "console/parameters/Reading.h"

class TMemProxy;

namespace Gallery {

class Sheet;

void feedReading(Sheet &sheet, const TMemProxy &to, Console::Reading reading);
/// Gives every meter of the sheet its level for that frame of a slow swell.
void swellMeters(Sheet &sheet, int frame);

} // namespace Gallery
