/*
 * Sets short texts of one or more lines into a rectangle. fittingFont() tries ever narrower
 * settings until the widest line fits. legend() then centres the block by the height of its
 * capitals, draws line by line, and warns about a text that is too large or leaves the picture.
 * legendWidth() measures in the wanted font, without any fitting.
 */
#include "artwork/paint/Legend.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Art {
namespace {

// The blank rows between the baseline of one line and the capitals of the next.
constexpr int kLeading = 3;

QFont fontOf(Theme::Face face, int pixels, double tracking)
{
    QFont font = Theme::font(face, pixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

int widthOf(const QString &line, const QFont &font)
{
    // The side bearings of the outer letters leave about half a pixel blank on either side.
    const double advance = QFontMetricsF(font).horizontalAdvance(line) - font.letterSpacing();
    return static_cast<int>(std::ceil(advance - 0.5));
}

int widest(const QStringList &lines, const QFont &font)
{
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, widthOf(line, font));
    return width;
}

/// The first setting that fits `width`, or else the tightest.
QFont fittingFont(const QStringList &lines, const Type &type, int width)
{
    using enum Theme::Face;
    const bool bold = type.face == Bold || type.face == CondensedBold;
    const Theme::Face condensed = bold ? CondensedBold : Condensed;
    // Tracking is given up before the typeface: first the wanted setting, then without tracking,
    // then the condensed face with and without it.
    for (const QFont &font :
         {fontOf(type.face, type.pixels, type.tracking), fontOf(type.face, type.pixels, 0),
          fontOf(condensed, type.pixels, type.tracking), fontOf(condensed, type.pixels, 0)}) {
        if (widest(lines, font) <= width)
            return font;
    }
    // This one is not measured here and may still be too wide, which legend() then reports.
    return fontOf(condensed, type.pixels, -0.2);
}

int descentOf(const QString &line, const QFont &font)
{
    // The faint tail of a capital Q or a slash is not worth a row of its own.
    const bool descends = std::ranges::any_of(
        line, [](QChar letter) { return QStringView(u"gjpqy,;()").contains(letter); });
    // A fifth of the font size: 13 pixels give 3 rows below the baseline.
    return descends ? qRound(font.pixelSize() * 0.2) : 0;
}

} // namespace

void legend(QPainter &painter, const QRect &rect, const QString &text, const Type &type)
{
    if (text.isEmpty())
        return;
    const QStringList lines = text.split(u'\n');
    const QFont font = fittingFont(lines, type, rect.width());
    const int capHeight = Theme::capHeight(font);
    // No leading follows the last line: two lines with capitals of 7 rows take 17.
    const int blockHeight = static_cast<int>(lines.size()) * (capHeight + kLeading) - kLeading;
    // Only the last line adds rows for its descenders; those of earlier lines hang into the
    // leading.
    const QSize needed(widest(lines, font), blockHeight + descentOf(lines.last(), font));
    // Only a warning: the text is drawn all the same.
    if (needed.width() > rect.width() || needed.height() > rect.height())
        qWarning() << "The legend" << text << "needs" << needed << "and does not fit" << rect;

    // Centres the capitals, but moves up if the descenders would stick out. For 13 rows, a block
    // of 9 and a descent of 3, that is the smaller of 2 and 1.
    int top =
        rect.top() + std::min((rect.height() - blockHeight) / 2, rect.height() - needed.height());
    QRect ink;
    painter.save();
    painter.setFont(font);
    painter.setPen(type.colour);
    for (const QString &line : lines) {
        const int width = widthOf(line, font);
        const int spare = rect.width() - width;
        const int left = rect.left()
                         + (type.alignment == Qt::AlignLeft    ? 0
                            : type.alignment == Qt::AlignRight ? spare
                                                               : spare / 2);
        // drawText() takes the baseline, not the top of the letters.
        painter.drawText(left, top + capHeight, line);
        // Collects the area of all lines for the check at the end.
        ink |= QRect(left, top, width, capHeight + descentOf(line, font));
        top += capHeight + kLeading;
    }
    painter.restore();
    // The size check above cannot notice a rectangle that itself lies partly outside the picture,
    // so the ink is mapped to the device and compared with the viewport.
    if (!ink.isEmpty() && !painter.viewport().contains(painter.transform().mapRect(ink)))
        qWarning() << "The legend" << text << "in" << rect << "leaves the picture";
}

int legendWidth(const QString &text, const Type &type)
{
    return widest(text.split(u'\n'), fontOf(type.face, type.pixels, type.tracking));
}

} // namespace Art
