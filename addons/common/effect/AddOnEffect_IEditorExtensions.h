#pragma once

#include "addons/common/TEditorWindow.h"
#include "addons/common/effect/CAddOnEffectForm.h"
#include "memapi/IMemAPIxtnd.h"

/// The editor window of an add-on effect. It stays unbound with a console model that has no
/// effects. GUI thread only.
template<std::derived_from<CAddOnEffectForm> Form>
class AddOnEffect_IEditorExtensions : public TEditorWindow<Form>
{
public:
    using TEditorWindow<Form>::TEditorWindow;

    HRESULT setMemAPI(IMemAPI *model) override
    {
        return TEditorWindow<Form>::setMemAPI(dynamic_cast<IMemAPIxtnd *>(model));
    }
};
