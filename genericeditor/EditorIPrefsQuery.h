#pragma once

#include "interfaces/IPrefsQuery.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <memory>

class IComponentCore;
class IMemAPI;

/// The component's preferences. It may be called on any thread; its mutex is never held across a
/// call to anything else.
class EditorIPrefsQuery : public IPrefsQuery
{
    Q_DISABLE_COPY_MOVE(EditorIPrefsQuery)

public:
    explicit EditorIPrefsQuery(IComponentCore &core);
    virtual ~EditorIPrefsQuery();

    /// From now on the settings also follow the preferences that the console holds, as the
    /// console or a window changes them.
    void followConsole(IMemAPI &api);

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

    /// setValue() without writing the settings.
    HRESULT apply(int key, const QVariant &value);
    Values activeSet() const;
    void store(int key, const QVariant &value);
    /// Writes the key's value to the settings at once, if they keep it.
    void keep(int key);

    IComponentCore &m_core;
    mutable QMutex m_mutex;
    Values m_sets[2];
    int m_active = 0;
    std::unique_ptr<QObject> m_consoleFollower;
};
