#pragma once

#include "platform/Com.h"

class IGenericEditorPluginInterface;
class IMemAPI;
class QVariant;

// These three are reached by dynamic_cast from windows of other libraries, so their type
// information is visible everywhere.

/// A window's own state in the saved layout, such as its current tab. GUI thread only.
struct Q_DECL_EXPORT IPersistPrivateData
{
    virtual ~IPersistPrivateData() = default;

    /// A window without such state leaves `data` alone.
    virtual HRESULT savePrivateData(QVariant *data) = 0;
    /// Called once the window has been reopened from a layout. The value comes from a file.
    virtual HRESULT restorePrivateData(const QVariant *data) = 0;
};

/// Hands a window the console model. GUI thread only.
struct Q_DECL_EXPORT IEditorExtensionsBase : IPersistPrivateData
{
    /// Called once on every new window, before it is shown. Stores `api` and binds the window.
    virtual HRESULT setMemAPI(IMemAPI *memAPI) = 0;
    /// The action of a transient editor, called just before it is deleted.
    virtual HRESULT execute() { return E_NOTIMPL; }

    IMemAPI *api = nullptr;
};

/// The second base of every editor window, beside its form. It lives and dies with the window.
/// GUI thread only.
struct Q_DECL_EXPORT IEditorExtensions : IEditorExtensionsBase
{
    explicit IEditorExtensions(IGenericEditorPluginInterface *owner) : plugin(owner) {}

    /// The plug-in that made the window, without a new reference; E_FAIL when there is none.
    virtual HRESULT addOn(IGenericEditorPluginInterface **out)
    {
        if (!out)
            return E_FAIL;
        *out = plugin;
        return plugin ? S_OK : E_FAIL;
    }

    IGenericEditorPluginInterface *plugin;
};
