#pragma once

// The bytes of a session, as docs/session-format.md describes them.

#include "console/Export.h"
#include "console/parameters/Address.h"
#include "platform/Com.h"

#include <QByteArray>

#include <vector>

class QIODevice;

namespace Console {

struct Session
{
    /// Every kept parameter, as ConsoleState::keptValues() gives them.
    std::vector<Assignment> values;
    QByteArray preferences;
    QByteArray layout;
};

CORVEX2_CONSOLE_EXPORT QByteArray encodeSession(const Session &session);

/// Reads to the end of the device. S_OK, or one of the session errors with `session` untouched.
/// What the file lacks, or holds outside today's range, is at its default.
CORVEX2_CONSOLE_EXPORT HRESULT decodeSession(QIODevice &device, Session &session);

/// Looks at the first bytes without taking them.
bool startsLikeSession(QIODevice &device);

} // namespace Console
