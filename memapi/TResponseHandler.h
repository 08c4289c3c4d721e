#pragma once

#include "memapi/Export.h"
#include "platform/Com.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <optional>

class IMemAPI;

/// Sends one message to the console and waits for the answer, which the model reports from another
/// thread. Make one with new for each request: wait() has the GUI thread delete it.
class CORVEX2_MEMAPI_EXPORT TResponseHandler : public QObject
{
    Q_OBJECT

public:
    /// Becomes the model's response handler. An answer that comes before wait() is not lost.
    explicit TResponseHandler(IMemAPI &api);

    /// The answer's code, or ERROR_TIMEOUT when none came or the message could not be sent. A
    /// \a length below 1 sends nothing. Must not be called under the model's lock.
    virtual HRESULT wait(const void *message, int length, int timeoutMs);
    /// Offered what the console sends; a subclass calls msgReceived() when it sees its answer.
    virtual void match(short element, short index, short channel);
    virtual void match(const quint8 *message, int length);
    void msgReceived(HRESULT code);

private:
    IMemAPI &m_memAPI;
    QMutex m_lock;
    QWaitCondition m_answered;
    std::optional<HRESULT> m_result;
};
