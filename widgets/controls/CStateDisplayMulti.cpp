/*
 * Builds the lamp column ahead of painting: reCalc() starts from the dark picture, copies the
 * matching strip of the lit picture over it for each lamp whose bit is set, and leaves the result
 * in m_column, which paintEvent() merely draws. The picture and layout setters and process() lead
 * there, and it does nothing until there is a memAPI, a lamp count and two pictures of one size.
 * Settings live in m_data, which may be shared, while m_column and m_observedKeys belong to the
 * single widget.
 */
#include "widgets/controls/CStateDisplayMulti.h"

#include "memapi/IMemAPI.h"
#include "widgets/controls/TCacheServer.h"
#include "widgets/controls/TCachedData.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The full column's first lamp for each source: the own parameter, then the extra sections.
constexpr int kFirstLampOfSource[] = {0, 8, 16, 17, 18};
constexpr int kFullColumn = 18;
// Any other column leaves out this many lamps at the top.
constexpr int kLampsLeftOut = 6;
constexpr int kValueBits = 32;

} // namespace

struct CStateDisplayMulti::CStateDisplayMulti_PD : TCachedData
{
    QString itemGroups;
    QString itemStarts;
    QHash<int, int> itemPositions;
    int itemCount = 0;
    int itemHeight = 0;
    QPixmap litColumn;
    QPixmap darkColumn;
    QString xtraInfo;
    // Parsed from xtraInfo on demand; empty sections stand for "not parsed yet".
    TParsedAddress extra;
};

CStateDisplayMulti::CStateDisplayMulti(QWidget *parent, const char *name)
    : QWidget(parent), m_data(std::make_shared<CStateDisplayMulti_PD>())
{
    setObjectName(name);
    m_data->cacheKey = objectName();
}

CStateDisplayMulti::~CStateDisplayMulti()
{
    // Done here because virtual calls still reach this class's overrides; from a base destructor
    // they no longer would.
    cutConnections();
}

QPixmap CStateDisplayMulti::getImgOnList() const
{
    return m_data->litColumn;
}

void CStateDisplayMulti::setImgOnList(const QPixmap &column)
{
    m_data->litColumn = column;
    // reCalc() returns early while the other picture is missing, so the size is set here as well.
    setFixedSize(column.size());
    reCalc();
}

QPixmap CStateDisplayMulti::getImgOffList() const
{
    return m_data->darkColumn;
}

void CStateDisplayMulti::setImgOffList(const QPixmap &column)
{
    m_data->darkColumn = column;
    setFixedSize(column.size());
    reCalc();
}

int CStateDisplayMulti::getTtlNumber() const
{
    return m_data->itemCount;
}

void CStateDisplayMulti::setTtlNumber(int count)
{
    m_data->itemCount = count;
    sortGroups();
}

QString CStateDisplayMulti::getItemGroups() const
{
    return m_data->itemGroups;
}

void CStateDisplayMulti::setItemGroups(const QString &items)
{
    m_data->itemGroups = items;
    sortGroups();
}

QString CStateDisplayMulti::getItemStarts() const
{
    return m_data->itemStarts;
}

void CStateDisplayMulti::setItemStarts(const QString &positions)
{
    m_data->itemStarts = positions;
    sortGroups();
}

int CStateDisplayMulti::getImageHeight() const
{
    return m_data->itemHeight;
}

void CStateDisplayMulti::setImageHeight(int height)
{
    if (std::exchange(m_data->itemHeight, height) != height)
        sortGroups();
}

QString CStateDisplayMulti::xtraInfo() const
{
    return m_data->xtraInfo;
}

void CStateDisplayMulti::setXtraInfo(const QString &address)
{
    // Dropping the parsed sections makes the next parseXtraInfo() read the new address.
    if (std::exchange(m_data->xtraInfo, address) != address)
        m_data->extra = {};
}

void CStateDisplayMulti::sortGroups()
{
    const QStringList items = m_data->itemGroups.split(u';', Qt::SkipEmptyParts);
    const QStringList starts = m_data->itemStarts.split(u';', Qt::SkipEmptyParts);
    m_data->itemPositions.clear();
    // Lists of unequal length give no positions at all, and the lamps then run on evenly from the
    // top.
    if (items.size() == starts.size()) {
        for (qsizetype k = 0; k < items.size(); ++k)
            m_data->itemPositions[items[k].toInt()] = starts[k].toInt();
    }
    reCalc();
}

void CStateDisplayMulti::parseXtraInfo()
{
    if (m_data->extra.sections.empty())
        memAPI->MAPI_parseNamedAddress(&m_data->extra, &m_data->xtraInfo);
}

// Lamp 9 of a full column falls between the first lamps 8 and 16, so it is bit 1 of the first
// extra section. In any other column item 2 becomes lamp 8, bit 0 of that section. A lamp whose
// section is absent stays dark, as does one past bit 31, which could not be shifted to.
bool CStateDisplayMulti::isLit(int item) const
{
    const int lamp = item + (m_data->itemCount == kFullColumn ? 0 : kLampsLeftOut);
    const int *first = std::ranges::upper_bound(kFirstLampOfSource, lamp) - 1;
    const auto source = size_t(first - std::begin(kFirstLampOfSource));
    const int bit = lamp - *first;
    const auto &sections = m_data->extra.sections;
    if (bit >= kValueBits || source > sections.size())
        return false;
    const int value = source == 0 ? readParameter()
                                  : memAPI->readValue(sections[source - 1].withChannel(channel));
    return (uint(value) >> bit & 1) != 0;
}

void CStateDisplayMulti::reCalc()
{
    const CStateDisplayMulti_PD &data = *m_data;
    const QSize size = data.litColumn.size();
    if (!memAPI || data.itemCount < 1 || size.isEmpty() || data.darkColumn.size() != size)
        return;
    setFixedSize(size);
    parseXtraInfo();

    m_column = data.darkColumn;
    QPainter painter(&m_column);
    // Source mode replaces the dark pixels; blending would let them show through transparent parts
    // of the lit picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The division rounds down: 18 lamps in 100 pixels get 5 each, and the last 10 rows stay dark.
    const int itemHeight = data.itemHeight != 0 ? data.itemHeight : size.height() / data.itemCount;
    for (int item = 0, y = 0; item < data.itemCount; ++item, y += itemHeight) {
        // A listed start moves y, and the lamps after it follow on. With height 10 and item 4
        // starting at 50, item 3 is at 30 and item 5 at 60.
        y = data.itemPositions.value(item, y);
        const QRect lamp = QRect(0, y, size.width(), itemHeight) & m_column.rect();
        if (!lamp.isEmpty() && isLit(item))
            painter.drawPixmap(lamp, data.litColumn, lamp);
    }
    update();
}

void CStateDisplayMulti::connectMemAPI()
{
    if (!isBound())
        return;
    // The sections must be there before the loop below registers them.
    parseXtraInfo();
    const auto observe = [this](const TSingleBaseAddress &source) {
        m_observedKeys.append(source.withChannel(channel).key());
        memAPI->MAPI_registerObserver(this, m_observedKeys.last());
    };
    observe(address());
    std::ranges::for_each(m_data->extra.sections, observe);
}

void CStateDisplayMulti::disconnectMemAPI()
{
    // Not the present sections: a new xtraInfo or a shared record may have replaced them.
    for (const quint32 key : std::exchange(m_observedKeys, {})) {
        if (memAPI)
            memAPI->MAPI_unregisterObserver(this, key);
    }
    connected = false;
}

void CStateDisplayMulti::process(const quint8 * /*rawData*/, int operation, quint32 /*extra*/)
{
    // The raw data is not needed, since isLit() reads the current values itself.
    if (beginProcess() && operation != kOpCopy)
        reCalc();
}

bool CStateDisplayMulti::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && m_data->useCount == 0 && !m_data->cacheKey.isEmpty()) {
        if (TCacheServer *server = findCacheServer(parentWidget())) {
            // Sharing may put another record in m_data, so the column is composed again from its
            // settings.
            server->share(m_data);
            reCalc();
        }
    }
    return QWidget::event(event);
}

void CStateDisplayMulti::paintEvent(QPaintEvent * /*event*/)
{
    QPainter(this).drawPixmap(0, 0, m_column);
}
