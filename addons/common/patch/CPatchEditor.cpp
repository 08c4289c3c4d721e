#include "addons/common/patch/CPatchEditor.h"

#include "addons/common/CPanel.h"
#include "addons/common/patch/PatchRowHeader.h"
#include "utilities/ImageSource.h"
#include "widgets/grid/CGrid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace Patch {
namespace {

/// The rows take the window's role for their labels; no widget of the header draws this one.
constexpr QPalette::ColorRole kRowHeaderGround = QPalette::AlternateBase;

void applyGapPattern(CGrid &grid, QLatin1StringView pattern)
{
    QString list;
    for (int row = 0; row < grid.horCount(); ++row)
        list.append(pattern.at(row % pattern.size())).append(u',');
    grid.setGridHeights(list);
}

/// Ends a header's clip where the grid ends: before `bar`, while that is needed.
QLayout *endingBefore(QWidget *clip, const QScrollBar *bar)
{
    const int extent = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto *spacer = new QWidget(clip->parentWidget());
    spacer->setFixedSize(extent, extent);
    spacer->hide();
    QObject::connect(bar, &QScrollBar::rangeChanged, spacer,
                     [spacer](int minimum, int maximum) { spacer->setVisible(maximum > minimum); });

    auto *layout = new QBoxLayout(bar->orientation() == Qt::Vertical ? QBoxLayout::LeftToRight
                                                                     : QBoxLayout::TopToBottom);
    layout->addWidget(clip);
    layout->addWidget(spacer);
    return layout;
}

} // namespace

CPatchEditor::CPatchEditor(QWidget *parent, const GridInfo &info, int rows,
                           PatchRowHeader *rowHeader)
    : QWidget(parent), m_info(info), m_scrollArea(new QScrollArea(this)),
      m_grid(new CGrid(m_scrollArea->viewport()))
{
    createGrid(rows);
    // A frame would shift the grid against its headers.
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidget(m_grid);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(createColumnHeader(), 0, 1);
    layout->addWidget(m_scrollArea, 1, 1);
    if (rowHeader) {
        const Picture &picture = rowHeader->rows().corner;
        auto *corner = new CPanel(this, "corner", {}, picture.name);
        corner->setFixedSize(picture.size);
        layout->addWidget(corner, 0, 0);
        layout->addLayout(createRowHeader(*rowHeader), 1, 0);
    }

    // Beyond the grid the area would show an empty well, with bars far from the cells they move.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int rowHeaderWidth = rowHeader ? rowHeader->rows().background.size.width() : 0;
    setMaximumSize(m_grid->size() + QSize(rowHeaderWidth + bar, m_info.header.size.height() + bar));
}

QScrollBar *CPatchEditor::verticalScrollBar() const
{
    return m_scrollArea->verticalScrollBar();
}

void CPatchEditor::createGrid(int rows)
{
    m_grid->setObjectName(m_info.name);
    m_grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setHorCount(rows);
    m_grid->setVerCount(columnCount(m_info.columns));
    applyGapPattern(*m_grid, QLatin1StringView(kRowGaps));
    m_grid->setOrientation(CGrid::ChannelsDown);
    m_grid->setValueAsBitMask(false);
    m_grid->setBallImg(ImageSource::pixmap(kBallPicture));
    m_grid->setMaskedRects(m_info.fixedMasks);
    m_grid->setNamedAddress(m_info.address);
    // The grid watches appended addresses in any case.
    m_grid->setAutoUpdates(!m_info.hasDestinations());
    for (const FieldRemap &remap : m_info.remaps)
        m_grid->setRemapParams(remap.firstField, remap.firstValue, remap.count, false);
    connect(m_grid, &CGrid::kbCursorMoved, this, &CPatchEditor::kbCursorMoved);
}

QLayout *CPatchEditor::createColumnHeader()
{
    // The clips have no layout, so that the size of a header does not become the window's.
    auto *clip = new QWidget(this);
    clip->setFixedHeight(m_info.header.size.height());
    auto *header = new CPanel(clip, "columnHeader", {{}, m_info.header.size}, m_info.header.name);
    connect(m_scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, header,
            [header](int x) { header->move(-x, 0); });
    return endingBefore(clip, verticalScrollBar());
}

QLayout *CPatchEditor::createRowHeader(PatchRowHeader &builder)
{
    const Picture &background = builder.rows().background;
    auto *clip = new QWidget(this);
    clip->setFixedWidth(background.size.width());
    // For the header to inherit: given later, it would have to be handed down to every row.
    QPalette palette = clip->palette();
    palette.setBrush(kRowHeaderGround, ImageSource::pixmap(background.name));
    builder.addRowColours(palette);
    clip->setPalette(palette);

    QWidget *header = builder.createGroup(clip);
    header->setObjectName("rowHeader");
    header->setFixedSize(background.size);
    header->setBackgroundRole(kRowHeaderGround);
    header->setAutoFillBackground(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, header,
            [header, top = header->y()](int y) { header->move(0, top - y); });
    return endingBefore(clip, m_scrollArea->horizontalScrollBar());
}

void CPatchEditor::kbCursorMoved(int column, int row)
{
    QRect cell;
    m_grid->index2PixelRect({column, row}, cell);
    // Two more cells stay in view beyond the cursor.
    m_scrollArea->ensureVisible(cell.center().x(), cell.center().y(), 2 * cell.width(),
                                2 * cell.height());
}

void CPatchEditor::maskUnusedProcessors(int activeEffects)
{
    m_grid->clearMaskedRects(false);
    m_grid->setMaskedRects(m_info.fixedMasks);

    const int rows = m_info.effectRows > 0 ? m_info.effectRows : m_grid->horCount();
    int end = 0;
    for (const ColumnBlock &block : m_info.columns) {
        end += block.ports.count;
        int unused = 0;
        if (block.ports.kind == Ports::Effects)
            unused = (kEffectUnits - activeEffects) * kStereoPorts;
        else if (block.ports.kind == Ports::GraphicEqs)
            unused = activeEffects;
        if (unused > 0)
            m_grid->setMaskedRects(
                QString::asprintf("(%d, 0, %d, %d)", end - unused, unused, rows));
    }
}

} // namespace Patch
