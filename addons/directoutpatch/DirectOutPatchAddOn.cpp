/*
 * Registers the direct out patch window as an add-on. The form has no code of its own beyond its
 * constructor, which hands CPatchForm the constants of Patch::DirectOut::kWindow, so a change to
 * rows, columns or texts belongs in Layout.h.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/patch/CPatchAddOn.h"
#include "addons/directoutpatch/Layout.h"

namespace {

/// Where each input's direct out goes.
struct D_Patch : Patch::CPatchForm
{
    D_Patch() : CPatchForm(Patch::DirectOut::kWindow) {}
};

using DirectOutPatchIEditorExtensions = TEditorWindow<D_Patch>;

struct DirectOutPatchAddOn : Patch::CPatchAddOn
{
    DirectOutPatchAddOn()
        : CPatchAddOn({.className = "DirectOutPatchAddOn",
                       .id = EditorId::kDirectOutPatch,
                       .editors = page("DirectOutPatch Editor"),
                       .newWindow = newWindow<DirectOutPatchIEditorExtensions>,
                       .acceptsAnyEditor = true})
    {}
};

} // namespace

CORVEX2_ADDON(DirectOutPatchAddOn)
