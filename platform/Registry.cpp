#include "platform/Registry.h"

#include "platform/Settings.h"

#include <QSettings>

namespace Registry {
namespace {

/// The settings, opened at one key.
class Key : public QSettings
{
public:
    Key(Root root, const QString &key)
        : QSettings(UserScope, settingsDomain(), QStringLiteral("registry"))
    {
        setFallbacksEnabled(false);
        beginGroup(root == Root::ClassesRoot ? "HKEY_CLASSES_ROOT" : "HKEY_LOCAL_MACHINE");
        beginGroup(QString(key).replace(u'\\', u'/'));
    }

    bool exists() const { return !allKeys().isEmpty(); }

    bool store()
    {
        sync();
        return status() == NoError;
    }
};

QString entryName(const QString &valueName)
{
    return valueName.isEmpty() ? QStringLiteral("Default") : valueName;
}

} // namespace

bool setValue(Root root, const QString &key, const QString &name, const QVariant &value)
{
    Key settings(root, key);
    // QSettings would remember a refused value, and hand it out as if it had been stored.
    if (!settings.isWritable())
        return false;
    settings.setValue(entryName(name), value);
    return settings.store();
}

QVariant value(Root root, const QString &key, const QString &name)
{
    return Key(root, key).value(entryName(name));
}

bool keyExists(Root root, const QString &key)
{
    return Key(root, key).exists();
}

bool removeKey(Root root, const QString &key)
{
    Key settings(root, key);
    if (!settings.exists() || !settings.isWritable())
        return false;
    settings.remove(QString());
    return settings.store();
}

QString fileName()
{
    return Key(Root::ClassesRoot, {}).fileName();
}

} // namespace Registry
