/*
 * Offers the session, undo, help and view entries as menu actions without any window. The actions
 * are described and created by index: describeEditor() also hooks the menus, and createEditor()
 * runs the action through perform() and passes on its result. File commands are handed to a
 * SaveLoadHelper that starts later, so S_OK from one does not mean that it has finished. The
 * SaveLoadQObject made on first use refreshes the menus and is the parent of waiting commands.
 */
#include "addons/common/CAddOn.h"
#include "addons/saveload/SaveLoadHelper.h"
#include "addons/saveload/SaveLoadQObject.h"
#include "interfaces/IClientServices.h"
#include "utilities/BasicHelpers.h"
#include "utilities/TDocuSaveLoad.h"

#include <QWidget>

#include <memory>

namespace {

/// The views after the four of SaveLoadHelper::Command.
enum View { kHelp = 5, kUndo, kRedo, kViewMenuPlaceholder };

// The rows must keep the order of the indexes, which count from 1: New Session is 1 as
// Command::New, Help is 5 as kHelp, and the View entry is 8.
struct Action
{
    const char *menuPath;
    const char *accelerator = "";
    MenuGroup group;
    quint16 position;
    const char *caption = "SaveLoad Actions";
};

// clang-format off
constexpr Action kActions[] = {
    {.menuPath = "&File[/]New Session",        .accelerator = "Ctrl+N", .group = kFileMenu, .position = 100},
    {.menuPath = "&File[/]Open Session...",    .accelerator = "Ctrl+O", .group = kFileMenu, .position = 200},
    {.menuPath = "&File[/]Save Session...",    .accelerator = "Ctrl+S", .group = kFileMenu, .position = 300},
    {.menuPath = "&File[/]Save Session As...",                          .group = kFileMenu, .position = 400},
    {.menuPath = "&Help[/]Help",               .accelerator = "F1",     .group = kHelpMenu, .position = 100, .caption = "Help"},
    {.menuPath = "&Edit[/]Undo",               .accelerator = "Ctrl+Z", .group = kEditMenu, .position = 100},
    {.menuPath = "&Edit[/]Redo",               .accelerator = "Ctrl+Y", .group = kEditMenu, .position = 200},
    {.menuPath = "&View[/]N/A",                                         .group = kViewMenu, .position = 100},
};
// clang-format on

QList<EditorInfo> actionViews()
{
    QList<EditorInfo> views;
    for (const Action &action : kActions) {
        views.append({.caption = action.caption,
                      .menuPath = action.menuPath,
                      .accelerator = action.accelerator,
                      .groupPosition = action.group,
                      .itemPosition = action.position,
                      .flags = eSingleInstance | eAction});
    }
    return views;
}

/// The actions of the File, Edit, View and Help menus. It has no window. GUI thread only.
class SaveLoadAddOn : public CAddOn
{
public:
    SaveLoadAddOn()
        : CAddOn({.className = "SaveLoadAddOn",
                  .id = GUID("{9D2D1E8B-FBF8-4B34-8E98-DB7F619DFAEF}"),
                  .editors = actionViews(),
                  .acceptsAnyEditor = true,
                  .noExtensionsResult = E_FAIL})
    {}

    TEditorDescriptor *describeEditor(int index, HRESULT *result) override
    {
        // Redo is the last row of the Edit menu, so with descriptions asked for in table order
        // both its entries have been described by then. A repeated description adds no second
        // connection.
        if (index == kRedo && isConnected())
            menuHooks().hookEditMenu();
        if (index == kViewMenuPlaceholder && isConnected())
            menuHooks().hookViewMenu();
        return CAddOn::describeEditor(index, result);
    }

    QWidget *createEditor(int index, HRESULT *result) override
    {
        return answer(nullptr, perform(index), result);
    }

private:
    bool isConnected() const { return memAPI() && services(); }

    /// Made on first use, which is on the GUI thread; connect() need not be.
    SaveLoadQObject &menuHooks()
    {
        // Both pointers are dereferenced, so isConnected() must have been checked.
        if (!m_menuHooks)
            m_menuHooks = std::make_unique<SaveLoadQObject>(*memAPI(), *services());
        return *m_menuHooks;
    }

    HRESULT perform(int index)
    {
        // The cast proves that the model can load and save; SaveLoadHelper casts to a reference
        // later and would throw without it.
        if (!hasEditor(index) || !isConnected()
            || !dynamic_cast<NS_Utilities::TDocuSaveLoad *>(memAPI()->MAPI_qself())) {
            return E_FAIL;
        }
        switch (index) {
        case kHelp:
            return services()->showHelp("HV_CORVEXv2");
        case kUndo:
        case kRedo:
            return memAPI()->MAPI_performUndoRedo(index == kUndo);
        case kViewMenuPlaceholder:
            return S_OK;
        default:
            // The cast fits because the views 1 to 4 are numbered as Command; the later ones have
            // cases of their own.
            startFileCommand(SaveLoadHelper::Command(index));
            return S_OK;
        }
    }

    void startFileCommand(SaveLoadHelper::Command command)
    {
        if (!NS_Utilities::mainThreadRunning())
            return;
        QWidget *workspace = nullptr;
        services()->workspace(&workspace);
        // As a child of the hooks, a command that has not started ends with the add-on.
        new SaveLoadHelper(*memAPI(), workspace ? workspace->parentWidget() : nullptr, command,
                           &menuHooks());
    }

    std::unique_ptr<SaveLoadQObject> m_menuHooks;
};

} // namespace

CORVEX2_ADDON(SaveLoadAddOn)
