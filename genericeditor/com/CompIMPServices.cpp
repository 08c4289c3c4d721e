/*
 * Answers the host's service calls from the console model, or with fixed replies where the model
 * has none to give; these replies skip an out pointer that is null.
 */
#include "genericeditor/com/CompIMPServices.h"

#include "genericeditor/IComponentCore.h"
#include "genericeditor/com/ComponentModule.h"
#include "memapi/IMemAPI.h"
#include "utilities/BasicHelpers.h"

#include <QUrl>

#include <type_traits>

namespace {

// The second parameter takes no part in deducing T, so in setIfAsked(a, 1) the type comes from the
// pointer alone and the 1 is converted to ULONG.
template<typename T>
void setIfAsked(T *out, std::type_identity_t<T> value)
{
    if (out)
        *out = value;
}

void setTextIfAsked(char16_t **out, const QString &text)
{
    if (out)
        *out = CreateOLEString(text);
}

QString iconUrl(const QString &file)
{
    return QUrl::fromLocalFile(ComponentModule::folder().filePath(file)).toString();
}

} // namespace

CompIMPServices::CompIMPServices(IComponentCore &core)
    : ComObject("CompIMPServices", IID_IMPServices, core.component()), m_core(core)
{}

HRESULT CompIMPServices::recall(bool toConsole, IMPClientProgressHandler *handler, unsigned option)
{
    IMemAPI *api = m_core.memApi();
    return api ? api->MAPI_totalRecall(nullptr, toConsole, option, handler) : E_UNEXPECTED;
}

HRESULT CompIMPServices::numberText(int number, char16_t **text)
{
    setTextIfAsked(text, QString::number(number));
    return text ? S_OK : E_UNEXPECTED;
}

HRESULT CompIMPServices::cancelRecall()
{
    if (IMemAPI *api = m_core.memApi())
        api->MAPI_cancelRecall();
    // The host gets E_ABORT whether or not there was a model to stop.
    return E_ABORT;
}

HRESULT CompIMPServices::statusIcons(char16_t **off, char16_t **on)
{
    setTextIfAsked(off, iconUrl(QStringLiteral("icon_host_off.png")));
    setTextIfAsked(on, iconUrl(QStringLiteral("icon_host_on.png")));
    return S_OK;
}

HRESULT CompIMPServices::recallOptions(ULONG *a, char16_t **list, ULONG *b, bool *offline, ULONG *c)
{
    IMemAPI *api = m_core.memApi();
    // A failure of the model is not passed on; the defaults below answer instead.
    if (api) {
        if (const HRESULT result = api->MAPI_recallFeatureSet(a, list, b, offline, c);
            SUCCEEDED(result))
            return result;
    }
    setIfAsked(a, 1);
    setTextIfAsked(list, QStringLiteral("All;Current"));
    setIfAsked(b, 0);
    // Without a model this is false; with one, it is true while the kOnlineBasic bit is missing
    // from MAPI_online().
    setIfAsked(offline, api && !(api->MAPI_online() & IMemAPI::kOnlineBasic));
    setIfAsked(c, 0);
    return S_OK;
}
