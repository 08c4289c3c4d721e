#pragma once

#include <functional>
#include <string>

/// Reports the time that `open` takes, beside that of making, showing and painting a sub-window
/// of 400 pixmap widgets; the two take turns. `close` follows each opening, and is not timed.
void reportOpening(const std::string &title, const std::function<void()> &open,
                   const std::function<void()> &close);
