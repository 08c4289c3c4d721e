/*
 * Packs dragged rows into bytes and unpacks them on the receiving side. The constructor writes a
 * header of positions and then the contents of the rows, and splitRecords checks that same layout
 * before positions or a row's content is taken from it. Inside one program the drop also gets the
 * CListWidgeDrag object itself, so sourceOf can compare the rows it remembers with the list.
 */
#include "widgets/lists/CListWidgeDrag.h"

#include "widgets/lists/CListWidge.h"

#include <QDropEvent>
#include <QtEndian>

namespace {

constexpr qsizetype kNumberSize = sizeof(qint32);
constexpr quint8 kNoContent = 0xFF;

QByteArray numberBytes(qsizetype number)
{
    QByteArray bytes(kNumberSize, Qt::Uninitialized);
    qToLittleEndian(qint32(number), bytes.data());
    return bytes;
}

} // namespace

CListWidgeDrag::CListWidgeDrag(CListWidge *source, const QList<CListWidgeItem *> &rows,
                               const QByteArrayList &contents)
    : m_source(source)
{
    // Two rows at positions 3 and 4 give a header length of 8, then 3 and 4.
    QByteArray payload = numberBytes(rows.size() * kNumberSize);
    for (CListWidgeItem *row : rows) {
        m_rows.append({row, source->indexOfTopLevelItem(row)});
        payload += numberBytes(m_rows.last().second);
    }
    for (const QByteArray &content : contents)
        payload += numberBytes(content.size()) + content;
    setData(format(source->contentType()), payload);
}

QString CListWidgeDrag::format(int contentType)
{
    return QStringLiteral("corvex_type:%1").arg(contentType);
}

QWidget *CListWidgeDrag::sourceOf(const QDropEvent &event)
{
    const auto *drag = dynamic_cast<const CListWidgeDrag *>(event.mimeData());
    if (!drag)
        return qobject_cast<QWidget *>(event.source());
    // One moved or deleted row is enough to disown the source, since the header finds rows by
    // position alone.
    for (const auto &[row, position] : drag->m_rows) {
        if (!drag->m_source || !row || drag->m_source->topLevelItem(position) != row)
            return nullptr;
    }
    return drag->m_source;
}

QByteArrayList CListWidgeDrag::splitRecords(QByteArrayView data)
{
    QByteArrayList records;
    while (data.size() >= kNumberSize) {
        const qsizetype length = qFromLittleEndian<qint32>(data.data());
        data = data.sliced(kNumberSize);
        if (length <= 0 || length > data.size())
            return {};
        records.append(data.first(length).toByteArray());
        data = data.sliced(length);
    }
    // An 8-byte header calls for exactly two contents. Leftover bytes, too few for another length,
    // also reject the data.
    const bool whole = data.isEmpty() && !records.isEmpty()
                       && records.first().size() == (records.size() - 1) * kNumberSize;
    return whole ? records : QByteArrayList();
}

QList<int> CListWidgeDrag::positions(const QByteArray &header)
{
    QList<int> found(header.size() / kNumberSize);
    // An empty list has no storage to copy into.
    if (!found.isEmpty())
        qFromLittleEndian<qint32>(header.constData(), found.size(), found.data());
    return found;
}

std::optional<QByteArray> CListWidgeDrag::readContent(CListWidgeItem &row)
{
    // splitRecords refuses a length of 0, so an empty slot still has to send one byte.
    if (!row.hasContent())
        return QByteArray(1, char(kNoContent));
    QByteArray bytes;
    // Content that looked like an empty slot would be lost where it lands.
    if (!row.contentToBytes(bytes) || isEmptyContent(bytes))
        return std::nullopt;
    return bytes;
}

bool CListWidgeDrag::isEmptyContent(const QByteArray &record)
{
    return record.size() < 2 || quint8(record.front()) == kNoContent;
}
