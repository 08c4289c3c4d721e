#pragma once

#include "console/Export.h"
#include "console/parameters/ValueForm.h"

#include <span>

namespace Console {

inline constexpr int kEffectTypes = 63;

struct EffectParameter
{
    /// The dial's legend. Null for a parameter that has no dial on the page: an unused one, or one
    /// that a fixed control edits.
    const char *name = nullptr;
    ValueForm form = upTo(0);
};

/// The fixed groups of the effect editor that a type uses.
enum EffectFeature : unsigned {
    kHasTempo = 1 << 0,
    kHasFreeze = 1 << 1,
    kHasSolo = 1 << 2,
    kHasGainReduction = 1 << 3,
    kHasEqualizer = 1 << 4,
};

/// One kind of effect that a unit can run. Constant data; any thread.
struct EffectType
{
    /// In the type list, and the unit's first title; at most 16 characters.
    const char *name;
    /// kEffectParam1 onwards.
    std::span<const EffectParameter> parameters;
    unsigned features = 0;
    const char *routing = "STEREO";
    /// The name by which an add-on effect's own window asks for its type.
    const char *addOn = nullptr;

    /// Counts from 0.
    constexpr EffectParameter parameter(int number) const
    {
        return number >= 0 && number < int(parameters.size()) ? parameters[number]
                                                              : EffectParameter();
    }
};

/// For 0 to kEffectTypes - 1.
CORVEX2_CONSOLE_EXPORT const EffectType &effectType(int type);

} // namespace Console
