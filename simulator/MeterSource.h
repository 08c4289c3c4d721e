#pragma once

#include "console/parameters/ConsoleState.h"
#include "console/parameters/Reading.h"

#include <array>
#include <initializer_list>
#include <map>
#include <vector>

namespace Console {

struct EffectType;

/// Makes up what the console's streams show: a band playing on the patched inputs, taken through
/// gates, compressors, faders and mutes; and a running time code. For one thread.
class MeterSource
{
public:
    explicit MeterSource(const ConsoleState &state) : m_state(state) {}

    /// Goes on to a moment, in seconds since the console was switched on.
    void advanceTo(double seconds);
    /// One reading for each channel of the stream, at that moment.
    std::vector<Reading> readings(Address stream);

private:
    struct Strip;
    struct Family;

    void put(const char *stream, int channel, int code);
    void putLevels(const char *firstStream, int channel, std::initializer_list<double> decibels);
    /// Notes which mute groups their masters mute, for the strips that follow.
    void readMuteMasters();
    Strip runStrip(const Family &family, int channel, double decibels);
    std::vector<double> runInputs();
    void runOutputs(const std::vector<double> &inputs);
    std::vector<double> runBuses(const Family &family, const std::vector<double> &feeds);
    void runEffect(int unit, const std::vector<double> &mixes);
    /// The levels for the three pairs of meter streams that an add-on effect's face may show.
    std::array<double, 3> faceLevels(int unit, const EffectType &type, double in, double out);
    Reading timeCode();

    Address addressOf(const char *name, int channel);
    int setting(const char *name, int channel = 0);

    const ConsoleState &m_state;
    const ParameterMap &m_map = ParameterMap::instance();
    /// By the literal's own address, which spares a frame its thousands of look-ups by text.
    std::map<const char *, Address> m_addresses;
    double m_seconds = 0;
    /// Buses and effects are worked out only when one of their streams is read.
    std::vector<double> m_unmixedInputs;
    int m_mutingGroups = 0;
    // By position.
    std::vector<int> m_codes = std::vector<int>(m_map.positionCount());
    std::vector<int> m_peaks = m_codes;
};

} // namespace Console
