#include "addons/common/effect/CompressorChannel.h"

#include "addons/common/FormHelpers.h"
#include "addons/common/effect/CompressorLayout.h"
#include "addons/common/effect/EffectControls.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/meters/CPixmapMeter.h"

#include <utility>

using namespace CompressorLayout;

CompressorChannel::CompressorChannel(QWidget *form, int index, QString suffix)
    : m_form(form), m_index(index), m_suffix(std::move(suffix))
{}

void CompressorChannel::addControls(const QString &kneeDisplayName) const
{
    const int firstParameter = m_index * kParameterStep;
    for (Dial layout : kDials) {
        layout.parameter += firstParameter;
        layout.tableId += m_index * kTableIdStep;
        const auto [dial, display] = addDial(m_form, layout, kDisplayGround);
        adopt(dial);
        adopt(display);
    }

    StateDisplayWidget *knee =
        addLamps(kneeDisplayName, kKneeLamps, kKneeStrip, firstParameter + kKneeParameter);
    QObject::connect(addKey("vanto_swKneeButton", kKneeKey), &COnOffButton::clicked, knee,
                     [knee] { knee->setValueFromData((knee->value() + 1) % kKneeStrip.frames); });

    adopt(addMeter(m_form, kReductionMeter, reductionStream(m_index + 1)));
}

void CompressorChannel::addLevelMeter(const QString &nameEnding, int row, int stream) const
{
    CPixmapMeter *meter = addMeter(m_form, kLevelMeter, levelStream(stream));
    meter->setObjectName(kLevelMeter.name + nameEnding);
    meter->setGeometry(placed(kLevelMeter.geometry).translated(0, row * kLevelMeterPitch));
}

StateDisplayWidget *CompressorChannel::addLamps(const QString &name, const QRect &geometry,
                                                const Strip &strip, int parameter) const
{
    auto *lamps = new StateDisplayWidget(m_form);
    lamps->setObjectName(name);
    lamps->setGeometry(placed(geometry));
    lamps->setLineWidth(0);
    lamps->setCombinedImage(ImageSource::pixmap(strip.picture));
    lamps->setnSubImages(strip.frames);
    lamps->setNamedAddress(effectParameter(parameter));
    lamps->setValue(0);
    return lamps;
}

COnOffButton *CompressorChannel::addKey(const QString &name, const QRect &geometry,
                                        const QString &address) const
{
    COnOffButton *key = addButton(m_form, {.name = name,
                                           .geometry = geometry,
                                           .strip = kKeyStrip.picture,
                                           .frames = kKeyStrip.frames,
                                           .address = address});
    key->setCheckable(false);
    key->setimagesSwapped(true);
    key->setFocusPolicy(Qt::NoFocus);
    adopt(key);
    return key;
}

QRect CompressorChannel::placed(const QRect &geometry) const
{
    return geometry.translated(0, m_index * kChannelSize.height());
}

void CompressorChannel::adopt(QWidget *widget) const
{
    widget->setObjectName(widget->objectName() + m_suffix);
    widget->setGeometry(placed(widget->geometry()));
}
