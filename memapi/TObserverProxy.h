#pragma once

#include "memapi/Export.h"

#include <QObject>

/// Stands for one observer key: every proxy registered under the key is connected to trigger().
/// Any thread; the proxies are called directly, on the thread that activates.
class CORVEX2_MEMAPI_EXPORT TObserverProxy : public QObject
{
    Q_OBJECT

public:
    virtual void activate(const quint8 *data);
    /// Passes on the four bytes of a TObserverDataEvent.
    bool event(QEvent *event) override;
    QObject *qObject() { return this; }

signals:
    void trigger(const quint8 *rawData, int operation, quint32 extra);
};
