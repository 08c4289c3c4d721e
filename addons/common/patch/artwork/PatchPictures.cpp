/*
 * Draws the pictures of a patch window and files them under the names that its WindowInfo gives
 * them. paintWindow is the entry point and adds the ball, the row corner and background, a header
 * for each grid, the setup area with its button strips and, if it is named, the QVK lamp strip.
 * Column headers and corner share the same line tops, so their lines stay level.
 */
#include "addons/common/patch/artwork/PatchPictures.h"

#include "artwork/Artwork.h"

#include <QPainter>

namespace Patch {
namespace {

// The three lines of a column header.
constexpr int kLineHeight = 15;
constexpr int kCategoryTop = 0;
// With a line height of 15, tops of 0, 16 and 32 leave one free pixel between the lines.
constexpr int kIdTop = 16;
constexpr int kPortTop = 32;

constexpr char kNoId[] = "–";
constexpr int kColumnsPerTitle = 8;
constexpr int kCardGap = 4;
constexpr int kPadding = 8;

/// The part of a header line over `count` columns.
QRect over(int first, int count, int top)
{
    // The span ends at the right side of its last cell, so spacing between its columns is included
    // but not any that follows. The count must be at least 1.
    const int right = columnLeft(first + count - 1) + kCellSide;
    return {columnLeft(first), top, right - columnLeft(first), kLineHeight};
}

/// Writes `text` along the span of `count` columns, often enough to be in the narrowest view.
void repeatOver(QPainter &painter, int first, int count, int top, const QString &text,
                const Art::Type &type)
{
    const QRect span = over(first, count, top);
    // Rounded up: 8 columns get one copy, 9 get two and 64 get eight. The count must be at least
    // 1, since the width is divided by this number.
    const int times = (count + kColumnsPerTitle - 1) / kColumnsPerTitle;
    const int width = span.width() / times;
    for (int i = 0; i < times; ++i)
        Art::legend(painter, {span.left() + i * width, top, width, kLineHeight}, text, type);
}

void paintBlock(QPainter &painter, const Ports &ports, int first, const QColor &face)
{
    Art::roundedBox(painter, over(first, ports.count, kCategoryTop), Theme::kControlRadius, face);
    repeatOver(painter, first, ports.count, kCategoryTop, ports.category, Art::kHeading);

    // Without IDs the whole block forms one span marked with kNoId. Otherwise the count must be a
    // multiple of perId, as the last span is perId columns wide even if fewer ports remain.
    const int perId = ports.perId > 0 ? ports.perId : ports.count;
    for (int port = 0; port < ports.count; port += perId) {
        painter.fillRect(over(first + port, perId, kIdTop), Theme::mix(face, Theme::kWell, 0.45));
        repeatOver(painter, first + port, perId, kIdTop, ports.perId > 0 ? ports.id(port) : kNoId,
                   Art::kCaption);
    }

    for (int port = 0; port < ports.count; ++port) {
        const QRect cell = over(first + port, 1, kPortTop);
        painter.fillRect(cell, Theme::kWell);
        Art::legend(painter, cell, ports.portName(port), Art::kNarrow);
    }
}

QImage columnHeader(const GridInfo &grid)
{
    // Neighbouring categories differ in shade.
    const QColor faces[] = {Theme::mix(Theme::kSection, Theme::kAccent, 0.3), Theme::kControl};
    return Art::picture(grid.header.size, Theme::kSection, [&](QPainter &painter) {
        int first = 0;
        int shade = 0;
        for (const ColumnBlock &block : grid.columns) {
            paintBlock(painter, block.ports, first, faces[shade++ % 2]);
            // The next block starts where this one ends: after blocks of 8 and 16 ports at columns
            // 0 and 8, a third begins at 24.
            first += block.ports.count;
        }
    });
}

QImage corner(QSize size)
{
    return Art::picture(size, Theme::kSection, [&](QPainter &painter) {
        const auto name = [&](const QString &text, int top) {
            const QRect line(kRowFrameLeft, top, kRowFrameSize.width(), kLineHeight);
            painter.fillRect(line, Theme::mix(Theme::kSection, Theme::kControl, 0.4));
            Art::legend(painter, line.adjusted(0, 0, -kPadding, 0), text, Art::kCaption.right());
        };
        name("Category", kCategoryTop);
        name("ID", kIdTop);
        name("Port", kPortTop);
    });
}

QImage rowBackground(const RowsInfo &rows)
{
    return Art::picture(rows.background.size, Theme::kSection, [&](QPainter &painter) {
        // The name editor is a pixel lower than its row.
        for (int row = 0; row < rows.count; ++row) {
            const QRect frame({kRowFrameLeft, rows.overhang + rowTop(row)}, kRowFrameSize);
            // Only the part from the name editor to the right edge gets the field colour; the
            // label's part keeps the ground.
            painter.fillRect(frame.adjusted(kRowName.left(), 0, 0, 0), Theme::kField);
        }
    });
}

QImage setupBackground(const SetupInfo &setup)
{
    return Art::picture(setup.background.size, Theme::kWindow, [&](QPainter &painter) {
        const int libraryLeft = setup.background.size.width() - kLibraryCardSize.width();
        Art::section(painter, {{libraryLeft, 0}, kLibraryCardSize});
        // With no buttons the library card stands alone, and front() below needs at least one.
        if (setup.buttons.empty())
            return;
        const int height = kLibraryCardSize.height();
        Art::section(painter, {0, 0, libraryLeft - kCardGap, height});
        // The title has the room up to the first button, so the list must begin with the leftmost
        // one.
        Art::legend(painter, {0, 0, setup.buttons.front().left, height}, setup.title);
    });
}

void addButton(Art::Pictures &pictures, const SetupButton &button)
{
    pictures.add(button.strip,
                 Art::buttonStrip(button.geometry().size(), {.text = button.caption}));
}

} // namespace

void paintWindow(Art::Pictures &pictures, const WindowInfo &window)
{
    pictures.add(kBallPicture, Art::ball(Theme::mix(Theme::kAccent, Qt::blue, 0.3), kCellSide));
    pictures.add(window.rows.corner.name, corner(window.rows.corner.size));
    pictures.add(window.rows.background.name, rowBackground(window.rows));
    for (const GridInfo &grid : window.grids)
        pictures.add(grid.header.name, columnHeader(grid));

    pictures.add(window.setup.background.name, setupBackground(window.setup));
    for (const SetupButton &button : window.setup.buttons)
        addButton(pictures, button);
    // This one comes from libraryButton and not from the list, so it is drawn even when the list
    // is empty.
    addButton(pictures, libraryButton(window.setup));

    if (window.qvk.strip) {
        pictures.add(window.qvk.strip,
                     Art::lampStrip(kQvkDisplay.size(),
                                    {{.lit = false, .text = "QVK OFF"}, {.text = "QVK ON"}},
                                    Theme::kWindow));
    }
}

} // namespace Patch
