/*
 * Fills one row of the page from a Section: row head, scrolling grid, clear buttons and perhaps a
 * filler. createContent() sets header, grid, edge and foot at the places the layout computes, and
 * wrapInScrollView() makes them scroll. Clear clicks leave as a signal with the row, while cursor
 * moves in the grid come back to scroll the view.
 */
#include "addons/common/assign/CAssignSection.h"

#include "addons/common/CPanel.h"
#include "addons/common/FormHelpers.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/grid/CGrid.h"

#include <QBoxLayout>
#include <QScrollArea>

using namespace Assign;

namespace {

CPanel *addPiece(QWidget *parent, const Piece &piece, const QRect &geometry)
{
    auto *panel = new CPanel(parent, piece.name, geometry, piece.picture);
    // Geometry alone would not hold in a layout, which may resize its widgets, and the row head
    // stands in one.
    panel->setFixedSize(geometry.size());
    return panel;
}

} // namespace

CAssignSection::CAssignSection(QWidget *page, QBoxLayout *row, const Section &section,
                               const QString &ball)
    : QObject(page), m_layout(section),
      m_rowHead(addPiece(page, section.rowHead, {{}, section.rowHeadSize()}))
{
    // createContent() also sets m_grid, so it must run before the connect below.
    m_scrollView = wrapInScrollView(page, createContent(ball));
    connect(m_grid, &CGrid::kbCursorMoved, this, &CAssignSection::kbCursorMoved);

    row->setObjectName(section.row);
    row->setSpacing(0);
    row->addWidget(m_rowHead);
    // The stretch gives the view the spare width, up to the maximum set in wrapInScrollView().
    row->addWidget(m_scrollView, 1);
    row->addWidget(createClearBlock(page));
    if (section.filler)
        row->addWidget(new CPanel(page, section.filler));
}

QWidget *CAssignSection::createContent(const QString &ball)
{
    // It has no parent yet: setWidget() in wrapInScrollView() hands it to the view.
    auto *content = new CPanel(nullptr, m_layout.content);
    content->setFixedSize(m_layout.contentSize);
    addHeader(content);

    m_grid = new CGrid(content);
    m_grid->setObjectName(m_layout.grid);
    // Groups are the grid's rows and channels its columns: setHorCount() takes the number of rows,
    // setVerCount() that of columns.
    m_grid->setHorCount(m_layout.groups);
    m_grid->setVerCount(m_layout.columns());
    m_grid->setGroupIndexStart(m_layout.firstGroup);
    m_grid->setGeometry(m_layout.gridRect());
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setBallImg(ImageSource::pixmap(ball));
    m_grid->setNamedAddress(m_layout.address);
    m_grid->setAutoUpdates(true);

    addPiece(content, m_layout.edge, m_layout.edgeRect());
    m_foot = addPiece(content, m_layout.foot, m_layout.footRect());
    return content;
}

void CAssignSection::addHeader(QWidget *content) const
{
    if (m_layout.channels == Channels::Outputs) {
        addPiece(content, m_layout.header, m_layout.headerRect());
        return;
    }
    // The pair mode decides how the inputs are numbered.
    auto *header = new StateDisplayWidget(content);
    header->setObjectName(m_layout.header.name);
    header->setGeometry(m_layout.headerRect());
    header->setCombinedImage(ImageSource::pixmap(m_layout.header.picture));
    // The picture holds one header for each pair mode, stacked by paintSection().
    header->setnSubImages(kPairModes);
    header->setNamedAddress("00kSetupPairMode/kPairMode");
}

QScrollArea *CAssignSection::wrapInScrollView(QWidget *page, QWidget *content) const
{
    auto *view = new QScrollArea(page);
    view->setObjectName(m_layout.channels == Channels::Inputs ? "inputScrollView"
                                                              : "outputScrollView");
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setFixedHeight(m_layout.height);
    // The content has its fixed size by now. A wider view would show empty space beside the grid.
    view->setMaximumWidth(content->width());
    view->setWidget(content);
    return view;
}

QWidget *CAssignSection::createClearBlock(QWidget *page)
{
    auto *block = new CPanel(page, m_layout.clearBlock);
    block->setFixedSize(kClearWidth, m_layout.height);
    QWidget *group = addPiece(block, m_layout.clearGroup, m_layout.clearGroupRect());
    for (int row = 0; row < m_layout.groups; ++row) {
        // Names count from 1 but the signal from 0: the button ending in 1 emits clearClicked(0).
        COnOffButton *button =
            addButton(group, {.name = m_layout.clearButtons + QString::number(row + 1),
                              .geometry = {QPoint(1, 2 + row * kRowPitch), kClearButtonSize},
                              .strip = kClearStrip});
        button->setCheckable(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setUndoEnable(false);
        connect(button, &COnOffButton::clicked, this, [this, row] { emit clearClicked(row); });
    }
    return block;
}

void CAssignSection::kbCursorMoved(int column, int row)
{
    QRect cell;
    // The grid starts at x = 0 of the content, so its x positions serve the view unchanged.
    // Margins of two cells keep the cursor's neighbours in sight.
    m_grid->index2PixelRect({column, row}, cell);
    m_scrollView->ensureVisible(cell.center().x(), cell.center().y(), 2 * cell.width(),
                                2 * cell.height());
}
