/*
 * Describes the fader mode window as an add-on: the descriptor gives its class name, its id and
 * its place in the Windows menu, and newWindow supplies the function for a TEditorWindow of the
 * FaderModeAssign form.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/TEditorWindow.h"
#include "addons/faderModeAssign/FaderModeAssign.h"

namespace {

using FaderModeAssignExtensions = TEditorWindow<FaderModeAssign>;

struct FaderModeAssignAddOn : CAddOn
{
    FaderModeAssignAddOn()
        : CAddOn({.className = "FaderModeAssignAddOn",
                  .id = GUID("{C82E581C-517A-41AC-B262-E70026AB3837}"),
                  .editors = {{.caption = "Fader Mode Assign",
                               .menuPath = "&Windows[/]Utility[/]Fader Mode Assign",
                               .groupPosition = kWindowsMenu,
                               .itemPosition = 1302}},
                  .newWindow = newWindow<FaderModeAssignExtensions>})
    {}
};

} // namespace

CORVEX2_ADDON(FaderModeAssignAddOn)
