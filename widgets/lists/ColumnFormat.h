#pragma once

// The two texts that describe a slot list's columns. Columns are separated by ";", their
// sub-columns by ":", and the collapsed alternative from the expanded one by "?".

#include <QList>
#include <QStringList>

/// One width of a column's size entry, such as "60.3?90".
struct SubColumn
{
    int collapsedWidth = 0;
    int expandedWidth = 0;
    bool centred = false; ///< Bit 1 of the digit after the point.
    bool divided = false; ///< Bit 2.

    int width(bool expanded) const { return expanded ? expandedWidth : collapsedWidth; }
};

QStringList columnEntries(const QString &description);
QList<SubColumn> subColumns(const QString &sizeEntry);

/// The caption or the main title of a sub-column whose entry is "caption" or "title,caption".
QString subColumnText(const QString &titleEntry, int sub, bool caption, bool expanded);
