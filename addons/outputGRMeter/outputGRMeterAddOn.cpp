/*
 * Describes and registers the add-on for the output GR meter. MeterAddOn names the same
 * kOutputGRMeter id for one of its tabs, so the two must stay equal.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/outputGRMeter/outputGRMeter.h"

namespace {

using outputGRMeterIEditorExtensions = TEditorWindow<outputGRMeter>;

struct outputGRMeterAddOn : CAddOn
{
    outputGRMeterAddOn()
        : CAddOn({.className = "outputGRMeterAddOn",
                  .id = EditorId::kOutputGRMeter,
                  .editors = {{.caption = "Output GR Meter"}},
                  .newWindow = newWindow<outputGRMeterIEditorExtensions>})
    {}
};

} // namespace

CORVEX2_ADDON(outputGRMeterAddOn)
