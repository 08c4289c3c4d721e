#pragma once

#include "interfaces/IPrefsQuery.h"

#include <QMap>
#include <QMutex>

class IComponentCore;

/// The component's preferences. It may be called on any thread; its mutex is never held across a
/// call to anything else.
class EditorIPrefsQuery : public IPrefsQuery
{
    Q_DISABLE_COPY_MOVE(EditorIPrefsQuery)

public:
    explicit EditorIPrefsQuery(IComponentCore &core);
    virtual ~EditorIPrefsQuery() = default;

    QVariant value(int key) override;
    QUuid portId(bool output) override;
    HRESULT setValue(int key, const QVariant &value) override;
    HRESULT hostInterface(void **out) override;
    HRESULT saveToStream(QDataStream *stream, bool withPorts) override;
    HRESULT loadFromStream(QDataStream *stream, int withPorts) override;
    HRESULT loadSettings(QSettings *settings) override;
    HRESULT saveSettings(QSettings *settings) override;
    HRESULT useAlternateSet(bool alternate) override;

private:
    using Values = QMap<qint32, QVariant>;

    Values activeSet() const;
    void store(int key, const QVariant &value);

    IComponentCore &m_core;
    mutable QMutex m_mutex;
    Values m_sets[2];
    int m_active = 0;
};
