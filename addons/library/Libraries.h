#pragma once

/// One of the console's libraries: a menu item, and a tab of the library window.
struct Library
{
    const char *menuItem;
    const char *title;
    /// Its name in the warning about unsaved changes.
    const char *name;
    const char *pageName;
    /// The console model's number for it.
    int kind;

    /// The view of EditorId::kLibraryPages that shows it.
    constexpr int view() const { return kind + 1; }
};

// clang-format off
inline constexpr Library kLibraries[] = {
    {.menuItem = "Input CH Library",     .title = "INPUT CH",     .name = "Input Channel",  .pageName = "page_InputChan",  .kind = 3},
    {.menuItem = "Output CH Library",    .title = "OUTPUT CH",    .name = "Output Channel", .pageName = "page_OutputChan", .kind = 4},
    {.menuItem = "Gate Library",         .title = "GATE",         .name = "Gate",           .pageName = "page_Gate",       .kind = 7},
    {.menuItem = "Comp Library",         .title = "COMP",         .name = "Comp",           .pageName = "page_Comp",       .kind = 8},
    {.menuItem = "Input EQ Library",     .title = "INPUT EQ",     .name = "Input EQ",       .pageName = "page_InputEq",    .kind = 5},
    {.menuItem = "Output EQ Library",    .title = "OUTPUT EQ",    .name = "Output EQ",      .pageName = "page_OutputEq",   .kind = 6},
    {.menuItem = "Input Patch Library",  .title = "INPUT PATCH",  .name = "Input Patch",    .pageName = "page_InputPatch", .kind = 1},
    {.menuItem = "Output Patch Library", .title = "OUTPUT PATCH", .name = "Output Patch",   .pageName = "pae_OutputPatch", .kind = 2},
    {.menuItem = "Effect Library",       .title = "EFFECT",       .name = "Effect",         .pageName = "page_Effect",     .kind = 10},
    {.menuItem = "GEQ Library",          .title = "GEQ",          .name = "GEQ",            .pageName = "page_Geq",        .kind = 9},
    {.menuItem = "HA Library",           .title = "HA",           .name = "HA",             .pageName = "page_Ha",         .kind = 11},
};
// clang-format on
