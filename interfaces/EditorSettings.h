#pragma once

// Where the editor's preferences are stored. The component, the console model and the host agree
// on it.

#include "platform/Settings.h"

#include <QSettings>
#include <QString>

inline constexpr char kEditorSettingsProduct[] = "corvex2";

inline QSettings editorSettings()
{
    return QSettings(QSettings::UserScope, settingsDomain(), QLatin1String(kEditorSettingsProduct));
}

/// The name under which a key of IPrefsQuery is stored.
inline QString preferenceSettingsKey(int key)
{
    return QStringLiteral("/preferences/enum%1").arg(key);
}
