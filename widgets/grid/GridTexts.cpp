/*
 * Turns setup texts into sizes, bit orders and blocks of cells. A size list keeps a place for each
 * item, while the other two parsers drop an item that does not fit their pattern.
 */
#include "widgets/grid/GridTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <numeric>

namespace GridTexts {
namespace {

// Larger than any grid, and small enough to be added up without overflow.
constexpr int kLargestNumber = 1'000'000;

int leadingNumber(QStringView text)
{
    int number = 0;
    for (const QChar character : text.trimmed()) {
        if (!character.isDigit())
            break;
        // The cap applies at each digit, so the product stays near ten million at most and cannot
        // overflow.
        number = std::min(number * 10 + character.digitValue(), kLargestNumber);
    }
    return number;
}

} // namespace

QList<int> parseSizes(const QString &text)
{
    QList<int> sizes;
    for (const QString &item : text.split(u','))
        sizes.append(leadingNumber(item));
    return sizes;
}

QList<BitOrder> parseBitOrders(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\d+),(\d+)[^,:]*:([^:]+)$)"));

    QList<BitOrder> orders;
    for (const QString &item : text.split(u';')) {
        const QRegularExpressionMatch match = form.match(item);
        if (!match.hasMatch())
            continue;
        BitOrder order{.firstChannel = leadingNumber(match.capturedView(1)),
                       .lastChannel = leadingNumber(match.capturedView(2))};
        // Each field starts with its own number as its bit, and keeps it where the list is too
        // short or names a bit outside 0 to 31. So "0,3:2,1" gives 2, 1, 2, 3, 4 and so on.
        std::iota(order.bits.begin(), order.bits.end(), 0);
        // Empty items close up here, unlike in a size list: "4,,5" gives bit 5 to field 1.
        const QStringList bits = match.captured(3).split(u',', Qt::SkipEmptyParts);
        for (int field = 0; field < kMaskBits && field < bits.size(); ++field) {
            if (const int bit = bits[field].toInt(); bit >= 0 && bit < kMaskBits)
                order.bits[field] = bit;
        }
        orders.append(order);
    }
    return orders;
}

QList<QRect> parseCellBlocks(const QString &text, const QRect &bounds)
{
    static const QRegularExpression form(QStringLiteral(R"(^\((\d+),(\d+),(\d+),(\d+)\)[^,]*$)"));

    QList<QRect> blocks;
    for (const QString &item : text.split(u';')) {
        const QRegularExpressionMatch match = form.match(item.trimmed().remove(u' '));
        if (!match.hasMatch())
            continue;
        const auto number = [&match](int n) { return leadingNumber(match.capturedView(n)); };
        const QRect block(number(1), number(2), number(3), number(4));
        // With bounds of 10 by 10 from the origin, "(8,0,4,1)" leaves columns 8 and 9 of row 0.
        if (!block.isEmpty() && !bounds.isEmpty() && block.intersects(bounds))
            blocks.append(block & bounds);
    }
    return blocks;
}

} // namespace GridTexts
