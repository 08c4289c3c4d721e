#pragma once

#include "widgets/Export.h"
#include "widgets/controls/TCachedData.h"

#include <QMap>
#include <QMutex>

#include <memory>

class QWidget;

/// A further base for a window or container, which lets the widgets below it share their records
/// by name. A record lives while the server or a widget holds it. Any thread.
class CORVEX2_WIDGETS_EXPORT TCacheServer
{
public:
    virtual ~TCacheServer();

    /// Exchanges `record` for the one stored under its key, or stores it when it is the first.
    /// It stays unshared when the name is taken by another kind of record.
    template<class Record>
    void share(std::shared_ptr<Record> &record)
    {
        const QMutexLocker lock(&m_mutex);
        std::shared_ptr<TCachedData> &stored = m_records[record->cacheKey];
        if (!stored) {
            stored = record;
            record->cacheKey.clear();
        }
        if (auto taken = std::dynamic_pointer_cast<Record>(stored)) {
            record = std::move(taken);
            ++record->useCount;
        }
    }

private:
    QMutex m_mutex;
    QMap<QString, std::shared_ptr<TCachedData>> m_records;
};

/// The first of `widget` and its ancestors that is a server, or null. `caption` gets its title.
CORVEX2_WIDGETS_EXPORT TCacheServer *findCacheServer(QWidget *widget, QString *caption = nullptr);
