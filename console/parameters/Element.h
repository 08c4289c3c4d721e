#pragma once

// The rows of the parameter table. To add a parameter, add a row to its area's file.

#include "console/parameters/ValueForm.h"

#include <span>

namespace Console {

/// What becomes of a parameter's value.
enum class Role {
    Setting,    ///< Kept in the session, recalled, and undone.
    Preference, ///< Kept and recalled, but never undone, and untouched by a new session.
    Live,       ///< The console's state of the moment: exchanged with it, never kept.
    Mirror,     ///< Another view of settings that are held elsewhere.
    Stream,     ///< Only an address, for meter readings or the time code.
};

constexpr bool isKept(Role role)
{
    return role == Role::Setting || role == Role::Preference;
}

constexpr bool isExchanged(Role role)
{
    return isKept(role) || role == Role::Live;
}

struct Parameter
{
    const char *name;
    ValueForm form = kSwitch;
    Role role = Role::Setting;
    /// Above 1, the row stands for that many parameters, whose names end in 1, 2 and so on.
    int count = 1;
    /// The index, unless it simply follows that of the row before.
    int index = -1;
    /// Takes the place of the form's default where that depends on the channel.
    int (*initialOf)(int channel) = nullptr;
};

/// A block of parameters, repeated for each of its channels. The number is part of the link's
/// protocol; sessions know only the names.
struct Element
{
    int number;
    const char *name;
    int channels;
    std::span<const Parameter> parameters;
};

inline constexpr int kMonoInputs = 48;
inline constexpr int kInsertableInputs = 56;
inline constexpr int kInputs = 64;
inline constexpr int kMixes = 24;
inline constexpr int kMatrices = 8;
inline constexpr int kStereos = 4;
inline constexpr int kBuses = kMixes + kMatrices + kStereos;
inline constexpr int kMonitors = 3;
inline constexpr int kCues = 2;
inline constexpr int kDcas = 8;
inline constexpr int kMuteGroups = 8;
inline constexpr int kEffectUnits = 8;
inline constexpr int kGraphicEqs = 20;
inline constexpr int kOmniOuts = 24;
inline constexpr int kSlots = 4;
inline constexpr int kSlotPorts = 16;
inline constexpr int kTwoTrackOuts = 6;
inline constexpr int kRemoteUnits = 16;
inline constexpr int kRemoteUnitPorts = 8;

std::span<const Element> channelElements();
std::span<const Element> processingElements();
std::span<const Element> groupElements();
std::span<const Element> patchElements();
std::span<const Element> sceneElements();
std::span<const Element> effectElements();
std::span<const Element> setupElements();
std::span<const Element> meterElements();

} // namespace Console
