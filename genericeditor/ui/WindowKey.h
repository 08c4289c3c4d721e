#pragma once

#include <QStringList>
#include <QUuid>

#include <optional>

/// What an editor window is found by, in the workspace and in a saved layout. Plain data.
struct WindowKey
{
    int viewIndex = 0;
    QUuid id;

    QString toString() const { return QStringLiteral("%1;%2").arg(viewIndex).arg(id.toString()); }

    /// Empty unless the text names an editor.
    static std::optional<WindowKey> fromString(const QString &text)
    {
        const QStringList parts = text.split(u';', Qt::SkipEmptyParts);
        if (parts.size() < 2)
            return {};
        bool isNumber = false;
        const WindowKey key{parts[0].toInt(&isNumber), QUuid::fromString(parts[1])};
        if (!isNumber || key.viewIndex < 0 || key.id.isNull())
            return {};
        return key;
    }
};
