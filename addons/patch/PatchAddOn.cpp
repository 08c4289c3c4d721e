/*
 * Gathers the six patch editors as tabs of one window and registers that window as an add-on. The
 * kPages table feeds both sides: PatchTabs makes a tab from each row, and views() gets the same
 * rows for the add-on's description, so a new row reaches both.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/tabs/CTabAddOn.h"
#include "addons/common/tabs/CTabDialog.h"

namespace {

struct Page
{
    // Not read by PatchTabs, which takes only the title and the editor id.
    const char *menuItem;
    const char *title;
    GUID editor;
};

// The tabs are added in the order of these rows.
constexpr Page kPages[] = {
    {.menuItem = "Input", .title = "INPUT PATCH", .editor = EditorId::kInputPatch},
    {.menuItem = "Output", .title = "OUTPUT PATCH", .editor = EditorId::kOutputPatch},
    {.menuItem = "Input Insert",
     .title = "INPUT INSERT PATCH",
     .editor = EditorId::kInputInsertPatch},
    {.menuItem = "Output Insert",
     .title = "OUTPUT INSERT PATCH",
     .editor = EditorId::kOutputInsertPatch},
    {.menuItem = "Direct Out", .title = "DIRECT OUT PATCH", .editor = EditorId::kDirectOutPatch},
    {.menuItem = "Patch List", .title = "PATCH LIST", .editor = EditorId::kPatchList},
};

/// The patch editors, as the tabs of one window.
class PatchTabs : public NSTabCommon::CTabDialog
{
public:
    PatchTabs() : CTabDialog(nullptr, "Patch Editor")
    {
        for (const Page &page : kPages)
            addPage(page.editor, page.title);
        setMinimumSize(785, 592);
    }

protected:
    // Names CForm outright, so an override of bindTo() in CTabDialog is passed over and the window
    // binds as a plain form does.
    void bindTo(IMemAPI &api) override { CForm::bindTo(api); }
};

using PatchIEditorExtensions = TEditorWindow<PatchTabs>;

struct PatchAddOn : CTabAddOn
{
    PatchAddOn()
        : CTabAddOn({.className = "PatchAddOn",
                     .id = GUID("{E0F7CBE2-78CC-405C-AE96-6734DA916E08}"),
                     .editors = views({.title = "Patch Editor",
                                       .position = 500,
                                       .accelerator = "Ctrl+5",
                                       .windowTag = "PTCHEDIT",
                                       .caption = "Patch Editor -%1"},
                                      kPages),
                     .newWindow = newWindow<PatchIEditorExtensions>,
                     .notifyResult = E_NOTIMPL})
    {}
};

} // namespace

CORVEX2_ADDON(PatchAddOn)
