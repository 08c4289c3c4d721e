/*
 * Registers the SPOOLET effect and makes its windows; a window gets the add-on's folder for its
 * tape movies before it is handed out.
 */
#include "addons/common/effect/CEffectAddOn.h"
#include "addons/spoolet/Spoolet.h"
#include "interfaces/IClientServices.h"

namespace {

struct Spoolet_AddOn : CEffectAddOn
{
    Spoolet_AddOn()
        : CEffectAddOn({.className = "Spoolet_AddOn",
                        .id = GUID("{FDD285FC-BE8E-41D6-8F59-DE259561EB2D}"),
                        .typeCode = 53,
                        .title = "SPOOLET",
                        .newWindow = newEffectWindow<Spoolet>})
    {}

    QWidget *createWindow(int index) override
    {
        auto *window = static_cast<Spoolet *>(CEffectAddOn::createWindow(index));
        // When there are no services, or they don't report S_OK, the window is still returned,
        // only without a movie folder.
        if (QString folder; services() && services()->addOnFolder(this, &folder) == S_OK)
            window->setMovieFolder(folder);
        return window;
    }
};

} // namespace

CORVEX2_ADDON(Spoolet_AddOn)
