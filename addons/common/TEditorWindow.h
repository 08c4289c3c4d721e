#pragma once

#include "addons/common/CForm.h"
#include "interfaces/IEditorExtensions.h"

#include <concepts>
#include <utility>

/// Makes an editor window of a form, by answering the component with the form's hooks.
/// GUI thread only.
template<std::derived_from<CForm> Form>
class TEditorWindow : public Form, public IEditorExtensions
{
public:
    template<typename... Arguments>
    explicit TEditorWindow(IGenericEditorPluginInterface *owner, Arguments &&...forForm)
        : Form(std::forward<Arguments>(forForm)...), IEditorExtensions(owner)
    {}

    IMemAPI *memAPI() const override { return api; }

    HRESULT setMemAPI(IMemAPI *model) override
    {
        if (model && std::exchange(api, model) != model)
            this->bindTo(*model);
        return S_OK;
    }

    HRESULT savePrivateData(QVariant *data) override { return this->saveState(data); }
    HRESULT restorePrivateData(const QVariant *data) override { return this->restoreState(data); }
};
