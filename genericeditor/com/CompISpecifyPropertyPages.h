/*
 * Answers the host's question about property pages with a one-element array that holds
 * CLSID_EditorPropertyPage.
 */
#pragma once

#include "interfaces/HostComponent.h"
#include "interfaces/IPropertyPage.h"
#include "platform/ComObject.h"

#include <new>

/// The part of the component that names its property page. Any thread.
class CompISpecifyPropertyPages : public ComObject<ISpecifyPropertyPages>
{
public:
    explicit CompISpecifyPropertyPages(IUnknown *core)
        : ComObject("CompISpecifyPropertyPages", IID_ISpecifyPropertyPages, core)
    {}

    HRESULT GetPages(CAUUID *pages) override
    {
        // By COM's rules the caller frees this array with CoTaskMemFree, so it has to come from
        // CoTaskMemAlloc.
        void *array = pages ? CoTaskMemAlloc(sizeof(GUID)) : nullptr;
        if (!array)
            return E_OUTOFMEMORY;
        *pages = {.cElems = 1, .pElems = new (array) GUID(CLSID_EditorPropertyPage)};
        return S_OK;
    }
};
