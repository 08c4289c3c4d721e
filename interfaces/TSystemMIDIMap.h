#pragma once

#include <QMap>
#include <QString>
#include <QUuid>

/// The ports of one direction: from a port's lasting identity to "number;name". Numbers start at
/// 1, and 0 means no port. Not locked: one thread builds it, and others hold copies.
using TSystemMIDIMap = QMap<QUuid, QString>;

inline QString portMapValue(int number, const QString &name)
{
    return QString::number(number) + u';' + name;
}

/// 0 when the value has no number.
inline int portMapNumber(const QString &value)
{
    return value.contains(u';') ? value.section(u';', 0, 0).toInt() : 0;
}

inline QString portMapName(const QString &value)
{
    return value.section(u';', 1, 1);
}
