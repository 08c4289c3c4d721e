/*
 * Describes the input meter window as an add-on with a single editor entry, and leaves the
 * handling of editor indices to CAddOn.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/inputMeter/inputMeter.h"

namespace {

using inputMeterIEditorExtensions = TEditorWindow<inputMeter>;

struct inputMeterAddOn : CAddOn
{
    inputMeterAddOn()
        : CAddOn({.className = "inputMeterAddOn",
                  .id = EditorId::kInputMeter,
                  .editors = {{.caption = "Input Meter"}},
                  .newWindow = newWindow<inputMeterIEditorExtensions>,
                  .windowName = "InputMeter"})
    {}
};

} // namespace

CORVEX2_ADDON(inputMeterAddOn)
