/*
 * Paints the pictures that the group windows load by name, at the sizes that Section computes for
 * the widgets too. paintWindow() is the entry: it has paintSection() paint the title, row head,
 * header and plain pieces of both halves, then adds the ball, the clear buttons and the split
 * line. A header is described as a list of cards, which header() lays out from left to right.
 */
#include "addons/common/assign/artwork/AssignPictures.h"

#include "artwork/Artwork.h"

#include <QPainter>

namespace Assign {
namespace {

// The header has three lines of text: the kind of channel, its number, and a stereo side.
constexpr int kLineHeight = 9;
constexpr int kKindTop = 1;
constexpr int kPairTop = 13;
constexpr int kNumberTop = 22;
constexpr int kBandHeight = 11;
constexpr int kCardColumns = 8;

/// Columns under one caption. In a card of pairs each label stands over a left and a right column.
struct Card
{
    QString caption;
    QStringList labels;
    bool pairs = false;

    int columns() const { return int(labels.size()) * (pairs ? 2 : 1); }
};

QStringList numbers(int count)
{
    QStringList labels;
    for (int number = 1; number <= count; ++number)
        labels << QString::number(number);
    return labels;
}

/// Short cards keep a caption in sight wherever the view has been scrolled to.
QList<Card> cardsOf(const QString &caption, const QStringList &labels)
{
    QList<Card> cards;
    // mid() returns a shorter last card when the count is no multiple of eight. The 48 inputs make
    // six full cards.
    for (int first = 0; first < labels.size(); first += kCardColumns)
        cards.append({.caption = caption, .labels = labels.mid(first, kCardColumns)});
    return cards;
}

QList<Card> inputCards(bool verticalPairs)
{
    QStringList labels = numbers(kMonoInputs);
    // Odd positions take the upper half of the numbers, so neighbours read 1, 25, 2, 26 and so on
    // to 24, 48: i = 3 gives 1 + 1 + 24 = 26.
    for (int i = 0; verticalPairs && i < kMonoInputs; ++i)
        labels[i] = QString::number(1 + i / 2 + i % 2 * kMonoInputs / 2);
    // The cards must add up to Section::columns(), which sets the picture's width: 48 + 8 + 8 =
    // 64, as four paired labels span eight columns.
    return cardsOf("INPUT", labels)
           << Card{.caption = "ST IN", .labels = numbers(kStereoInputs), .pairs = true}
           << Card{.caption = "FX RTN", .labels = numbers(kEffectReturns), .pairs = true};
}

QList<Card> outputCards()
{
    return cardsOf("MIX", numbers(kMixes))
           << cardsOf("MATRIX", numbers(kMatrices)) << Card{.caption = "ST", .labels = {"A", "B"}};
}

// Reaches from the left edge of the first column to the right edge of the last cell. Eight columns
// from 0 are 101 + 13 = 114 wide, which leaves 2 pixels before the next card at 116.
QRect overColumns(int first, int count, int top, int height = kLineHeight)
{
    return {columnLeft(first), top, columnLeft(first + count - 1) + kCellSide - columnLeft(first),
            height};
}

void paintCard(QPainter &painter, const QRect &rect, const QString &caption)
{
    Art::roundedBox(painter, rect, Theme::kControlRadius, Theme::kSection);
    Art::roundedBox(painter, QRect(rect.topLeft(), QSize(rect.width(), kBandHeight)),
                    Theme::kControlRadius, Theme::kWell);
    // The caption's top does not follow rect, so a card must start at the top of the picture.
    Art::legend(painter, {rect.x(), kKindTop, rect.width(), kLineHeight}, caption);
}

QImage header(const Section &section, const QList<Card> &cards)
{
    return Art::panel(section.headerRect().size(), [&](QPainter &painter) {
        int column = 0;
        const auto labelColumn = [&](const QString &text, const Art::Type &type) {
            // Steps to the next column after painting, so labels must be painted from left to
            // right.
            Art::legend(painter, overColumns(column++, 1, kNumberTop), text, type);
        };
        for (const Card &card : cards) {
            paintCard(painter, overColumns(column, card.columns(), 0, kHeaderHeight - 1),
                      card.caption);
            for (const QString &label : card.labels) {
                if (!card.pairs) {
                    labelColumn(label, Art::kNarrow);
                    continue;
                }
                // Must precede L and R, which advance column: after them it would stand over the
                // next pair.
                Art::legend(painter, overColumns(column, 2, kPairTop), label, Art::kNarrow);
                labelColumn("L", Art::kNote);
                labelColumn("R", Art::kNote);
            }
        }
    });
}

QImage rowHead(const Section &section, const Look &look)
{
    constexpr int kCardWidth = kRowHeadWidth - 2;
    constexpr int kNumberWidth = 38;

    return Art::panel(section.rowHeadSize(), [&](QPainter &painter) {
        // With eight groups the foot starts at 151, so the card is 152 high and ends just below
        // the grid.
        paintCard(painter, {0, 0, kCardWidth, section.footRect().top() + 1}, look.kind);
        Art::legend(painter, {1, kNumberTop, kNumberWidth, kLineHeight}, "GROUP", Art::kNote);
        Art::legend(painter, {kNumberWidth, kNumberTop, kCardWidth - kNumberWidth, kLineHeight},
                    look.controlCaption, Art::kNote);
        for (int row = 0; row < section.groups; ++row) {
            Art::legend(painter, {1, rowTop(row), kNumberWidth, kCellSide},
                        QString::number(section.firstGroup + row), Art::kCaption.in(Theme::kTitle));
        }
        look.finishRowHead(painter, section);
    });
}

void paintSection(Art::Pictures &pictures, const Section &section, const Look &look)
{
    const bool inputs = section.channels == Channels::Inputs;
    pictures.add(section.title.picture, Art::panel(section.titleSize(), [&](QPainter &painter) {
                     Art::heading(painter, {{}, section.titleSize()},
                                  (inputs ? "INPUT " : "OUTPUT ") + look.kind + " GROUP ASSIGN",
                                  look.tint);
                 }));
    pictures.add(section.rowHead.picture, rowHead(section, look));
    // The frame order matters, since the header widget shows one frame per pair mode: plain
    // numbering first, then vertical pairs.
    pictures.add(section.header.picture, inputs ? Art::stacked({header(section, inputCards(false)),
                                                                header(section, inputCards(true))})
                                                : header(section, outputCards()));

    const auto addPlain = [&](const Piece &piece, const QRect &rect) {
        pictures.add(piece.picture, Art::picture(rect.size(), Theme::kPanel));
    };
    addPlain(section.edge, section.edgeRect());
    addPlain(section.foot, section.footRect());
    addPlain(section.clearGroup, section.clearGroupRect());
}

QImage clearStrip()
{
    const Art::Button clear{.text = "CLEAR"};
    // The frame count must match that of the ImageButton which shows the strip, 3 by default.
    return Art::strip(kClearButtonSize, int(clear.looks.size()), Theme::kPanel,
                      [&](QPainter &painter, int frame) {
                          // The clear group stands at 30 and its first button 2 below that, so a
                          // face 1 pixel down begins at 33, level with the first grid row.
                          Art::button(painter, {2, 1, kClearButtonSize.width() - 2, kCellSide},
                                      clear.looks[frame], clear);
                      });
}

} // namespace

void paintWindow(Art::Pictures &pictures, const Window &window, const Look &look)
{
    paintSection(pictures, window.inputs, look);
    paintSection(pictures, window.outputs, look);
    // The ball takes the window's tint. The two pictures after it do not depend on look, so
    // windows of different looks can share their fixed names.
    pictures.add(window.ball, Art::ball(look.tint, kCellSide));
    pictures.add(kClearStrip, clearStrip());
    pictures.add(kSplitPicture, Art::panel(kSplitSize, [](QPainter &painter) {
                     Art::divider(painter, {0, kSplitSize.height() / 2, kSplitSize.width(), 1});
                 }));
}

} // namespace Assign
