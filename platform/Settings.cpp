#include "platform/Settings.h"

QString settingsDomain()
{
    return QStringLiteral(CORVEX2_SETTINGS_DOMAIN);
}
