#pragma once

#include "appserver/Export.h"

class QObject;

/// Provides the Qt application and its GUI thread for as long as anybody holds a reference.
///
/// An application that already exists is adopted, and is never quit or deleted. Otherwise the
/// first reference makes one on a thread of its own, and the last one ends it.
class CORVEX2_QTOPTSERVER_EXPORT CAppServer
{
public:
    /// Takes a reference, and returns once there is a GUI thread to post to. Any thread.
    static CAppServer *Instance();

    /// Gives a reference back. Any thread. The last one ends an application that the server made,
    /// and waits for that unless it is given back on the GUI thread.
    static void release();

    /// Shows the wait cursor until the event loop next has nothing to do. GUI thread.
    static void PrepareForBusyAction();

    /// The receiver of every `TMarshallEvent`. It lives on the GUI thread, exactly as long as the
    /// application does.
    static QObject *s_marshallDispatcher;

private:
    CAppServer() = default;
};
