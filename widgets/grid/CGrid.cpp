// The grid's settings and its view. CGridValues.cpp has all that reads and writes memory.

#include "widgets/grid/CGrid.h"

#include "widgets/grid/GridTexts.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {
constexpr int kDefaultCount = 16;
constexpr int kThinnestCursor = 2;
constexpr int kThickestCursor = 13;
// How long changes are gathered before one pass over the cells shows them all.
constexpr std::chrono::milliseconds kAutoUpdateDelay{10};
} // namespace

CGrid::CGrid(QWidget *parent, const char * /*name*/) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() has to fill each area itself, which it
    // leaves to drawBackdrop().
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, the cursor would follow the mouse only while a button is held.
    setMouseTracking(true);
    setHorCount(kDefaultCount);
    setVerCount(kDefaultCount);
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);

    m_autoUpdateTimer.setSingleShot(true);
    m_autoUpdateTimer.setInterval(kAutoUpdateDelay);
    connect(&m_autoUpdateTimer, &QTimer::timeout, this, &CGrid::onUpdate);
}

CGrid::~CGrid()
{
    cutConnections();
}

int CGrid::channels() const
{
    // The counts are passed as if they were a cell: x takes the columns, which verCount() gives,
    // and y the rows, from horCount(). With 4 columns, 8 rows and ChannelsAcross there are 4
    // channels and 8 fields.
    return channelOf({verCount(), horCount()});
}

int CGrid::fields() const
{
    return fieldOf({verCount(), horCount()});
}

int CGrid::channelOf(QPoint cell) const
{
    return m_orientation == ChannelsAcross ? cell.x() : cell.y();
}

int CGrid::fieldOf(QPoint cell) const
{
    // The field is the coordinate that channelOf() leaves, so swapping x and y serves both
    // orientations.
    return channelOf(cell.transposed());
}

QPoint CGrid::cellOf(int channel, int field) const
{
    return m_orientation == ChannelsAcross ? QPoint(channel, field) : QPoint(field, channel);
}

void CGrid::setOrientation(GridOrientation orientation)
{
    m_orientation = orientation;
    update();
}

void CGrid::setHorCount(int rows)
{
    setCount(m_geometry.rows, rows);
}

void CGrid::setVerCount(int columns)
{
    setCount(m_geometry.columns, columns);
}

void CGrid::setCount(GridAxis &axis, int count)
{
    axis.setCount(count);
    // Once a list of sizes has been set, a new count no longer brings back the default style.
    if (!m_customSizes) {
        m_geometry.columns.setDefaultStyle(1, 2);
        m_geometry.rows.setDefaultStyle(2, 2);
    }
    // One entry per cell, row by row; empty means that the cell has not been looked at since the
    // counts changed. This and the cursor's limits depend on the new count, so the axis is set
    // first.
    m_shown.assign(size_t(horCount()) * size_t(verCount()), std::nullopt);
    placeCursor(m_cursor);
    initGridArea();
}

void CGrid::setCellWidths(const QString &list)
{
    m_cellWidths = list;
    setSizes(m_geometry.columns, GridAxis::kCellSize, list);
}

void CGrid::setCellHeights(const QString &list)
{
    m_cellHeights = list;
    setSizes(m_geometry.rows, GridAxis::kCellSize, list);
}

void CGrid::setGridWidths(const QString &list)
{
    m_gridWidths = list;
    setSizes(m_geometry.columns, GridAxis::kLineSize, list);
}

void CGrid::setGridHeights(const QString &list)
{
    m_gridHeights = list;
    setSizes(m_geometry.rows, GridAxis::kLineSize, list);
}

void CGrid::setSizes(GridAxis &axis, const GridAxis::Measure &measure, const QString &list)
{
    m_customSizes = true;
    axis.setSizes(measure, list);
    initGridArea();
}

void CGrid::setCellWidth(int column, int width)
{
    m_geometry.columns.setSize(GridAxis::kCellSize, column, width);
    update();
}

void CGrid::setCellHeight(int row, int height)
{
    m_geometry.rows.setSize(GridAxis::kCellSize, row, height);
    update();
}

void CGrid::setGridWidth(int column, int width)
{
    m_geometry.columns.setSize(GridAxis::kLineSize, column, width);
    update();
}

void CGrid::setGridHeight(int row, int height)
{
    m_geometry.rows.setSize(GridAxis::kLineSize, row, height);
    update();
}

void CGrid::initGridArea()
{
    resize(m_geometry.size());
    // Tells a surrounding layout that sizeHint() has changed; resize() alone would not.
    updateGeometry();
    update();
}

QSize CGrid::sizeHint() const
{
    return m_geometry.size();
}

void CGrid::index2PixelRect(const QPoint &cell, QRect &out) const
{
    // One pixel more to the right and below than the cell's inside: 13 by 13 becomes 14 by 14.
    out = m_geometry.inside(cell).adjusted(0, 0, 1, 1);
}

void CGrid::setBallImg(const QPixmap &image)
{
    m_canvas.ball = image;
    // The mask is guessed from the picture's edges and makes its surroundings transparent, so that
    // the backdrop shows around the ball.
    if (!image.isNull())
        m_canvas.ball.setMask(image.createHeuristicMask());
    update();
}

void CGrid::setCursorThickness(int thickness)
{
    // A thickness outside 2 to 13 is ignored rather than bounded, and the former one stays.
    if (thickness < kThinnestCursor || thickness > kThickestCursor)
        return;
    m_canvas.cursorThickness = thickness;
    update();
}

void CGrid::setCursorLineColor(const QColor &color)
{
    m_canvas.cursorColor = color;
    update();
}

void CGrid::setGridLineColor(const QColor &color)
{
    m_canvas.lineColor = color;
    update();
}

void CGrid::setDisabledRects(const QString &text)
{
    m_disabledRects = text;
    // Each block is kept twice: in cells for isDisabled(), and in pixels for the canvas. The
    // pixels are worked out only here, so counts and sizes have to be set before.
    for (const QRect &block : GridTexts::parseCellBlocks(text, m_geometry.allCells())) {
        m_disabledCells.append(block);
        m_canvas.disabledAreas.append(m_geometry.pixelsOf(block));
    }
    update();
}

bool CGrid::isDisabled(QPoint cell) const
{
    return std::any_of(m_disabledCells.begin(), m_disabledCells.end(),
                       [cell](const QRect &block) { return block.contains(cell); });
}

void CGrid::setMaskedRects(const QString &text)
{
    // Adds to the areas already masked; clearMaskedRects() empties the list. Masked cells are
    // still read, as isDisabled() does not look at them.
    for (const QRect &block : GridTexts::parseCellBlocks(text, m_geometry.allCells()))
        m_canvas.maskedAreas.append(m_geometry.pixelsOf(block));
    update();
}

void CGrid::clearMaskedRects(bool repaint)
{
    m_canvas.maskedAreas.clear();
    // A caller about to set new areas can pass false, since setMaskedRects() repaints anyway.
    if (repaint)
        update();
}

// Calls visit(cell, hasBall). The cells of one parameter come in a run, which reads it once.
template<typename Visitor>
void CGrid::forEachCell(const QRect &cells, Visitor visit) const
{
    // Either condition alone makes the runs go down the columns; both or neither make them go
    // along the rows. For 3 columns by 5 rows that is 3 runs of 5, or 5 runs of 3.
    const bool runsDown = (m_orientation == ChannelsAcross) != m_addressing.isMultiAddress();
    const QSize runs = runsDown ? cells.size() : cells.size().transposed();
    for (int run = 0; run < runs.width(); ++run) {
        // Filled by the first cell of the run that has a target, and reused by the others. A run
        // without targets reads nothing.
        std::optional<int> value;
        for (int step = 0; step < runs.height(); ++step) {
            const QPoint cell =
                cells.topLeft() + (runsDown ? QPoint(run, step) : QPoint(step, run));
            // A disabled cell is not looked up, but is still visited, as one without a ball.
            const std::optional<GridCell> target = isDisabled(cell) ? std::nullopt : lookUp(cell);
            if (target && !value)
                value = read(target->address);
            visit(cell, target && target->isOn(*value));
        }
    }
}

void CGrid::noteShown(QPoint cell, bool on)
{
    std::optional<bool> &shown = m_shown[size_t(cell.y()) * verCount() + cell.x()];
    // True only if the cell was noted before with the opposite state, as an empty entry equals
    // neither. The state is stored at once, so the repaint asked for here finds it unchanged and
    // asks for no other.
    if (std::exchange(shown, on) == !on)
        update(m_canvas.ballRect(cell));
}

void CGrid::updateChangedCells()
{
    // Cells out of sight are left alone; paintEvent() reads them afresh when they appear.
    forEachCell(m_canvas.cellsWithBallsIn(visibleRegion().boundingRect()),
                [this](QPoint cell, bool on) { noteShown(cell, on); });
}

void CGrid::onAutoUpdate()
{
    // A running timer is not started again, or a steady stream of changes would put the update off
    // for ever.
    if (!m_autoUpdateTimer.isActive())
        m_autoUpdateTimer.start();
}

void CGrid::onUpdate()
{
    // A direct call also covers an update that is still waiting.
    m_autoUpdateTimer.stop();
    updateChangedCells();
}

void CGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &area : event->region()) {
        // A ball may reach beyond the area; without the clip it would be drawn onto pixels whose
        // backdrop is not renewed.
        painter.setClipRect(area);
        m_canvas.drawBackdrop(painter, area, m_cursorShown ? m_cursor : std::optional<QPoint>());
        forEachCell(m_canvas.cellsWithBallsIn(area), [&](QPoint cell, bool on) {
            if (on)
                painter.drawPixmap(m_canvas.ballRect(cell).topLeft(), m_canvas.ball);
            // The area may hold only a slice of a ball that has just come or gone.
            noteShown(cell, on);
        });
    }
}

void CGrid::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_cursorShown = true;
    update();
    // Who follows the cursor let it go at the last leave, so it hears of the cell again even when
    // the mouse comes back to the one it left.
    if (const std::optional<QPoint> cell = m_geometry.cellAt(event->position().toPoint())) {
        placeCursor(*cell);
        emit cursorMoved(cell->x(), cell->y());
    }
}

void CGrid::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // The cell itself is kept, so the arrow keys go on from where the mouse left.
    m_cursorShown = false;
    update();
    emit cursorOff();
}

void CGrid::placeCursor(QPoint cell)
{
    const QPoint before = m_cursor;
    // The lower bound is applied last, so a grid without columns or rows gives 0 and not -1.
    m_cursor = {qMax(0, qMin(cell.x(), verCount() - 1)), qMax(0, qMin(cell.y(), horCount() - 1))};
    // The exclusive or leaves only pixels that gain or lose the cursor; when the cell stays the
    // same, nothing is repainted.
    if (m_cursorShown)
        update(m_canvas.cursorBands(before, rect()) ^ m_canvas.cursorBands(m_cursor, rect()));
}

void CGrid::moveLineCursor(int dx, int dy)
{
    placeCursor(m_cursor + QPoint(dx, dy));
    // A copy, so that both signals name the same cell even if a receiver of the first moves the
    // cursor. They are sent at the grid's edge too, where the cell does not change.
    const QPoint cell = m_cursor;
    emit cursorMoved(cell.x(), cell.y());
    emit kbCursorMoved(cell.x(), cell.y());
}

void CGrid::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const std::optional<QPoint> cell = m_geometry.cellAt(event->pos());
    // Between cells or outside them the cursor stays where it was, and movement within one cell
    // sends no signal.
    if (!cell || cell == m_cursor)
        return;
    placeCursor(*cell);
    emit cursorMoved(cell->x(), cell->y());
}

void CGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = m_geometry.cellAt(event->pos());
}

void CGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Taking the cell out ends the press, so one press can bring about only one change.
    const std::optional<QPoint> pressed = std::exchange(m_pressed, std::nullopt);
    // A click counts only if it ends on the cell where it began. The first test is needed because
    // two empty results, from a press and a release off the cells, would compare equal.
    if (pressed && pressed == m_geometry.cellAt(event->pos()))
        connectionChange(*pressed, !isUseParamBuffer());
}

void CGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Does at the cursor what a click does at the mouse, even while the cursor is hidden.
        connectionChange(m_cursor, !isUseParamBuffer());
        break;
    case Qt::Key_Left:
        moveLineCursor(-1, 0);
        break;
    case Qt::Key_Up:
        moveLineCursor(0, -1);
        break;
    case Qt::Key_Right:
        moveLineCursor(1, 0);
        break;
    case Qt::Key_Down:
        moveLineCursor(0, 1);
        break;
    default:
        break;
    }
}
