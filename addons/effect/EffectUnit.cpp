#include "addons/effect/EffectUnit.h"

#include "memapi/SorrelIMemAPI.h"
#include "memapi/TMemLock.h"

#include <QByteArray>

namespace EffectUnit {

namespace {

constexpr TSingleBaseAddress kActiveUnits{117, 0, 0};
constexpr int kEqualizerType = 56;

/// The parameters of one of the equalizer's outer bands.
struct OuterBand
{
    int kind;
    int onSwitch;
};

constexpr OuterBand kOuterBands[] = {{.kind = 1, .onSwitch = 4}, {.kind = 21, .onSwitch = 24}};
/// The kinds before it are cut filters, which have no gain.
constexpr int kFirstShelf = 2;
constexpr int kGains[] = {3, 7, 11, 15, 19, 23};

} // namespace

int rawType(SorrelIMemAPI &api, int unit)
{
    return api.readValue({kElement, kTypeIndex, unit});
}

int type(SorrelIMemAPI &api, int unit)
{
    int value = rawType(api, unit);
    api.MAPI_addOnEffectId(nullptr, &value);
    return value;
}

bool isActive(SorrelIMemAPI &api, int unit)
{
    return unit < api.readValue(kActiveUnits);
}

void sendFreezeTrigger(SorrelIMemAPI &api, int unit, Trigger trigger, bool pressed)
{
    QByteArray message = QByteArray::fromHex("F0 43 10 3E 0F 00");
    message[2] = char(message[2] | api.midiCommunicationChannel());
    message += "ModFxTrg";
    message += trigger == Trigger::Record ? "FRZREC__" : "FRZPLAY_";
    message += char(unit & 0x7F);
    message += char(pressed);
    message += '\xF7';
    api.MAPI_sendMessage(message.constData(), int(message.size()));
}

void flattenEqualizer(SorrelIMemAPI &api, int unit)
{
    // The console must not change the type between the test and the writes.
    const TMemLock lock(&api);
    if (rawType(api, unit) != kEqualizerType)
        return;

    for (const OuterBand &band : kOuterBands) {
        if (api.readValue(parameter(unit, band.kind)) < kFirstShelf)
            api.writeValue(parameter(unit, band.onSwitch), 0);
    }
    for (const int gain : kGains)
        api.writeValue(parameter(unit, gain), api.readDefault(parameter(unit, gain)));
}

} // namespace EffectUnit
