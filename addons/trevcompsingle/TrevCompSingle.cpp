/*
 * Builds the compressor's face from the layout tables and switches its meters between gain
 * reduction, two VU readings and off. All three pairs of meters exist from the start, one upon the
 * other, and a mode just shows one pair and hides the rest. applyMeterMode() is the one place that
 * does so; it runs at the end of construction, when a key is chosen and when a unit is bound. It
 * needs the meters and the checked key, so both must be made first.
 */
#include "addons/trevcompsingle/TrevCompSingle.h"

#include "addons/common/FormHelpers.h"
#include "addons/common/effect/EffectControls.h"
#include "addons/trevcompsingle/Layout.h"
#include "artwork/theme/Theme.h"
#include "memapi/IMemAPI.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/meters/CPixmapMeter.h"

#include <QButtonGroup>

using namespace TrevCompLayout;

TrevCompSingle::TrevCompSingle()
    : CAddOnEffectForm("TrevCompSingle", "Klamp436s", kWindowSize), m_modes(new QButtonGroup(this))
{
    setBackgroundColor(this, Theme::kPanel);
    new CPanel(this, "background", kFace, kBackground);
    for (const Dial &dial : kDials)
        addDial(this, dial);
    addDial(this, kRatioDial);
    for (const Switch &toggle : kSwitches) {
        addButton(this, {.name = toggle.name,
                         .geometry = toggle.geometry,
                         .strip = toggle.picture,
                         .address = effectParameter(toggle.parameter)})
            ->setFocusPolicy(Qt::NoFocus);
    }
    addMeters();
    addMeterSelector();
    applyMeterMode();
}

void TrevCompSingle::addMeters()
{
    for (int side = 0; side < 2; ++side) {
        const auto add = [&](const Meter &layout, const QString &address = {}) {
            CPixmapMeter *meter = addMeter(this, layout, address);
            meter->setObjectName(meter->objectName() + (side == 0 ? "_L" : "_R"));
            // The layout gives the left place only. Side 0 adds nothing, side 1 moves the meter
            // down by 74 pixels.
            meter->move(meter->pos() + side * kToRightMeter);
            return meter;
        };
        // The VU meters get no address yet, because their streams depend on the chosen mode. The
        // reduction streams are fixed and count from 1.
        m_meters[MeterMode::Vu][side] = add(kVuMeter);
        m_meters[MeterMode::Reduction][side] = add(kReductionMeter, reductionStream(side + 1));
        m_meters[MeterMode::Off][side] = add(kOffMeter);
    }
}

void TrevCompSingle::addMeterSelector()
{
    auto *keys = new CPanel(this, "buttonGroup", kModeKeys);
    for (int id = 0; const MeterMode &mode : kMeterModes) {
        const QString pictures = mode.pictures;
        auto *key = new CRadioButton(keys);
        key->setObjectName(mode.name);
        key->move(0, id * kModeKeySize.height());
        key->setOffState(ImageSource::pixmap(pictures + "Off.png"));
        key->setTrackingState(ImageSource::pixmap(pictures + "Down.png"));
        key->setOnState(ImageSource::pixmap(pictures + "On.png"));
        // The id equals the index in kMeterModes, which applyMeterMode() relies on.
        m_modes->addButton(key, id++);
    }
    // Checked before the signal is connected, so this doesn't yet run applyMeterMode(). It also
    // ensures that checkedId() is never -1 there.
    m_modes->button(0)->setChecked(true);
    connect(m_modes, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
        // A change toggles two keys, the old one off and the new one on. Acting on the latter
        // alone applies the mode once.
        if (chosen)
            applyMeterMode();
    });
}

void TrevCompSingle::applyMeterMode()
{
    const MeterMode &mode = kMeterModes[m_modes->checkedId()];
    if (mode.shows == MeterMode::Vu) {
        for (int stream = mode.firstStream; CPixmapMeter * meter : m_meters[MeterMode::Vu]) {
            meter->setNamedAddress(levelStream(stream++));
            // Before there is an API only the address is set. unitBound() applies the mode again
            // later, and the binding happens then.
            if (IMemAPI *api = memAPI())
                api->MAPI_bindObject(meter, lockedUnit());
        }
    }
    for (const MeterPair &pair : m_meters) {
        // Pairs are compared by address, so the loop has to go by reference; a copy would match
        // none and hide all meters.
        for (CPixmapMeter *meter : pair)
            meter->setVisible(&pair == &m_meters[mode.shows]);
    }
}
