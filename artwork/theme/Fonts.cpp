/*
 * Chooses fonts by face and pixel size and measures their capitals as drawn. namedFont()
 * translates a family and point size into a call of font(), by table for three known families and
 * by the usual 96 dots per inch for others. centredBaseline() builds on capHeight().
 */
#include "artwork/theme/Fonts.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Theme {
namespace {

struct NamedFont
{
    QStringView family;
    Face face;
    int pixelsAt8Points;
};

// Each family gets a face and the pixel size that stands for 8 points; namedFont() scales it for
// other sizes.
constexpr NamedFont kNamedFonts[] = {
    {.family = kDotFont1, .face = Face::Medium, .pixelsAt8Points = 9},
    {.family = kDotFont3, .face = Face::Condensed, .pixelsAt8Points = 9},
    {.family = kBigFont, .face = Face::Bold, .pixelsAt8Points = 11},
};

QFont::Weight weightOf(Face face)
{
    if (face == Face::Regular)
        return QFont::Normal;
    // Medium and Condensed both end here with medium weight.
    return face == Face::Bold || face == Face::CondensedBold ? QFont::Bold : QFont::Medium;
}

} // namespace

QFont font(Face face, int pixelSize)
{
    const bool condensed = face == Face::Condensed || face == Face::CondensedBold;
    QFont result(condensed ? QStringList{u"Roboto Condensed"_s, u"DejaVu Sans Condensed"_s}
                           : QStringList{u"Roboto"_s, u"DejaVu Sans"_s});
    // Qt accepts only pixel sizes above zero, and rounding a small point size can give 0.
    result.setPixelSize(std::max(pixelSize, 1));
    result.setWeight(weightOf(face));
    // At these sizes, full hinting spaces the letters unevenly and sub-pixel smoothing tints them.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

QFont namedFont(QStringView family, int pointSize)
{
    const auto *named = std::ranges::find(kNamedFonts, family, &NamedFont::family);
    // The family must match exactly. kDotFont1 at 10 points gives 9 * 10 / 8 = 11.25, so 11
    // pixels; an unlisted family at 9 points gives 12.
    if (named != std::end(kNamedFonts))
        return font(named->face, qRound(named->pixelsAt8Points * pointSize / 8.0));
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    return font(Face::Regular, qRound(pointSize * kPixelsPerPoint));
}

int capHeight(const QFont &font)
{
    // QFontMetrics::capHeight() is the design's figure, before hinting rounds it.
    return -QFontMetrics(font).tightBoundingRect(u"H"_s).top();
}

int centredBaseline(const QFont &font, const QRect &field)
{
    // A field at 10 that is 9 high, with capitals of 7, gives 18: the capitals fill rows 11 to 17
    // with one row free on both sides. An odd pixel left over goes below.
    return field.top() + (field.height() + capHeight(font)) / 2;
}

} // namespace Theme
