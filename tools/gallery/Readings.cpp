/*
 * Feeds simulated readings to the console model for widgets that are bound; unbound ones are
 * skipped.
 */
#include "tools/gallery/Readings.h"

#include "console/ConsoleModel.h"
#include "tools/gallery/Sheet.h"
#include "widgets/meters/CStreamMeter.h"

#include <cmath>

namespace Gallery {

void feedReading(Sheet &sheet, const TMemProxy &to, Console::Reading reading)
{
    if (to.isBound()) {
        dynamic_cast<Console::ConsoleModel &>(sheet.model())
            .feedReading({to.element, to.index, to.channel}, reading);
    }
}

void swellMeters(Sheet &sheet, int frame)
{
    for (const CStreamMeter *meter : sheet.findChildren<CStreamMeter *>()) {
        // Swings between -34 and -2 dB, repeating about every 88 frames, with neighbouring
        // channels one radian apart.
        const double dB = -18 + 16 * std::sin(frame / 14.0 + meter->channel);
        feedReading(sheet, *meter,
                    Console::meterReading(Console::levelCode(dB), Console::levelCode(-2)));
    }
}

} // namespace Gallery
