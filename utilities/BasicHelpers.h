#pragma once

// These may be called on any thread.

#include "platform/Com.h"
#include "utilities/Export.h"

#include <QStringList>

class QDir;

/// A zero-terminated copy that the receiver frees with CoTaskMemFree. Null when out of memory.
CORVEX2_UTILITIES_EXPORT char16_t *CreateOLEString(const QString &text);
/// A null text gives an empty string.
CORVEX2_UTILITIES_EXPORT char16_t *CreateOLEString(const char16_t *text);

/// A new object of a registered class, with one reference for the caller; or null.
CORVEX2_UTILITIES_EXPORT IUnknown *CreateIUnknown(const GUID &interfaceId, const GUID &classId);

namespace NS_Utilities {

// The bits of modifierState(). They are not the values of Qt::KeyboardModifier.
inline constexpr int kShiftButton = 0x100;
inline constexpr int kControlButton = 0x200;
inline constexpr int kAltButton = 0x400;

/// True on the GUI thread.
CORVEX2_UTILITIES_EXPORT bool mainThreadRunning();

CORVEX2_UTILITIES_EXPORT void milisecondDelay(long milliseconds);

/// The modifier keys held during the input event that is being handled.
CORVEX2_UTILITIES_EXPORT int modifierState();

/// True when the result says that the user cancelled.
constexpr bool aborted(HRESULT result)
{
    return result == E_ABORT || result == ERROR_CANCELLED;
}

/// Closes the active popup, if called on the GUI thread. True when none is active afterwards.
CORVEX2_UTILITIES_EXPORT bool cancelPopupWidgets();

constexpr int adjustFontSizeForMac(int size)
{
    return size;
}

/// Appends the absolute path of every file in `folder`. Symbolic links are passed over.
CORVEX2_UTILITIES_EXPORT void enumDirectory(QDir &folder, QStringList &out, bool recursive);

/// The sentence that refuses to read `path` as a session when it is a folder, a FIFO, a socket or
/// a device: opening one may wait for another program for ever, and reading one may never end.
/// Empty for a regular file, also behind symbolic links, and for a path that names nothing, whose
/// opening says why it fails.
CORVEX2_UTILITIES_EXPORT QString refusalToRead(const QString &path);

} // namespace NS_Utilities
