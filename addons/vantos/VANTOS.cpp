/*
 * Builds the whole face in the constructor: the background panel first, then one channel helper
 * that adds the controls and two meters to the same form.
 */
#include "addons/vantos/VANTOS.h"

#include "addons/common/effect/CompressorChannel.h"
#include "addons/common/effect/CompressorLayout.h"

using namespace CompressorLayout;

VANTOS::VANTOS() : CAddOnEffectForm("VANTOS", "Klamp470s", kChannelSize)
{
    new CPanel(this, "background", rect(), kStereoBackground);

    // The helper is a local, so it is gone once the constructor returns.
    const CompressorChannel channel(this, 0, {});
    channel.addControls("stateDisplayWidget");
    channel.addLevelMeter("_L", 0, 1);
    channel.addLevelMeter("_R", 1, 2);
}
