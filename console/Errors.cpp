/*
 * Maps each code defined in Errors.h to a sentence with one switch; a code added there needs a
 * case here too.
 */
#include "console/Errors.h"

namespace Console {

QString errorText(HRESULT code)
{
    switch (code) {
    case kNotASession:
        return "The file is not a CORVEX2 session.";
    case kSessionTooNew:
        return "The session was saved by a later version of the editor.";
    case kSessionTruncated:
        return "The session is incomplete: the end of the file is missing.";
    case kSessionDamaged:
        return "The session is damaged.";
    case kConsoleOffline:
        return "The console is offline.";
    case kConsoleSilent:
        return "The console has stopped answering.";
    case kRecallRefused:
        return "The console and the editor do not agree on the parameters.";
    case kRecallRunning:
        return "Another total recall is still running.";
    // Any other code, S_OK included, ends here, so an empty result means that there is no text for
    // it.
    default:
        return {};
    }
}

} // namespace Console
