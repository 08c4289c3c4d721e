/*
 * Takes the column texts apart, from columns to sub-columns to alternatives. Every cut goes
 * through entries(), and nothing is cached, so each call parses its text again.
 */
#include "widgets/lists/ColumnFormat.h"

#include <QRegularExpression>

namespace {

constexpr int kCentredFlag = 1;
constexpr int kDividedFlag = 2;

QStringList entries(const QString &text, QChar separator)
{
    // Empty parts vanish and later ones move up: "60::90" has two entries, not three.
    return text.split(separator, Qt::SkipEmptyParts);
}

QString alternative(const QString &text, bool expanded)
{
    const QStringList alternatives = entries(text, u'?');
    // A lone alternative serves both states, and an empty text gives an empty string.
    return alternatives.value(expanded && alternatives.size() > 1 ? 1 : 0);
}

struct Width
{
    int pixels;
    int flags;
};

Width leadingWidth(const QString &text)
{
    // "60.3" gives 60 pixels and flags 3, "60" gives flags 0. A text without a leading number
    // gives 0 pixels, as does a number above 65535.
    static const QRegularExpression number(QStringLiteral(R"(^\s*(\d*)(?:\.(\d))?)"));
    const QRegularExpressionMatch match = number.match(text);
    return {.pixels = match.capturedView(1).toUShort(), .flags = match.capturedView(2).toInt()};
}

} // namespace

QStringList columnEntries(const QString &description)
{
    return entries(description, u';');
}

QList<SubColumn> subColumns(const QString &sizeEntry)
{
    QList<SubColumn> found;
    for (const QString &entry : entries(sizeEntry, u':')) {
        // The flags come from the collapsed alternative alone: "60.3?90" is centred and divided,
        // "60?90.1" is neither.
        const Width collapsed = leadingWidth(alternative(entry, false));
        found.append({.collapsedWidth = collapsed.pixels,
                      .expandedWidth = leadingWidth(alternative(entry, true)).pixels,
                      .centred = (collapsed.flags & kCentredFlag) != 0,
                      .divided = (collapsed.flags & kDividedFlag) != 0});
    }
    return found;
}

QString subColumnText(const QString &titleEntry, int sub, bool caption, bool expanded)
{
    const QStringList parts = entries(entries(titleEntry, u':').value(sub), u',');
    if (parts.size() == 2)
        return alternative(parts[caption ? 1 : 0], expanded);
    // A single part is the caption, and its title is empty. A missing sub-column, or more than two
    // parts, gives an empty string for both.
    return caption && parts.size() == 1 ? alternative(parts.first(), expanded) : QString();
}
