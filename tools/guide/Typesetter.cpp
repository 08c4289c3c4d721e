/*
 * Lays out a Markdown text as a styled document and paints it page by page into a PDF. The
 * constructor does all the styling: it walks the blocks once, notes the chapter headings, and
 * sends each block either to styleText() or to placePictures(), then styles the tables and sets
 * the page size. write() only reads the result. It shifts the document so that one slice of body
 * height falls on each page, and adds the contents to the cover and a footer to the other pages.
 */
#include "tools/guide/Typesetter.h"

#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextTable>

#include <algorithm>

namespace {

using Theme::Face;

// All measures are in pixels of this resolution.
constexpr int kDotsPerInch = 96;
// A4 at 96 dots per inch: 210 mm / 25.4 * 96 is about 794, and 297 mm gives about 1123.
constexpr QRect kPage{0, 0, 794, 1123};
// The side margins are equal, as 72 + 650 + 72 = 794. The body ends at 1043, which keeps it clear
// of the footer at 1062.
constexpr QRect kBody{72, 68, 650, 975};
constexpr QRect kFooter{kBody.x(), 1062, kBody.width(), 30};
// Eight rows of contents, each 34 high, end at 1112, just inside the page, so two columns hold up
// to 16 chapters.
constexpr int kContentsTop = 840;
constexpr int kPictureGap = 10;
/// A lone picture is shown at this scale, unless it is too wide for that.
constexpr double kPictureScale = 0.62;

constexpr QColor kInk = Theme::kWell;
constexpr QColor kPaleInk{104, 108, 124};
constexpr QColor kRule{214, 217, 226};
constexpr QColor kStripe{242, 244, 248};
/// The editor's accent, dark enough for paper.
constexpr QColor kAccentInk{20, 104, 186};

struct Style
{
    Face face;
    int pixels;
    QColor colour;
    int above = 0;
    int below = 0;
    int linePercent = 100;
};

constexpr Style kText{Face::Regular, 13, kInk, 0, 8, 110};
constexpr Style kCell{Face::Regular, 13, kInk};
constexpr Style kCoverText{Face::Regular, 20, Theme::kAccent, 0, 70};
/// By level, from 1.
constexpr Style kHeadings[] = {{Face::Bold, 50, Theme::kTitle, 0, 6},
                               {Face::Bold, 28, kInk, 0, 12},
                               {Face::Bold, 15, kAccentInk, 16, 4}};

QFont printFont(Face face, int pixels)
{
    QFont font = Theme::font(face, pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The runs of a block. Changing a format splits and joins them, so they are collected first.
QList<QTextLayout::FormatRange> runsOf(const QTextBlock &block)
{
    QList<QTextLayout::FormatRange> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    return runs;
}

// The cursor is a copy, so the caller's own position and selection stay as they are. The format
// replaces that of the run and is not merged into it.
void setFormat(QTextCursor cursor, const QTextLayout::FormatRange &run,
               const QTextCharFormat &format)
{
    cursor.setPosition(run.start);
    cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

void styleTable(QTextTable &table)
{
    // A new format replaces the imported one whole, so the column count has to be carried over.
    // The two widths below are meant for a table of two columns.
    QTextTableFormat format;
    format.setColumns(table.columns());
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setTopMargin(4);
    format.setBottomMargin(10);
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 26),
                                      QTextLength(QTextLength::PercentageLength, 74)});
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        QTextTableCellFormat cell;
        cell.setPadding(5);
        cell.setLeftPadding(10);
        // Row 0 is the header and gets the darker shade, rows 2, 4 and so on get the stripe, and
        // odd rows stay plain.
        if (row % 2 == 0)
            cell.setBackground(row == 0 ? kRule : kStripe);
        for (int column = 0; column < table.columns(); ++column)
            table.cellAt(row, column).setFormat(cell);
    }
}

} // namespace

Typesetter::Typesetter(const QString &markdown, const PictureSource &pictures)
{
    m_document.setDefaultFont(printFont(kText.face, kText.pixels));
    m_document.setUseDesignMetrics(true);
    m_document.setIndentWidth(20);
    m_document.setMarkdown(markdown);
    m_document.setDocumentMargin(0);

    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        // The chapter is noted before the cover test below, so the cover ends with the block
        // before the first such heading.
        if (block.blockFormat().headingLevel() == 2)
            m_chapters.append(block);
        if (block.text().contains(QChar::ObjectReplacementCharacter))
            placePictures(block, pictures);
        else
            styleText(block, m_chapters.isEmpty());
    }
    for (QTextFrame *frame : m_document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            styleTable(*table);
    }
    // From here on, page n covers the document from n * 975 to (n + 1) * 975. write() and
    // paintContents() both count on this.
    m_document.setPageSize(kBody.size());
}

void Typesetter::styleText(const QTextBlock &block, bool onCover)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    // Level 0 is ordinary text. Headings deeper than the table of styles, such as level 5, take
    // the style of level 3.
    const int level = std::min<int>(format.headingLevel(), std::size(kHeadings));
    // The order matters: a heading keeps its own style on the cover and in a table, and the
    // cover's style goes before that of a cell.
    const Style &style = level > 0               ? kHeadings[level - 1]
                         : onCover               ? kCoverText
                         : cursor.currentTable() ? kCell
                                                 : kText;
    format.setTopMargin(style.above);
    format.setBottomMargin(block.textList() ? style.below / 2 : style.below);
    format.setLineHeight(style.linePercent, QTextBlockFormat::ProportionalHeight);
    if (level == 2) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // The last page's closing margin would be carried over to this one.
        QTextBlockFormat flush;
        flush.setBottomMargin(0);
        // The constructor's loop has already styled the previous block, so nothing sets its margin
        // again.
        QTextCursor(block.previous()).mergeBlockFormat(flush);
    }
    cursor.setBlockFormat(format);

    for (const QTextLayout::FormatRange &run : runsOf(block)) {
        const bool typed = run.format.fontFixedPitch();
        // Heading text may come in with a bold weight of its own, so weight counts only outside
        // headings, which keep the face of their style.
        const bool strong = level == 0 && run.format.fontWeight() > QFont::Normal;
        // Starting from an empty format drops whatever else the run had, such as italics or a link
        // target.
        QTextCharFormat letters;
        letters.setFont(printFont(strong  ? Face::Bold
                                  : typed ? Face::Medium
                                          : style.face,
                                  style.pixels));
        if (typed) {
            // Keeps the two hyphens of an option apart.
            letters.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            letters.setFontLetterSpacing(0.8);
        }
        letters.setForeground(typed ? kAccentInk : style.colour);
        setFormat(cursor, run, letters);
    }
}

void Typesetter::placePictures(const QTextBlock &block, const PictureSource &pictures)
{
    QList<QTextLayout::FormatRange> runs = runsOf(block);
    // Only the images are kept. The spaces between them stay in the text and form the gaps.
    runs.removeIf([](const auto &run) { return !run.format.isImageFormat(); });

    QList<QImage> images;
    int width = 0;
    for (const QTextLayout::FormatRange &run : std::as_const(runs)) {
        images.append(pictures(run.format.toImageFormat().name()));
        width += images.last().width();
    }
    // One scale serves the whole row, so the pictures keep their relative sizes. Two pictures 1360
    // wide have 640 of room for 2720, a scale of about 0.24. A single one 500 wide would fit at
    // 1.3 and is held to 0.62.
    const double room = kBody.width() - kPictureGap * (images.size() - 1);
    const double scale = std::min(room / width, kPictureScale);

    QTextCursor cursor(block);
    QTextCharFormat gap;
    gap.setFontWordSpacing(kPictureGap / 2);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // This also touches the images, but they get new formats below. The collected positions stay
    // valid, because formatting changes no text.
    cursor.mergeCharFormat(gap);
    for (qsizetype n = 0; n < runs.size(); ++n) {
        QTextImageFormat image;
        // The position in the document makes the name unique across all paragraphs.
        image.setName(QString("picture%1").arg(runs[n].start));
        // Only the displayed size shrinks, while the resource keeps every pixel of the picture.
        // Rounding down keeps the row within its room.
        image.setWidth(int(images[n].width() * scale));
        image.setHeight(int(images[n].height() * scale));
        m_document.addResource(QTextDocument::ImageResource, image.name(), images[n]);
        setFormat(cursor, runs[n], image);
    }

    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setTopMargin(10);
    format.setBottomMargin(20);
    cursor.setBlockFormat(format);
}

void Typesetter::write(QIODevice *device) const
{
    QPdfWriter writer(device);
    writer.setTitle(m_document.firstBlock().text());
    // With the same resolution as the layout and no margins, one painter unit is one layout pixel,
    // counted from the corner of the sheet.
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins({});

    QPainter painter(&writer);
    // Without this the PDF engine may store the pictures as JPEG, which blurs small text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (int page = 0; page < m_document.pageCount(); ++page) {
        if (page == 0) {
            painter.fillRect(kPage, Theme::kOutline);
            paintContents(painter);
        } else {
            // The writer begins with its first page open, so only the later ones are asked for.
            writer.newPage();
            paintFooter(painter, page);
        }

        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRect(QPoint(0, page * kBody.height()), kBody.size());
        context.palette.setColor(QPalette::Text, kInk);
        painter.save();
        // Moves this page's slice to the body's corner. For page 2 the slice starts at 1950, so
        // the shift is 68 - 1950 = -1882 and its first line lands at 68.
        painter.translate(kBody.topLeft() - context.clip.topLeft());
        painter.setClipRect(context.clip);
        m_document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

void Typesetter::paintContents(QPainter &painter) const
{
    constexpr int kLineHeight = 34;
    constexpr int kColumnGap = 40;
    constexpr int kColumnWidth = (kBody.width() - kColumnGap) / 2;
    // Rounded up, so the left column takes the odd chapter: 7 chapters give 4 rows, with 0 to 3 on
    // the left and 4 to 6 on the right. Without chapters this is 0, but then the loop that divides
    // by it does not run.
    const int rows = int(m_chapters.size() + 1) / 2;

    painter.setFont(printFont(Face::Regular, 15));
    for (int n = 0; n < m_chapters.size(); ++n) {
        const QRect line(kBody.x() + n / rows * (kColumnWidth + kColumnGap),
                         kContentsTop + n % rows * kLineHeight, kColumnWidth, kLineHeight);
        const QRectF heading = m_document.documentLayout()->blockBoundingRect(m_chapters[n]);
        // Pages count from 0 here and from 1 in print, as in the footer. A heading centred at 2000
        // is on page 2000 / 975 = 2, printed as 3.
        const int page = int(heading.center().y()) / kBody.height();
        painter.setPen(Theme::kTitle);
        painter.drawText(line, Qt::AlignVCenter, m_chapters[n].text());
        painter.setPen(Theme::kAccent);
        painter.drawText(line, Qt::AlignVCenter | Qt::AlignRight, QString::number(page + 1));
        painter.fillRect(line.x(), line.bottom(), line.width(), 1, Theme::kDivider);
    }
}

void Typesetter::paintFooter(QPainter &painter, int page) const
{
    painter.fillRect(kFooter.x(), kFooter.y(), kFooter.width(), 1, kRule);
    painter.setFont(printFont(Face::Regular, 11));
    painter.setPen(kPaleInk);
    painter.drawText(kFooter, Qt::AlignVCenter,
                     m_document.firstBlock().text() + u' '
                         + QCoreApplication::applicationVersion());
    painter.drawText(kFooter, Qt::AlignVCenter | Qt::AlignRight, QString::number(page + 1));
}
