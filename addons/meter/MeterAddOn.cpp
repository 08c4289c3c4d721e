/*
 * Gathers the four meter editors as tabs of one window of fixed size and registers the add-on for
 * it. kPages feeds both the views of the add-on and the tabs of MeterTabs, so the two keep the
 * same order and wording.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/tabs/CTabAddOn.h"
#include "addons/common/tabs/CTabDialog.h"

namespace {

struct Page
{
    /// Also the tab's title.
    const char *menuItem;
    // Identifies the separate add-on whose editor fills the tab; this code builds no meter itself.
    GUID editor;
};

constexpr Page kPages[] = {
    {.menuItem = "INPUT METER", .editor = EditorId::kInputMeter},
    {.menuItem = "OUTPUT METER", .editor = EditorId::kOutputMeter},
    {.menuItem = "INPUT GR", .editor = EditorId::kInputGRMeter},
    {.menuItem = "OUTPUT GR", .editor = EditorId::kOutputGRMeter},
};

/// The four meter windows, as the tabs of one.
class MeterTabs : public NSTabCommon::CTabDialog
{
public:
    MeterTabs() : CTabDialog(nullptr, "Meter")
    {
        // Tabs are added in table order, so moving an entry in kPages moves its tab as well.
        for (const Page &page : kPages)
            addPage(page.editor, page.menuItem);
        // The user cannot resize the window, so a larger page needs new numbers here.
        setFixedSize(763, 663);
    }
};

using MeterIEditorExtensions = TEditorWindow<MeterTabs>;

struct MeterAddOn : CTabAddOn
{
    MeterAddOn()
        : CTabAddOn({.className = "MeterAddOn",
                     .id = GUID("{43E8E2A4-68E3-4A4D-9030-5A1C02DEE859}"),
                     .editors = views({.title = "Meter",
                                       .position = 900,
                                       .accelerator = "Ctrl+9",
                                       .windowTag = "METER___",
                                       .caption = "%1"},
                                      kPages),
                     .newWindow = newWindow<MeterIEditorExtensions>,
                     .notifyResult = E_NOTIMPL})
    {}
};

} // namespace

CORVEX2_ADDON(MeterAddOn)
