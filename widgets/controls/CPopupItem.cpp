/*
 * Lays out an opener's labels as a grid of cells, shows it near the opener and hands one choice
 * back. The constructor splits the labels into groups and the groups into rows, and records in
 * `m_rows` where each index went; the Up and Down keys walk that record. A click and the accepting
 * keys both end in `customClose`, which passes the index to the opener and then closes the window.
 * Construction shows nothing, so `popup` has to follow it.
 */
#include "widgets/controls/CPopupItem.h"

#include "utilities/BasicHelpers.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupLabel.h"
#include "widgets/controls/PopupSupport.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

int dividedRoundingUp(int dividend, int divisor)
{
    // Seven cells in rows of three need (7 + 2) / 3 = 3 rows. The divisor must not be 0.
    return (dividend + divisor - 1) / divisor;
}

QList<int> groupSizes(const CPopup &opener, const QStringList &labels)
{
    if (!opener.grouping())
        return {int(labels.size())};

    const QList<quint16> given = opener.getGroupOverride();
    QList<int> sizes;
    // The sizes add up to the number of labels. Given sizes 2 and 3, nine labels split into 2, 3,
    // 3 and 1.
    for (auto first = labels.begin(); first != labels.end(); first += sizes.last()) {
        // The last given size holds for all groups after it; 0 groups by prefix.
        qsizetype size = given.value(std::min(sizes.size(), given.size() - 1));
        // With no sizes given the index above is -1, for which `value` returns 0, so prefixes
        // decide then too.
        if (size == 0) {
            // Only neighbours are grouped. The search starts after the first label, so a group
            // holds at least one and the loop moves on.
            const QString prefix = first->left(std::max(opener.groupMatchCnt(), 1));
            const auto inGroup = [&](const QString &label) { return label.startsWith(prefix); };
            size = std::find_if_not(first + 1, labels.end(), inGroup) - first;
        }
        sizes.append(int(std::min<qsizetype>(size, labels.end() - first)));
    }
    return sizes;
}

/// Each group starts a row, and spreads evenly over as few rows as hold it.
QList<int> rowLengths(const QList<int> &groups, int columns)
{
    QList<int> lengths;
    for (int remaining : groups) {
        // Recomputing the length for the rows still left evens them out: 7 cells in 3 columns
        // become 3, 2 and 2, not 3, 3 and 1.
        for (int rows = dividedRoundingUp(remaining, columns); rows > 0; --rows) {
            lengths.append(dividedRoundingUp(remaining, rows));
            remaining -= lengths.last();
        }
    }
    return lengths;
}

} // namespace

CPopupItem::CPopupItem(CPopup *opener, const QStringList &labels, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_opener(opener), m_selected(opener->currentSelection())
{
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setMouseTracking(true);
    setFont(opener->font());

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(QMargins() + opener->cellMargin());
    grid->setSpacing(opener->cellSpacing());

    // The count divides in `rowLengths`, so it must be at least 1.
    const int columns = std::max(opener->columnsCount(), 1);
    for (const int length : rowLengths(groupSizes(*opener, labels), columns)) {
        // Every row is padded with -1 to the same length, which `verticalNeighbour` relies on for
        // its arithmetic.
        QList<int> row(columns, -1);
        for (int column = 0; column < length; ++column) {
            const int index = int(m_cells.size());
            auto *cell = new CPopupLabel(this, index, labels[index]);
            cell->setFixedSize(opener->labelSize());
            cell->setEnabled(opener->isItemEnabled(index));
            grid->addWidget(cell, int(m_rows.size()), column);
            m_cells.append(cell);
            row[column] = index;
        }
        m_rows.append(row);
    }
}

void CPopupItem::setHoveredItem(int index)
{
    moveMark(m_hovered, index);
}

void CPopupItem::popup()
{
    adjustPositionToRect();
}

void CPopupItem::customClose(CPopupLabel *cell, bool accept)
{
    // A confirmation runs an event loop, in which this window may be closed and deleted.
    const QPointer<CPopupItem> alive(this);
    if (accept && cell && m_opener) {
        // The mark moves before the opener acts, so the grid can already show the choice while a
        // confirmation is open.
        updateSelected(cell->index());
        m_opener->chooseCell(cell->index());
    }
    if (alive)
        cancelClose();
}

void CPopupItem::cancelClose()
{
    // Requested before `close`, so that the window goes even where `close` is skipped.
    // `closeEvent` asks again, but Qt deletes only once.
    deleteLater();
    if (NS_Utilities::mainThreadRunning())
        close();
}

void CPopupItem::adjustPositionToRect()
{
    if (!m_opener)
        return;
    // The size must be final before the limits below use `width()` and `height()`.
    adjustSize();
    const QPoint corner = popupCorner(*m_opener);
    const QScreen *holder = QGuiApplication::screenAt(corner);
    // `right()` is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a grid 300
    // wide starts at 1620 at most.
    const QRect room = (holder ? holder : m_opener->screen())->availableGeometry();
    // A grid larger than the screen keeps its first cells in view.
    move(std::max(std::min(corner.x(), room.right() + 1 - width()), room.left()),
         std::max(std::min(corner.y(), room.bottom() + 1 - height()), room.top()));
    show();
}

void CPopupItem::setPopupParent(CPopup *opener)
{
    m_opener = opener;
}

CPopup *CPopupItem::getPopupParent() const
{
    return m_opener;
}

void CPopupItem::updateSelected(int index)
{
    moveMark(m_selected, index);
}

void CPopupItem::keyPressEvent(QKeyEvent *event)
{
    const int last = int(m_cells.size()) - 1;
    // With neither mark set the index is -1, from which Left leads to the last cell and Right to
    // the first.
    int index = m_hovered >= 0 ? m_hovered : m_selected;
    bool accept = false;
    switch (event->key()) {
    case Qt::Key_Left:
        index = index > 0 ? index - 1 : last;
        break;
    case Qt::Key_Right:
        index = index < last ? index + 1 : 0;
        break;
    case Qt::Key_Up:
        index = verticalNeighbour(index, -1);
        break;
    case Qt::Key_Down:
        index = verticalNeighbour(index, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept = true;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }

    if (CPopupLabel *cell = m_cells.value(index)) {
        setHoveredItem(index);
        // The arrows stop on disabled cells too. This call bypasses the button's own click
        // handling, so it has to test for them itself.
        if (accept && cell->isEnabled())
            cell->customPressed();
    }
}

void CPopupItem::mousePressEvent(QMouseEvent *event)
{
    // Replayed to the opener, the press that closes the grid would open it again.
    const QPoint position = event->globalPosition().toPoint();
    setAttribute(Qt::WA_NoMouseReplay,
                 m_opener && m_opener->rect().contains(m_opener->mapFromGlobal(position)));
    // The base class closes a popup on a press outside it, so the attribute has to be set before.
    QFrame::mousePressEvent(event);
}

void CPopupItem::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A second close event passes without sending the opener another release.
    if (std::exchange(m_closed, true))
        return;
    deleteLater();
    if (m_opener)
        sendLeftRelease(*m_opener);
}

void CPopupItem::moveMark(int &mark, int index)
{
    // The list is evaluated from left to right, so it holds the old index and then the new one,
    // and `mark` has changed before either cell repaints. For -1 there is no cell.
    for (const int changed : {std::exchange(mark, index), index}) {
        if (CPopupLabel *cell = m_cells.value(changed))
            cell->update();
    }
}

/// Walks the grid column by column, so that one column's end leads on to the next one's start.
int CPopupItem::verticalNeighbour(int index, int direction) const
{
    const auto row = std::ranges::find_if(m_rows, [=](const auto &r) { return r.contains(index); });
    // Padding is -1 as well, so a search for -1 can find a row; it is therefore tested on its own.
    if (index < 0 || row == m_rows.end())
        return 0;

    const qsizetype rows = m_rows.size();
    const qsizetype places = rows * row->size();
    // Places count down each column. With rows of 3, 2 and 2 in three columns, index 5 has place
    // 2, and Down leads to place 3, which is index 1.
    qsizetype place = row->indexOf(index) * rows + (row - m_rows.begin());
    for (qsizetype skipped = 0; skipped <= rows; ++skipped) {
        // Adding `places` keeps Up from place 0 from going negative.
        place = (place + direction + places) % places;
        if (const int found = m_rows[place % rows][place / rows]; found >= 0)
            return found;
    }
    return -1;
}
