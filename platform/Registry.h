#pragma once

#include "platform/Export.h"

#include <QString>
#include <QVariant>

/// A tree of keys with named values, kept among the user's settings so that writing needs no
/// privilege. The levels of a key are separated by backslashes, and a key exists while it or a
/// sub-key holds a value. An empty name is the key's default value. May be used on any thread.
namespace Registry {

enum class Root { ClassesRoot, LocalMachine };

/// Creates the key if need be. False when the value could not be stored.
[[nodiscard]] CORVEX2_PLATFORM_EXPORT bool setValue(Root root, const QString &key,
                                                    const QString &name, const QVariant &value);

/// Invalid when there is no such value.
CORVEX2_PLATFORM_EXPORT QVariant value(Root root, const QString &key, const QString &name = {});

CORVEX2_PLATFORM_EXPORT bool keyExists(Root root, const QString &key);

/// Removes the key with its sub-keys. False when it does not exist or could not be removed.
[[nodiscard]] CORVEX2_PLATFORM_EXPORT bool removeKey(Root root, const QString &key);

/// The file that holds the tree.
CORVEX2_PLATFORM_EXPORT QString fileName();

} // namespace Registry
