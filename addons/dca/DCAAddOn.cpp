#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/dca/DCA_Group_Assign.h"

namespace {

using DCAIEditorExtensions = TEditorWindow<DCA_Group_Assign>;

/// Has no menu item: the DCA/mute group window embeds its editor.
struct DCAAddOn : CAddOn
{
    DCAAddOn()
        : CAddOn({.className = "DCAAddOn",
                  .id = EditorId::kDcaGroup,
                  .editors = {{.caption = "DCA Assign"}},
                  .newWindow = newWindow<DCAIEditorExtensions>,
                  .windowName = "DCAMuteGroupAssign"})
    {}
};

} // namespace

CORVEX2_ADDON(DCAAddOn)
