/*
 * Describes the stereo effect to the program. Its `newWindow` factory makes a VANTOS window, and
 * its id and type code differ from those of the VANTO effect.
 */
#include "addons/common/effect/CEffectAddOn.h"
#include "addons/vantos/VANTOS.h"

namespace {

struct VANTOS_AddOn : CEffectAddOn
{
    VANTOS_AddOn()
        : CEffectAddOn({.className = "VANTOS_AddOn",
                        .id = GUID("{B69B8F74-7784-47C6-9E27-27156E0D2B32}"),
                        .typeCode = 51,
                        .title = "KLAMP470S",
                        .newWindow = newEffectWindow<VANTOS>})
    {}
};

} // namespace

TAMREL_ADDON(VANTOS_AddOn)
