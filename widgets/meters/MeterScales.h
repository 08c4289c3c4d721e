#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>

/// One step of a bar meter's scale.
struct TMeterMapping
{
    quint16 level = 0;  ///< The level code at which the step lights.
    quint16 pixels = 0; ///< The length of the bar when every step before this one has lit.
};

/// The console's level code: it grows by 256 for each doubling of the amplitude, and linearly in
/// between. A gain-reduction meter receives the gain in the same code. Any thread.
namespace MeterLevel {

inline constexpr quint16 kFullScale = 4095;
inline constexpr quint16 kOver = 8191;
inline constexpr quint16 kEndMarker = 65535;

/// The code in two bytes of a meter reading: the level is at byte 0, the held peak at byte 2.
constexpr quint16 decode(const quint8 *bytes)
{
    return static_cast<quint16>(bytes[0] << 7 | bytes[1]);
}

/// The code of a threshold: a whole number of decibels from -70 to 0, or -1.5.
constexpr quint16 fromDecibels(double dB)
{
    constexpr std::array<quint16, 71> codes = {
        1099, 1140, 1185, 1236, 1286, 1318, 1354, 1395, 1440, 1491, 1542, 1574, 1610, 1650, 1695,
        1746, 1797, 1829, 1865, 1905, 1950, 2001, 2052, 2084, 2120, 2160, 2205, 2255, 2308, 2340,
        2375, 2415, 2460, 2510, 2563, 2595, 2630, 2670, 2715, 2765, 2819, 2850, 2886, 2925, 2970,
        3020, 3074, 3105, 3141, 3181, 3225, 3275, 3329, 3361, 3396, 3436, 3480, 3530, 3585, 3616,
        3651, 3691, 3735, 3785, 3840, 3871, 3907, 3946, 3990, 4040, 4095};
    return dB == -1.5 ? 4015 : codes.at(static_cast<std::size_t>(dB + 70));
}

/// How many entries of an ascending table lie at or below `level`.
template<typename Table, typename Projection = std::identity>
constexpr int entriesAtOrBelow(const Table &table, quint16 level, Projection projection = {})
{
    return static_cast<int>(std::ranges::upper_bound(table, level, {}, projection)
                            - std::ranges::begin(table));
}

} // namespace MeterLevel

/// Maps a level code to the length of a bar. The scales are compile-time constants, so that the
/// painters of the windows place their marks by the very tables that the meters use. Any thread.
class MeterScale
{
public:
    enum Kind { Level, Reduction };

    /// Thresholds from `fromDb` to `toDb`, each of which adds `pixels` to the bar.
    struct Run
    {
        double fromDb;
        double toDb;
        quint16 pixels;
        int stepDb = 1;
    };

    struct Ends
    {
        bool silenceRow = true;
        quint16 fullScalePixels = 0;
        quint16 overPixels = 0;
    };

    consteval MeterScale(Kind kind, std::initializer_list<Run> runs, Ends ends) : m_kind(kind)
    {
        if (ends.silenceRow)
            append(0, 0);
        for (const Run &run : runs) {
            for (int i = 0; run.fromDb + i <= run.toDb; i += run.stepDb)
                append(MeterLevel::fromDecibels(run.fromDb + i), run.pixels);
        }
        append(MeterLevel::kFullScale, ends.fullScalePixels);
        append(MeterLevel::kOver, ends.overPixels);
        append(MeterLevel::kEndMarker, 0);
    }

    constexpr Kind kind() const { return m_kind; }
    constexpr std::span<const TMeterMapping> rows() const { return {m_rows.data(), m_count}; }
    constexpr int lastIndex() const { return static_cast<int>(m_count) - 1; }
    constexpr int height() const { return m_height; }

    /// The row, from 0 to lastIndex(), that holds the bar's length at `level`.
    constexpr int indexOf(quint16 level) const
    {
        return MeterLevel::entriesAtOrBelow(rows().first(m_count - 1), level,
                                            &TMeterMapping::level);
    }

    /// How far above the meter's foot the bar ends at a threshold. A reduction is negative too.
    constexpr int offsetAt(double dB) const
    {
        return rows()[indexOf(MeterLevel::fromDecibels(dB))].pixels;
    }

private:
    constexpr void append(quint16 level, quint16 pixels)
    {
        m_rows.at(m_count++) = {.level = level, .pixels = m_height};
        m_height += pixels;
    }

    Kind m_kind;
    std::array<TMeterMapping, 74> m_rows{};
    std::size_t m_count = 0;
    quint16 m_height = 0;
};

namespace MeterScales {

// clang-format off
inline constexpr MeterScale s_meterLevels{MeterScale::Level,
    {{-70, -70, 1}, {-68, -68, 0}, {-66, -50, 1, 2}, {-49, -49, 2}, {-48, -30, 1}, {-29, -24, 3},
     {-23, -22, 2}, {-21, -20, 3}, {-19, -18, 4}, {-17, -12, 3}, {-11, -9, 2}, {-8, -8, 3},
     {-7, -5, 4}, {-4, -1, 3}},
    {.overPixels = 3}};

inline constexpr MeterScale s_meterLevels_SIGMA{MeterScale::Level, {}, {.fullScalePixels = 3}};

inline constexpr MeterScale s_meterLevels_Layer{MeterScale::Level,
    {{-70, -51, 1}, {-50, -19, 2}, {-18, -1, 4}},
    {.overPixels = 4}};

inline constexpr MeterScale s_meterLevels_SelCh{MeterScale::Level,
    {{-70, -19, 2}, {-18, -1, 5}},
    {.overPixels = 8}};

inline constexpr MeterScale s_meterLevels_CompOut{MeterScale::Level,
    {{-60, -19, 1}, {-18, -1, 2}},
    {.overPixels = 4}};

inline constexpr MeterScale s_meterLevels_Effect{MeterScale::Level,
    {{-70, -33, 1}, {-32, -1, 2}},
    {.overPixels = 8}};

inline constexpr MeterScale s_meterLevels_Oscillator{MeterScale::Level,
    {{-70, -68, 1}, {-67, -67, 0}, {-66, -66, 1}, {-65, -65, 0}, {-64, -64, 1}, {-63, -63, 0},
     {-62, -61, 1}, {-60, -60, 0}, {-59, -59, 1}, {-58, -58, 0}, {-57, -56, 1}, {-55, -55, 0},
     {-54, -54, 1}, {-53, -53, 0}, {-52, -52, 1}, {-51, -51, 0},
     {-50, -42, 1}, {-41, -40, 2}, {-39, -36, 1}, {-35, -35, 0}, {-34, -34, 1}, {-33, -33, 0},
     {-32, -31, 1}, {-30, -30, 0}, {-29, -29, 1}, {-28, -28, 0}, {-27, -24, 1}, {-23, -23, 2},
     {-22, -22, 3}, {-21, -21, 4}, {-20, -4, 3}, {-3, -2, 2}, {-1, -1, 1}},
    {.overPixels = 8}};

inline constexpr MeterScale s_meterLevels_CueSolo{MeterScale::Level,
    {{-70, -68, 1}, {-67, -67, 0}, {-66, -66, 1}, {-65, -65, 0}, {-64, -64, 1}, {-63, -63, 0},
     {-62, -61, 1}, {-60, -60, 0}, {-59, -59, 1}, {-58, -58, 0}, {-57, -56, 1}, {-55, -55, 0},
     {-54, -54, 1}, {-53, -53, 0}, {-52, -52, 1}, {-51, -51, 0},
     {-50, -36, 1}, {-35, -35, 0}, {-34, -34, 1}, {-33, -33, 0}, {-32, -31, 1}, {-30, -30, 0},
     {-29, -29, 1}, {-28, -28, 0}, {-27, -26, 1}, {-25, -25, 0}, {-24, -24, 1}, {-23, -21, 4},
     {-20, -4, 3}, {-3, -2, 2}, {-1, -1, 1}},
    {.overPixels = 8}};

inline constexpr MeterScale s_meterLevels_GR{MeterScale::Reduction,
    {{-40, -29, 1}, {-28, -25, 3}, {-24, -21, 1}, {-20, -17, 2}, {-16, -9, 3}, {-8, -2, 6},
     {-1.5, -1.5, 6}, {-1, -1, 3}},
    {}};

inline constexpr MeterScale s_meterLevels_CompGR{MeterScale::Reduction,
    {{-30, -10, 5, 10}, {-6, -3, 5, 3}},
    {.silenceRow = false, .fullScalePixels = 5}};

inline constexpr MeterScale s_meterLevels_GR_SelCh{MeterScale::Reduction,
    {{-30, -19, 1}, {-18, -2, 3}, {-1.5, -1.5, 3}, {-1, -1, 3}},
    {}};

inline constexpr MeterScale s_meterLevels_GR_Effect{MeterScale::Reduction,
    {{-30, -19, 1}, {-18, -9, 2}, {-8, -5, 4}, {-4, -2, 8}, {-1.5, -1.5, 8}, {-1, -1, 8}},
    {}};
// clang-format on

} // namespace MeterScales
