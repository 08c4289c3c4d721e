/*
 * Stacks two identical compressor channels in one window and keeps their link lamps in step.
 * CompressorChannel makes the controls of each; the window keeps only the lamps, which a click on
 * either link key sets together.
 */
#include "addons/vanto/VANTO.h"

#include "addons/common/effect/CompressorChannel.h"
#include "addons/common/effect/CompressorLayout.h"
#include "addons/common/effect/EffectControls.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"

using namespace CompressorLayout;

VANTO::VANTO()
    : CAddOnEffectForm("VANTO", "Klamp470",
                       {kChannelSize.width(), kChannels * kChannelSize.height()})
{
    for (int index = 0; index < kChannels; ++index) {
        const QString number = QString::number(index + 1);
        const QString suffix = u'_' + number;
        // Background and lamps of the first channel have bare names, those of the second end in
        // "_2". Other names carry the number in both channels.
        const QString suffixOfSecond = index > 0 ? suffix : QString();
        new CPanel(this, "background" + suffixOfSecond,
                   {QPoint(0, index * kChannelSize.height()), kChannelSize}, kChannelBackground);

        const CompressorChannel channel(this, index, suffix);
        channel.addControls("stateDisplayWidget" + number);
        channel.addLevelMeter(suffix, 0, index + 1);
        m_linkLamps.at(index) =
            channel.addLamps("linkLED" + suffixOfSecond, kLinkLamp, kLinkStrip, kLinkParameter);
        connect(channel.addKey("vanto_swLinkButton", kLinkKey, effectParameter(kLinkParameter)),
                &COnOffButton::clicked, this, &VANTO::linkButtonPushed);
    }
}

void VANTO::linkButtonPushed()
{
    // The first lamp decides for both: if it shows 0 they go to 1, otherwise to 0. Lamps that
    // differed therefore agree after one click.
    const int linked = m_linkLamps.front()->value() == 0 ? 1 : 0;
    for (StateDisplayWidget *lamp : m_linkLamps)
        lamp->setValueFromData(linked);
}
