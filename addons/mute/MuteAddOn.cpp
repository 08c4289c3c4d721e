#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/mute/MUTE_Group_Assign.h"

namespace {

using MuteIEditorExtensions = TEditorWindow<MUTE_Group_Assign>;

/// Has no menu item: the DCA/mute group window embeds its editor.
struct MuteAddOn : CAddOn
{
    MuteAddOn()
        : CAddOn({.className = "MuteAddOn",
                  .id = EditorId::kMuteGroup,
                  .editors = {{.caption = "Mute Assign"}},
                  .newWindow = newWindow<MuteIEditorExtensions>,
                  .windowName = "MuteGroupAssign"})
    {}
};

} // namespace

CORVEX2_ADDON(MuteAddOn)
