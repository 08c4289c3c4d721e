/*
 * Shows a level as one cell of a picture that holds a grid of them: the category selects along one
 * axis, the level's index along the other. A reading becomes an index by way of a table of bounds,
 * either the meter's own or the console's, and only a changed index repaints. Setters that alter
 * the grid go through adjustParams(), which fits the widget to one cell.
 */
#include "widgets/meters/CPixmapMeter.h"

#include "utilities/ImageHelpers.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/meters/MeterScales.h"

#include <QStringList>

#include <algorithm>
#include <utility>

CPixmapMeter::CPixmapMeter(QWidget *parent, const char *) : CStreamMeter(parent) {}

CPixmapMeter::~CPixmapMeter()
{
    // Stops the stream while this class's members still exist; they are gone by the time the base
    // destructor runs.
    stopStream();
}

void CPixmapMeter::connectMemAPI()
{
    setupMeterTable();
    CStreamMeter::connectMemAPI();
}

int CPixmapMeter::meterLevelIndex(quint16 level) const
{
    // The model's table ends with the model.
    const bool own = m_consoleTable.empty() || !memAPI;
    const std::span<const quint16> table = own ? std::span(m_bounds) : m_consoleTable;
    // Leaves the last sub-image without a bound, so the index stays inside the picture: with 4
    // sub-images at most 3 bounds are searched, giving 0 to 3.
    const auto searched = std::min<std::size_t>(table.size(), nSubImages() - 1);
    return MeterLevel::entriesAtOrBelow(table.first(searched), level);
}

void CPixmapMeter::showReading()
{
    const std::optional<Reading> now = reading();
    const int index = now ? meterLevelIndex(now->level) : 0;
    if (std::exchange(m_index, index) != index)
        update();
}

void CPixmapMeter::setCurrentImage(int category)
{
    // The exchange comes last, so a category out of range leaves the present one in place.
    if (category >= 0 && category < m_categories && std::exchange(m_category, category) != category)
        update();
}

void CPixmapMeter::setBoundList(const QString &list)
{
    if (std::exchange(m_boundList, list) != list)
        setupBoundTable();
}

void CPixmapMeter::setupBoundTable()
{
    const QStringList parts = m_boundList.split(u';', Qt::SkipEmptyParts);
    // The bounds are hexadecimal: "10;ff" gives 16 and 255. Entries beyond the number of
    // sub-images are ignored.
    for (qsizetype i = 0; i < std::min(parts.size(), m_bounds.size()); ++i)
        m_bounds[i] = parts[i].toUShort(nullptr, 16);
    // The same reading may belong to another cell under the new bounds.
    showReading();
}

void CPixmapMeter::setnSubImages(int count)
{
    count = std::max(count, 1);
    if (count == nSubImages())
        return;
    m_bounds.fill(MeterLevel::kEndMarker, count);
    // Lays the listed bounds over the end markers and works out the index again, which keeps it
    // below the new count before anything is painted.
    setupBoundTable();
    adjustParams();
}

void CPixmapMeter::setnImageCategories(int count)
{
    count = std::max(count, 1);
    if (std::exchange(m_categories, count) == count)
        return;
    // Keeps the category inside the smaller grid: category 5 becomes 2 when the count drops to 3.
    m_category = std::min(m_category, count - 1);
    adjustParams();
}

void CPixmapMeter::setSubDirection(SubDirection direction)
{
    if (std::exchange(m_direction, direction) != direction)
        adjustParams();
}

void CPixmapMeter::setCombinedImage(const QPixmap &image)
{
    m_image = image;
    update();
}

QSize CPixmapMeter::grid() const
{
    // With 3 categories and 8 sub-images the grid is 3 across and 8 down, or 8 across and 3 down
    // for RowImages.
    const QSize columnsAndRows(m_categories, nSubImages());
    return m_direction == RowImages ? columnsAndRows.transposed() : columnsAndRows;
}

void CPixmapMeter::adjustParams()
{
    if (m_image.isNull())
        return;
    setFixedSize(stripCellSize(m_image, grid()));
    update();
}

void CPixmapMeter::repaintScreenPrimitive(QPainter &painter)
{
    // Has to be transposed just as grid() is: category 2 with index 5 is cell (2, 5), or (5, 2)
    // for RowImages.
    const QPoint cell(m_category, m_index);
    NS_Utilities::drawPartialPixmap(painter, m_direction == RowImages ? cell.transposed() : cell,
                                    m_image, grid());
}
