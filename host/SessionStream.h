#pragma once

#include <QCoreApplication>

class IPersistStream;

/// Moves a session between a file and the component. The component's stream is the file behind a
/// 32-bit big-endian length. A failure puts one sentence into `error`. Any thread.
class SessionStream
{
    Q_DECLARE_TR_FUNCTIONS(SessionStream)

public:
    static bool load(IPersistStream &component, const QString &file, QString *error);
    /// A failure leaves the earlier file whole. The session still counts as modified afterwards.
    static bool save(IPersistStream &component, const QString &file, QString *error);
};
