/*
 * Registers a window with two tabs, one for the DCA group editor and one for the mute group
 * editor. kPages is the single list behind it: the form appends a page for each entry, and the
 * add-on builds its views from the same entries. The pages name their editors by id, so this code
 * does not depend on the editors' classes.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/tabs/CTabAddOn.h"
#include "addons/common/tabs/CTabForm.h"
#include "widgets/containers/CHVTabWidget.h"

#include <QCoreApplication>

namespace {

struct Page
{
    const char *menuItem;
    const char *name;
    GUID editor;
};

// The order is that of the tabs, and the titles in languageChange() have to follow it.
constexpr Page kPages[] = {
    {.menuItem = "DCA Group Assign", .name = "page1", .editor = EditorId::kDcaGroup},
    {.menuItem = "Mute Group Assign", .name = "page2", .editor = EditorId::kMuteGroup},
};

/// The DCA group editor and the mute group editor, as two tabs.
class DCA_MUTE_Group_Assign : public NSTabCommon::CTabForm
{
    Q_DECLARE_TR_FUNCTIONS(DCA_MUTE_Group_Assign)

public:
    DCA_MUTE_Group_Assign()
        : CTabForm(nullptr, "DCA_MUTE_Group_Assign",
                   {.layoutName = "DCA_MUTE_Group_AssignLayout",
                    .tabWidgetName = "cSorrelDcaMuteTabWidget",
                    .stackName = "widgetStack1",
                    .stackOrigin = {10, 30},
                    .background = Theme::kPanel})
    {
        tabWidget()->setAnchorMarginBottom(15);
        for (const Page &page : kPages)
            appendPage(page.name, page.editor);
        // Comes after the pages, so that the titles meet tabs that exist. The class is named
        // because a virtual call in a constructor goes no further than this class.
        DCA_MUTE_Group_Assign::languageChange();
        setMinimumSize(578, 598);
        // Opens at its least height, 598, but 88 pixels wider than it must be.
        resize(666, 598);
    }

protected:
    void languageChange() override
    {
        setWindowTitle(tr("DCA/Mute Group"));
        tabWidget()->setTitleString(tr("DCA GROUP ASSIGN;MUTE GROUP ASSIGN"));
    }
};

using DcaMuteIEditorExtensions = TEditorWindow<DCA_MUTE_Group_Assign>;

struct DcaMuteAddOn : CTabAddOn
{
    DcaMuteAddOn()
        : CTabAddOn({.className = "DcaMuteAddOn",
                     .id = GUID("{5CF11C6F-513E-4B18-BAEF-743A90DE9DDB}"),
                     .editors = views({.title = "DCA/Mute Group",
                                       .position = 1100,
                                       .accelerator = "Ctrl+Alt+1",
                                       .windowTag = "DCA_MUTE",
                                       .caption = "DCA/Mute Group -%1"},
                                      kPages),
                     .newWindow = newWindow<DcaMuteIEditorExtensions>,
                     .windowName = "DCAMuteGroupAssign"})
    {}
};

} // namespace

CORVEX2_ADDON(DcaMuteAddOn)
