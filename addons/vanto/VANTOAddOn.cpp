/*
 * Describes one effect to the program. The description carries the class name, id, type code and
 * title, and its `newWindow` factory is what makes a VANTO window.
 */
#include "addons/common/effect/CEffectAddOn.h"
#include "addons/vanto/VANTO.h"

namespace {

struct VANTO_AddOn : CEffectAddOn
{
    VANTO_AddOn()
        : CEffectAddOn({.className = "VANTO_AddOn",
                        .id = GUID("{A040C228-39E2-4DD5-A6DD-B578AEA2D73B}"),
                        .typeCode = 50,
                        .title = "KLAMP470",
                        .newWindow = newEffectWindow<VANTO>})
    {}
};

} // namespace

TAMREL_ADDON(VANTO_AddOn)
