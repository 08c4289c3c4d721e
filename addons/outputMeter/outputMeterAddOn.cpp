/*
 * Describes and registers the add-on for the output meter window. Its kOutputMeter id is also the
 * one by which MeterAddOn takes the editor in as a tab.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/outputMeter/outputMeter.h"

namespace {

using outputMeterIEditorExtensions = TEditorWindow<outputMeter>;

struct outputMeterAddOn : CAddOn
{
    outputMeterAddOn()
        : CAddOn({.className = "outputMeterAddOn",
                  .id = EditorId::kOutputMeter,
                  .editors = {{.caption = "Output Meter"}},
                  .newWindow = newWindow<outputMeterIEditorExtensions>,
                  .windowName = "OutputMeter"})
    {}
};

} // namespace

CORVEX2_ADDON(outputMeterAddOn)
