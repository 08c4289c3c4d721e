#include "addons/common/effect/CEffectAddOn.h"

namespace {

constexpr short kEffectElement = 118;
constexpr short kEffectTypeIndex = 10;

} // namespace

CEffectAddOn::CEffectAddOn(const AddOnEffectInfo &effect)
    : CAddOn({.className = effect.className,
              .id = effect.id,
              .editors = QList<EditorInfo>(CAddOnEffectForm::kUnitCount, {.caption = effect.title}),
              .newWindow = effect.newWindow,
              .windowName = effect.title,
              .acceptsAnyEditor = true,
              .noExtensionsResult = E_UNEXPECTED}),
      m_typeCode(effect.typeCode)
{}

HRESULT CEffectAddOn::connect(IMemAPI *api, IClientServices *services)
{
    for (short unit = 0; api && unit < CAddOnEffectForm::kUnitCount; ++unit) {
        api->MAPI_associateEditor(kEffectElement, kEffectTypeIndex, unit, m_typeCode, info().id,
                                  unit + 1);
    }
    return CAddOn::connect(api, services);
}

HRESULT CEffectAddOn::showView(QWidget *window, int index)
{
    if (!isOwnWindow(window) || !hasEditor(index) || !memAPI())
        return E_FAIL;
    static_cast<CAddOnEffectForm *>(window)->lockToUnit(*memAPI(), index - 1);
    return S_OK;
}
