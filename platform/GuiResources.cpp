#include "platform/GuiResources.h"

#include "platform/Registry.h"

#include <QGuiApplication>

#include <atomic>

namespace {

constexpr char kQuotaKey[] = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Windows)";
constexpr char kGdiQuota[] = "GDIProcessHandleQuota";
constexpr char kUserQuota[] = "USERProcessHandleQuota";

std::atomic<GuiResources> resourcesInUse;
std::atomic<int> foreignWindows;

quint32 quota(const char *name, quint32 fallback)
{
    bool named = false;
    const uint value =
        Registry::value(Registry::Root::LocalMachine, kQuotaKey, name).toUInt(&named);
    return named ? value : fallback;
}

} // namespace

GuiResources guiResourcesInUse()
{
    return resourcesInUse;
}

void setGuiResourcesInUse(GuiResources inUse)
{
    resourcesInUse = inUse;
}

GuiResources guiResourceQuotas()
{
    return {.gdiObjects = quota(kGdiQuota, kDefaultGuiResourceQuotas.gdiObjects),
            .userObjects = quota(kUserQuota, kDefaultGuiResourceQuotas.userObjects)};
}

bool setGuiResourceQuotas(GuiResources quotas)
{
    using Registry::Root;
    return Registry::setValue(Root::LocalMachine, kQuotaKey, kGdiQuota, quotas.gdiObjects)
           && Registry::setValue(Root::LocalMachine, kQuotaKey, kUserQuota, quotas.userObjects);
}

int systemWindowCount()
{
    return int(QGuiApplication::allWindows().size()) + foreignWindows;
}

void setForeignWindowCount(int count)
{
    foreignWindows = count;
}
