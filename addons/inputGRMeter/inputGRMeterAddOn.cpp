/*
 * Describes the input GR meter window as an add-on whose single editor entry answers for whatever
 * index is asked for.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/inputGRMeter/inputGRMeter.h"

namespace {

using inputGRMeterIEditorExtensions = TEditorWindow<inputGRMeter>;

struct inputGRMeterAddOn : CAddOn
{
    inputGRMeterAddOn()
        : CAddOn({.className = "inputGRMeterAddOn",
                  .id = EditorId::kInputGRMeter,
                  .editors = {{.caption = "Input GR Meter"}},
                  .newWindow = newWindow<inputGRMeterIEditorExtensions>,
                  .windowName = "InputGRMeter",
                  .createsAnyIndex = true})
    {}

    /// Every index stands for the one view.
    TEditorDescriptor *describeEditor(int /*index*/, HRESULT *result) override
    {
        // The number passed on is fixed, so index 0 or 7 leads to the same description as 1.
        return CAddOn::describeEditor(1, result);
    }
};

} // namespace

CORVEX2_ADDON(inputGRMeterAddOn)
