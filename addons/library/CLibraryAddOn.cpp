/*
 * Describes the library window's add-on and registers it. Its views come from kLibraries, the
 * table from which CLibrary makes its tabs, so a new entry there reaches both.
 */
#include "addons/common/EditorIds.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/tabs/CTabAddOn.h"
#include "addons/library/CLibrary.h"
#include "addons/library/Libraries.h"

namespace {

using CLibraryIEditorExtensions = TEditorWindow<CLibrary>;

struct CLibraryAddOn : CTabAddOn
{
    // The flags in firstItemFlags are for the first view alone. The shared settings, such as the
    // accelerator and the caption, are given once for the whole table.
    CLibraryAddOn()
        : CTabAddOn({.className = "CLibraryAddOn",
                     .id = EditorId::kLibraryWindow,
                     .editors = views({.title = "Library",
                                       .position = 400,
                                       .accelerator = "Ctrl+4",
                                       .windowTag = "LIBRARY_",
                                       .caption = "Library",
                                       .firstItemFlags = eSingleInstance | eSeparatorBefore},
                                      kLibraries),
                     .newWindow = newWindow<CLibraryIEditorExtensions>,
                     .windowName = "Library Window",
                     .acceptsAnyEditor = true,
                     .notifyResult = E_NOTIMPL})
    {}
};

} // namespace

CORVEX2_ADDON(CLibraryAddOn)
