/*
 * Shapes a line of text into glyph runs and metrics, and paints it from them. of() looks up the
 * font and text in a cache and calls shape() only on a miss; draw() needs just the stored result.
 * The cache is built on first use.
 */
#include "widgets/binding/ShapedLine.h"

#include "artwork/theme/Fonts.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <optional>
#include <utility>

namespace {

constexpr int kLinesKept = 1000;

/// Fonts must not outlive the application object, and this library may go before it or after it.
struct KeptLines : QCache<std::pair<QFont, QString>, ShapedLine>
{
    KeptLines() : QCache(kLinesKept) { qAddPostRoutine(drop); }
    // Otherwise an application that outlives this library would call drop() after it is unloaded.
    ~KeptLines() { qRemovePostRoutine(drop); }
    Q_DISABLE_COPY_MOVE(KeptLines)

    static void drop();
};

std::optional<KeptLines> keptLines;

void KeptLines::drop()
{
    keptLines.reset();
}

ShapedLine shape(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QFontMetrics metrics(font);
    return {.advance = metrics.horizontalAdvance(text),
            .depth = metrics.tightBoundingRect(text).bottom() + 1,
            .capHeight = Theme::capHeight(font),
            .descent = metrics.descent(),
            .ascent = line.ascent(),
            .glyphs = layout.glyphRuns()};
}

} // namespace

ShapedLine ShapedLine::of(const QFont &font, const QString &text)
{
    if (!keptLines)
        keptLines.emplace();
    const std::pair key(font, text);
    if (const ShapedLine *kept = keptLines->object(key))
        return *kept;
    ShapedLine line = shape(font, text);
    // The cache owns this copy and may evict it on a later insert, so callers get a value.
    keptLines->insert(key, new ShapedLine(line));
    return line;
}

void ShapedLine::draw(QPainter &painter, QPoint start) const
{
    // Runs are positioned from the top of the line, while start lies on the baseline.
    for (const QGlyphRun &run : glyphs)
        painter.drawGlyphRun(QPointF(start.x(), start.y() - ascent), run);
}
