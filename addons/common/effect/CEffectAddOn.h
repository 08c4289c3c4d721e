#pragma once

#include "addons/common/CAddOn.h"
#include "addons/common/effect/AddOnEffect_IEditorExtensions.h"

/// All in which one add-on effect's plug-in differs from another's.
struct AddOnEffectInfo
{
    const char *className;
    QUuid id;
    int typeCode;
    /// The name by which the console model knows the effect.
    const char *title;
    QWidget *(*newWindow)(IGenericEditorPluginInterface *plugin);
};

template<typename Form>
inline constexpr auto newEffectWindow = newWindow<AddOnEffect_IEditorExtensions<Form>>;

/// The plug-in object of an add-on effect; view n is the window of unit n. It has no menu items:
/// it registers with the console model, where the effect editor finds it and hands a unit over.
/// GUI thread only, except for connect().
class CEffectAddOn : public CAddOn
{
public:
    HRESULT connect(IMemAPI *api, IClientServices *services) override;
    HRESULT showView(QWidget *window, int index) override;

protected:
    explicit CEffectAddOn(const AddOnEffectInfo &effect);

private:
    const int m_typeCode;
};

/// The export of an add-on for the TAMREL editor, in place of CORVEX2_ADDON.
#define TAMREL_ADDON(AddOn) CORVEX2_ADDON_FACTORY(tamrel_factory, AddOn)
