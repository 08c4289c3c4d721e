/*
 * Registers the scene window as an add-on. Its editors come from kScenePages, the same table from
 * which Scene builds its tabs, so a page added there reaches both.
 */
#include "addons/common/TEditorWindow.h"
#include "addons/common/tabs/CTabAddOn.h"
#include "addons/scene/Pages.h"
#include "addons/scene/Scene.h"

namespace {

using SceneIEditorExtensions = TEditorWindow<Scene>;

struct SceneAddOn : CTabAddOn
{
    // E_FAIL and E_NOTIMPL are both failure codes, which a caller that tests with SUCCEEDED()
    // takes as a refusal.
    SceneAddOn()
        : CTabAddOn({.className = "SceneAddOn",
                     .id = GUID("{5F6C011C-83DC-4D07-8B6C-618FB7192221}"),
                     .editors = views({.title = "Scene",
                                       .position = 1200,
                                       .accelerator = "Ctrl+Alt+3",
                                       .windowTag = "SCENE___",
                                       .caption = "Scene"},
                                      kScenePages),
                     .newWindow = newWindow<SceneIEditorExtensions>,
                     .windowName = "SceneWindow",
                     .noExtensionsResult = E_FAIL,
                     .notifyResult = E_NOTIMPL})
    {}
};

} // namespace

CORVEX2_ADDON(SceneAddOn)
