#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <array>

/// Parsers of the texts that set up a CGrid. They skip what they cannot read. Any thread.
namespace GridTexts {

constexpr int kMaskBits = 32;

/// Which bit stands for each field, in a range of channels.
struct BitOrder
{
    int firstChannel = 0;
    int lastChannel = 0;
    std::array<int, kMaskBits> bits{};
};

/// "20,,8x" gives 20, 0 and 8: every item counts, and its leading digits are its number.
QList<int> parseSizes(const QString &text);

/// Reads "first,last:bit,bit,...;..." from a text without white space.
QList<BitOrder> parseBitOrders(const QString &text);

/// Reads "(column, row, columns, rows);..." and clips each block to the bounds.
QList<QRect> parseCellBlocks(const QString &text, const QRect &bounds);

} // namespace GridTexts
