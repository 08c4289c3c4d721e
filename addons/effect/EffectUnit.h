#pragma once

// What the effect editor asks of an effect unit, and does to it. Units count from 0.

#include "memapi/Address.h"

class SorrelIMemAPI;

namespace EffectUnit {

inline constexpr int kElement = 118;
inline constexpr int kTypeIndex = 10;

/// kEffectParam`number`.
constexpr TSingleBaseAddress parameter(int unit, int number)
{
    return {kElement, kTypeIndex + number, unit};
}

int rawType(SorrelIMemAPI &api, int unit);
/// The type's place in the list of types.
int type(SorrelIMemAPI &api, int unit);
/// False for a unit whose processing has gone to the graphic equalizers.
bool isActive(SorrelIMemAPI &api, int unit);

enum class Trigger { Record, Play };

/// Tells the console that a key of the freeze effect has been pressed or released.
void sendFreezeTrigger(SorrelIMemAPI &api, int unit, Trigger trigger, bool pressed);

/// Resets the gains of a unit that runs the equalizer, and switches off its cut filters.
void flattenEqualizer(SorrelIMemAPI &api, int unit);

} // namespace EffectUnit
