#include "memapi/TResponseHandler.h"

#include "memapi/IMemAPI.h"
#include "memapi/TModelMutex.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

TResponseHandler::TResponseHandler(IMemAPI &api) : m_memAPI(api)
{
    // The constructing thread may have no event loop to delete this object.
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    m_memAPI.MAPI_setResponseHandler(this);
}

HRESULT TResponseHandler::wait(const void *message, int length, int timeoutMs)
{
    // Sent without m_lock: the model reports an answer under its own lock, which sending needs.
    const HRESULT sent = length >= 1 ? m_memAPI.MAPI_sendMessage(message, length) : S_OK;

    TModelMutex::expectNotHeldWhile("the console's answer");
    QMutexLocker locker(&m_lock);
    const QDeadlineTimer deadline(sent == S_OK ? timeoutMs : 0);
    while (!m_result && !deadline.hasExpired())
        m_answered.wait(&m_lock, deadline);
    const HRESULT answer = m_result.value_or(ERROR_TIMEOUT);
    locker.unlock();

    m_memAPI.MAPI_setResponseHandler(nullptr);
    deleteLater();
    return answer != S_OK ? answer : sent;
}

void TResponseHandler::match(short, short, short) {}

void TResponseHandler::match(const quint8 *, int) {}

void TResponseHandler::msgReceived(HRESULT code)
{
    const QMutexLocker locker(&m_lock);
    m_result = code;
    m_answered.wakeAll();
}
