/*
 * Registers the output port window as an add-on with a single editor, reached through the Windows
 * menu. The add-on holds only this description; `newWindow` is the factory that makes an
 * `OutputPortAtt` inside its `TEditorWindow` when one is wanted.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/TEditorWindow.h"
#include "addons/outputportAtt/OutputPortAtt.h"

namespace {

using OutputPortAttIEditorExtensions = TEditorWindow<OutputPortAtt>;

struct OutputPortAttAddOn : CAddOn
{
    OutputPortAttAddOn()
        : CAddOn({.className = "OutputPortAttAddOn",
                  .id = GUID("{25E8C3A7-E0A2-4DBD-949E-EA4DD821E461}"),
                  .editors = {{.caption = "OutputPortAtt",
                               .menuPath = "&Windows[/]System[/]Output Port Att",
                               .groupPosition = kWindowsMenu,
                               .itemPosition = 1400}},
                  .newWindow = newWindow<OutputPortAttIEditorExtensions>,
                  .acceptsAnyEditor = true,
                  .noExtensionsResult = E_FAIL})
    {}
};

} // namespace

CORVEX2_ADDON(OutputPortAttAddOn)
