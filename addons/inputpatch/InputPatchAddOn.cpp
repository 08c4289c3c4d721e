/*
 * Describes the input patch add-on to its base class and registers it. The description carries a
 * factory for TEditorWindow around I_Patch, so the form is built only through that wrapper.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/patch/CPatchAddOn.h"
#include "addons/inputpatch/I_Patch.h"

namespace {

using InputPatchIEditorExtensions = TEditorWindow<I_Patch>;

struct InputPatchAddOn : Patch::CPatchAddOn
{
    InputPatchAddOn()
        : CPatchAddOn({.className = "InputPatchAddOn",
                       .id = EditorId::kInputPatch,
                       .editors = page("InputPatch Editor"),
                       .newWindow = newWindow<InputPatchIEditorExtensions>})
    {}
};

} // namespace

CORVEX2_ADDON(InputPatchAddOn)
