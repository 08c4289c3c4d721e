/*
 * Registers the KLAMP436S effect under its type code and names TrevCompSingle as the window to
 * open; everything else is left to the common effect add-on.
 */
#include "addons/common/effect/CEffectAddOn.h"
#include "addons/trevcompsingle/TrevCompSingle.h"

namespace {

struct TrevCompSingle_AddOn : CEffectAddOn
{
    TrevCompSingle_AddOn()
        : CEffectAddOn({.className = "TrevCompSingle_AddOn",
                        .id = GUID("{9C0FCA0D-EC09-4C86-9787-D5BDF941D26F}"),
                        .typeCode = 49,
                        .title = "KLAMP436S",
                        .newWindow = newEffectWindow<TrevCompSingle>})
    {}
};

} // namespace

TAMREL_ADDON(TrevCompSingle_AddOn)
