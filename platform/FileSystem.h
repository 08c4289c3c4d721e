#pragma once

// What the file system here allows. Any thread.

#include <QtGlobal>

#include <climits>

/// The longest path, in bytes of the local encoding, that the system opens. PATH_MAX counts the
/// terminating zero.
inline constexpr qsizetype kLongestPath = PATH_MAX - 1;
