#pragma once

#include <QGlyphRun>
#include <QList>

class QFont;
class QPainter;

/// A line of text, measured and ready to be drawn. Shaping costs several times as much as drawing,
/// and a window repeats few texts in hundreds of fields, so recent lines are kept. GUI thread only.
struct ShapedLine
{
    static ShapedLine of(const QFont &font, const QString &text);

    /// With the painter's pen, from that point of the baseline.
    void draw(QPainter &painter, QPoint start) const;

    int advance = 0;
    /// The rows that the ink takes below the baseline.
    int depth = 0;
    /// These two are the font's, whatever the text.
    int capHeight = 0;
    int descent = 0;
    /// The glyphs' origin lies that far above the baseline.
    qreal ascent = 0;
    QList<QGlyphRun> glyphs;
};
