/*
 * Offers the input insert patch window as an add-on. The form is the common patch form, set up
 * from the layout's kWindow, with one connection of its own.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/patch/CPatchAddOn.h"
#include "addons/inputinsertpatch/Layout.h"
#include "widgets/grid/CGrid.h"

namespace {

/// Where each input's insert goes, and where it returns from.
struct II_Patch : Patch::CPatchForm
{
    II_Patch() : CPatchForm(Patch::InputInsert::kWindow)
    {
        // Only grid 1 is connected here, so the other grid's signal does not clear the header
        // through this line.
        connect(grid(1), &CGrid::cursorOff, this, &II_Patch::clearSelectedHeader);
    }
};

using InputInsertPatchIEditorExtensions = TEditorWindow<II_Patch>;

struct InputInsertPatchAddOn : Patch::CPatchAddOn
{
    InputInsertPatchAddOn()
        : CPatchAddOn({.className = "InputInsertPatchAddOn",
                       .id = EditorId::kInputInsertPatch,
                       .editors = page("InputInsert Editor"),
                       .newWindow = newWindow<InputInsertPatchIEditorExtensions>})
    {}
};

} // namespace

CORVEX2_ADDON(InputInsertPatchAddOn)
