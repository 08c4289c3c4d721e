#pragma once

#include "widgets/lists/RowPointer.h"

#include <QByteArrayList>
#include <QMimeData>
#include <QPointer>

#include <optional>

class CListWidge;
class QDropEvent;

/// The slots that are dragged from a CListWidge. GUI thread only.
///
/// The data is a series of records, each a 32-bit length and that many bytes, little-endian. The
/// first, the header, holds each dragged row's position in its list as 32 bits. One record with
/// the content of each row follows.
class CListWidgeDrag : public QMimeData
{
public:
    /// `contents` has one record for each of `rows`.
    CListWidgeDrag(CListWidge *source, const QList<CListWidgeItem *> &rows,
                   const QByteArrayList &contents);

    static QString format(int contentType);

    /// Where a drag comes from. Null for another program, and for a list that has been destroyed
    /// or whose dragged rows are no longer where they were.
    static QWidget *sourceOf(const QDropEvent &event);

    /// The header and the contents; nothing when the data is damaged.
    static QByteArrayList splitRecords(QByteArrayView data);
    static QList<int> positions(const QByteArray &header);

    /// The record of a row's content; none when the row cannot give it.
    static std::optional<QByteArray> readContent(CListWidgeItem &row);
    static bool isEmptyContent(const QByteArray &record);

private:
    QPointer<CListWidge> m_source;
    QList<std::pair<RowPointer, int>> m_rows;
};
