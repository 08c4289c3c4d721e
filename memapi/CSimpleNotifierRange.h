#pragma once

#include "memapi/CSimpleNotifier.h"
#include "memapi/Export.h"

/// A notifier that is woken by its parameter on several consecutive channels. It reports the value
/// of the first. GUI thread, except for process().
class CORVEX2_MEMAPI_EXPORT CSimpleNotifierRange : public CSimpleNotifier
{
    Q_OBJECT

public:
    CSimpleNotifierRange(QObject *parent, const char *name, int channelCount);
    ~CSimpleNotifierRange() override;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    /// Takes effect at the next connection.
    void setChannelCount(int count) { m_channelCount = count; }

private:
    int m_channelCount;
    int m_registeredCount = 0;
};
