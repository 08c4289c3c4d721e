#pragma once

// The columns of the patch grids. The grids, their header pictures and the questions about a
// change all follow these tables.

#include <QString>

#include <span>

namespace Patch {

/// The two halves of the console: the input channels, and the buses with the monitor.
enum class Side { Input, Output };

/// The console model's tables of texts.
enum TextTable {
    kNoTexts = 0,
    kInsertOutColumnTexts = 14,
    kInputSourceTexts = 15,
    kEffectFeedTexts = 16,
    kOutputSourceTexts = 17,
    kInsertTexts = 18,
    kChannelTexts = 23,
    kDirectOutColumnTexts = 24,
    kOutputColumnTexts = 25,
};

inline constexpr int kEffectUnits = 8;
inline constexpr int kStereoPorts = 2;

/// A family of ports that take a signal. Each port has a parameter for a source of either side,
/// of which at most one is set.
struct Destination
{
    const char *fromInput = nullptr;
    const char *fromOutput = nullptr;
    /// Ports that share a channel of the parameter, at consecutive indexes.
    int parameters = 1;
    /// Names the sources.
    TextTable texts = kOutputSourceTexts;
};

/// Neighbouring columns under one category.
struct Ports
{
    /// Effects and graphic equalisers share processors, so their number varies.
    enum Kind { Connectors, Effects, GraphicEqs };

    const char *category;
    int count;
    /// Columns under one ID, or 0 where the ports are numbered straight through.
    int perId = 0;
    /// Separated by spaces. Without them the IDs are numbers.
    const char *ids = nullptr;
    Kind kind = Connectors;
    /// Empty for sources.
    Destination destination = {};

    QString id(int port) const
    {
        if (perId == 0)
            return {};
        const int unit = port / perId;
        return ids ? QString(ids).section(u' ', unit, unit) : QString::number(unit + 1);
    }

    QString portName(int port) const
    {
        if (perId == kStereoPorts)
            return port % kStereoPorts == 0 ? "L" : "R";
        return QString::number((perId == 0 ? port : port % perId) + 1);
    }
};

inline constexpr Ports kAdIn{.category = "AD IN", .count = 48};
inline constexpr Ports kAdStereoIn{.category = "AD STIN", .count = 8, .perId = kStereoPorts};
inline constexpr Ports kSlotIn{.category = "SLOT IN", .count = 64, .perId = 16};
inline constexpr Ports kEffectOut{
    .category = "FX OUT", .count = 16, .perId = kStereoPorts, .kind = Ports::Effects};
inline constexpr Ports kGraphicEqOut{.category = "GEQ OUT", .count = 20, .kind = Ports::GraphicEqs};
inline constexpr Ports kTwoTrackIn{
    .category = "2TR IN", .count = 10, .perId = kStereoPorts, .ids = "D1 D2 D3 A1 A2"};

inline constexpr Ports kOmniOut{
    .category = "MIX OUT",
    .count = 24,
    .destination = {.fromInput = "kPatchInOMNIOutSrc/kPatchOut",
                    .fromOutput = "kPatchOutOMNIOutSrc/kPatchOut"},
};
inline constexpr Ports kSlotOut{
    .category = "SLOT OUT",
    .count = 64,
    .perId = 16,
    .destination = {.fromInput = "kPatchInSlotOutSrc/kSlotOut1",
                    .fromOutput = "kPatchOutSlotOutSrc/kSlotOut1",
                    .parameters = 16},
};
inline constexpr Ports kEffectIn{
    .category = "FX IN",
    .count = 16,
    .perId = kStereoPorts,
    .kind = Ports::Effects,
    .destination = {.fromInput = "kPatchInEffectSrc/kEffectIn1",
                    .fromOutput = "kPatchOutEffectSrc/kEffectIn1",
                    .parameters = kStereoPorts,
                    .texts = kEffectFeedTexts},
};
inline constexpr Ports kGraphicEqIn{
    .category = "GEQ IN",
    .count = 20,
    .kind = Ports::GraphicEqs,
    .destination = {.fromInput = "kPatchInGEQSrc/kGEQIn",
                    .fromOutput = "kPatchOutGEQSrc/kGEQIn",
                    .texts = kInsertTexts},
};
inline constexpr Ports kTwoTrackOut{
    .category = "2TR OUT",
    .count = 6,
    .perId = kStereoPorts,
    .ids = "D1 D2 D3",
    .destination = {.fromInput = "kPatchInD2trSrc/kD2trOut",
                    .fromOutput = "kPatchOutD2trSrc/kD2trOut"},
};

/// Ports as the columns of one grid.
struct ColumnBlock
{
    const Ports &ports;
    /// A destination holds the number of the row that feeds it plus one of these; see
    /// CGrid::appendAddress().
    int offset = 0;
    int altOffset = 0;
};

using Columns = std::span<const ColumnBlock>;

constexpr int columnCount(Columns columns)
{
    int count = 0;
    for (const ColumnBlock &block : columns)
        count += block.ports.count;
    return count;
}

/// One column: its ports, and its place among them.
struct Port
{
    const Ports *ports = nullptr;
    int number = 0;
};

/// Without ports for a column that does not exist.
constexpr Port portAt(Columns columns, int column)
{
    for (const ColumnBlock &block : columns) {
        if (column >= 0 && column < block.ports.count)
            return {.ports = &block.ports, .number = column};
        column -= block.ports.count;
    }
    return {};
}

/// Columns whose sources are not numbered in their order; see CGrid::setRemapParams().
struct FieldRemap
{
    uint firstField;
    uint firstValue;
    uint count;
};

inline constexpr ColumnBlock kInsertSources[] = {
    {kAdIn}, {kAdStereoIn}, {kSlotIn}, {kEffectOut}, {kGraphicEqOut}, {kTwoTrackIn},
};
/// The console numbers the last eight equalisers after the two-track inputs.
inline constexpr FieldRemap kInsertSourceRemaps[] = {
    {.firstField = 148, .firstValue = 158, .count = 8},
    {.firstField = 156, .firstValue = 148, .count = 10},
};

} // namespace Patch
