#pragma once

#include "addons/common/EditorIds.h"

/// A menu item, and a tab of the scene window.
struct ScenePage
{
    const char *menuItem;
    const char *title;
    const char *pageName;
    /// Null for the fade time page, which is the window's own.
    GUID editor{};
    int view = 1;
};

// clang-format off
inline constexpr ScenePage kScenePages[] = {
    {.menuItem = "Scene Memory",     .title = "SCENE MEMORY",     .pageName = "page_SceneMemory",     .editor = EditorId::kLibraryPages},
    {.menuItem = "Event List",       .title = "EVENT LIST",       .pageName = "page_EventList",       .editor = EditorId::kLibraryPages, .view = 13},
    {.menuItem = "Selective Recall", .title = "SELECTIVE RECALL", .pageName = "page_SelectiveRecall", .editor = EditorId::kSelectiveRecall},
    {.menuItem = "Recall Safe",      .title = "RECALL SAFE",      .pageName = "page_RecallSafe",      .editor = EditorId::kRecallSafe},
    {.menuItem = "Fade Time",        .title = "FADE TIME",        .pageName = "page_FadeTime"},
};
// clang-format on
