/*
 * Keeps the cell and line sizes along one direction of the grid and converts between cell indexes
 * and pixels. Changes to the sizes end in updateStarts(), whose running sums answer the position
 * queries.
 */
#include "widgets/grid/GridAxis.h"

#include "widgets/grid/GridTexts.h"

#include <QList>

#include <algorithm>

void GridAxis::setCount(int count)
{
    m_cells.resize(std::max(count, 0));
    updateStarts();
}

void GridAxis::setDefaultStyle(int evenLine, int oddLine)
{
    for (int i = 0; i < count(); ++i)
        m_cells[i] = {.gridSize = i % 2 == 0 ? evenLine : oddLine};
    updateStarts();
}

void GridAxis::setSizes(const Measure &measure, const QString &list)
{
    const QList<int> sizes = GridTexts::parseSizes(list);
    for (int i = 0; i < count(); ++i) {
        const int size = sizes.value(i);
        // A missing list item reads as 0, and a size out of range falls back to the default of
        // CCellProp.
        const bool usable = size >= measure.minimum && size <= measure.maximum;
        m_cells[i].*measure.member = usable ? size : CCellProp{}.*measure.member;
    }
    updateStarts();
}

void GridAxis::setSize(const Measure &measure, int index, int size)
{
    if (!contains(index))
        return;
    m_cells[index].*measure.member = std::max(size, 0);
    updateStarts();
}

int GridAxis::start(int index) const
{
    return m_starts[std::clamp(index, 0, count())];
}

int GridAxis::end(int index) const
{
    return start(index) + (contains(index) ? m_cells[index].cellSize : 0);
}

int GridAxis::indexAt(int pixel) const
{
    // A line's pixels count towards the next cell: with cells of 10 and lines of 2, pixel 11 gives
    // index 1. Pixels before the axis give 0, those past its end count().
    const auto next = std::upper_bound(m_starts.begin() + 1, m_starts.end(), pixel);
    const int index = int(next - m_starts.begin()) - 1;
    return contains(index) && pixel >= end(index) ? index + 1 : index;
}

void GridAxis::updateStarts()
{
    // The extra entry holds the total length, which start(count()) returns.
    m_starts.resize(m_cells.size() + 1);
    for (int i = 0; i < count(); ++i)
        m_starts[i + 1] = m_starts[i] + m_cells[i].cellSize + m_cells[i].gridSize;
}
