#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/patch/CPatchAddOn.h"
#include "addons/outputinsertpatch/Layout.h"

namespace {

/// Where the insert of each bus and monitor channel goes, and where it returns from.
struct OI_Patch : Patch::CPatchForm
{
    OI_Patch() : CPatchForm(Patch::OutputInsert::kWindow) {}
};

using OutputInsertPatchIEditorExtensions = TEditorWindow<OI_Patch>;

struct OutputInsertPatchAddOn : Patch::CPatchAddOn
{
    OutputInsertPatchAddOn()
        : CPatchAddOn({.className = "OutputInsertPatchAddOn",
                       .id = EditorId::kOutputInsertPatch,
                       .editors = page("OutputInsert Editor"),
                       .newWindow = newWindow<OutputInsertPatchIEditorExtensions>,
                       .acceptsAnyEditor = true})
    {}
};

} // namespace

CORVEX2_ADDON(OutputInsertPatchAddOn)
