/*
 * Describes the output patch add-on and registers it. The factory in the description wraps
 * O_Patch, whose constructor sets up its grid, so a new window needs no further setup here.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/patch/CPatchAddOn.h"
#include "addons/outputpatch/O_Patch.h"

namespace {

using OutputPatchIEditorExtensions = TEditorWindow<O_Patch>;

struct OutputPatchAddOn : Patch::CPatchAddOn
{
    OutputPatchAddOn()
        : CPatchAddOn({.className = "OutputPatchAddOn",
                       .id = EditorId::kOutputPatch,
                       .editors = page("OutputPatch Editor"),
                       .newWindow = newWindow<OutputPatchIEditorExtensions>,
                       .acceptsAnyEditor = true})
    {}
};

} // namespace

CORVEX2_ADDON(OutputPatchAddOn)
