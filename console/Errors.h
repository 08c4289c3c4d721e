#pragma once

#include "console/Export.h"
#include "platform/Com.h"

#include <QString>

namespace Console {

inline constexpr HRESULT kNotASession = HRESULT(0x80040301);
inline constexpr HRESULT kSessionTooNew = HRESULT(0x80040302);
inline constexpr HRESULT kSessionTruncated = HRESULT(0x80040303);
inline constexpr HRESULT kSessionDamaged = HRESULT(0x80040304);
inline constexpr HRESULT kConsoleOffline = HRESULT(0x80040311);
inline constexpr HRESULT kConsoleSilent = HRESULT(0x80040312);
inline constexpr HRESULT kRecallRefused = HRESULT(0x80040313);
inline constexpr HRESULT kRecallRunning = HRESULT(0x80040314);

/// A sentence for the user. Empty for a code that is not one of the above.
CORVEX2_CONSOLE_EXPORT QString errorText(HRESULT code);

} // namespace Console
