#pragma once

#include "platform/Com.h"

class IClientServices;
class IMemAPI;
class QWidget;
struct IEditorExtensions;
struct TEditorDescriptor;

inline constexpr IID IID_IGenericEditorPluginInterface{"{6E5CB24E-A0BB-400D-9B75-042334A0C76A}"};

/// What the component tells the add-ons (notify()) and then the console model (MAPI_uiEvent()).
enum EUserInterfaceEvent : int {
    eMenusBuilt = 0,
    eUserInterfaceRemoved = 1,
    eEditorsReopened = 2,
};

/// The part of a plug-in that follows the component's life.
class IGenericEditorPluginInterfaceBase : public IUnknown
{
public:
    /// Called once, on the thread that initialises the component, before any view is described.
    virtual HRESULT connect(IMemAPI *api, IClientServices *services) = 0;
    /// The component never calls it.
    virtual HRESULT disconnect() = 0;
    /// `event` is an EUserInterfaceEvent. The result is ignored.
    virtual HRESULT notify(int /*event*/) { return E_NOTIMPL; }
};

/// An add-on as the component sees it: a list of views, numbered from 1. Called on the GUI thread.
/// Every `result` may be null.
class IGenericEditorPluginInterface : public IGenericEditorPluginInterfaceBase
{
public:
    virtual int editorCount(HRESULT *result) = 0;

    /// A new descriptor, or null for an unknown index. It may hand the view over to another
    /// plug-in by naming it as the owner.
    virtual TEditorDescriptor *describeEditor(int index, HRESULT *result) = 0;
    /// As describeEditor(), but never handed over.
    virtual TEditorDescriptor *describeOwnEditor(int index, HRESULT *result)
    {
        return describeEditor(index, result);
    }
    /// Deletes the record with its caption, accelerator and menu path; E_FAIL for null. A
    /// descriptor that was handed over comes back to its owner, not to the plug-in that made it.
    virtual HRESULT freeDescriptor(TEditorDescriptor *descriptor) = 0;

    /// A new window without a parent that is deleted on closing, or null. An action view performs
    /// its action and returns null.
    virtual QWidget *createEditor(int index, HRESULT *result) = 0;
    /// Null unless the window is one of this plug-in's.
    virtual IEditorExtensions *editorExtensions(QWidget *window, HRESULT *result) = 0;
    /// Selects what the index names (a page, a unit) in a new or reused window, before it is shown.
    virtual HRESULT showView(QWidget * /*window*/, int /*index*/) { return E_NOTIMPL; }

    /// A broadcast ends at the first plug-in that does not answer S_OK.
    virtual HRESULT handleBroadcast(int /*code*/) { return S_OK; }
};

/// The one export of an add-on: a new plug-in object with one reference, or null.
using TPluginFactory = IGenericEditorPluginInterface *(*)();
inline constexpr char kPluginFactoryName[] = "corvex2_factory";
