/*
 * Registers the Preference form as an add-on with one entry in the Windows menu, under Utility.
 * The [/] marks divide the levels of the menu path.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/TEditorWindow.h"
#include "addons/preference/Preference.h"

namespace {

using PreferenceExtensions = TEditorWindow<Preference>;

struct PreferenceAddOn : CAddOn
{
    // The double braces make a list of one EditorInfo.
    PreferenceAddOn()
        : CAddOn({.className = "PreferenceAddOn",
                  .id = GUID("{32FED999-12EF-4F8B-B511-0E59689452B8}"),
                  .editors = {{.caption = "Preference",
                               .menuPath = "&Windows[/]Utility[/]Preference",
                               .groupPosition = kWindowsMenu,
                               .itemPosition = 1300,
                               .flags = eSingleInstance | eSeparatorBefore}},
                  .newWindow = newWindow<PreferenceExtensions>,
                  .createsAnyIndex = true})
    {}
};

} // namespace

CORVEX2_ADDON(PreferenceAddOn)
