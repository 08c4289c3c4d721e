#include "tests/abuse/CarriedCalls.h"

#include "appserver/CAppServer.h"

#include <QEvent>
#include <QScopedValueRollback>

CarriedCalls::CarriedCalls()
{
    CAppServer::s_marshallDispatcher->installEventFilter(this);
}

CarriedCalls::~CarriedCalls()
{
    CAppServer::s_marshallDispatcher->removeEventFilter(this);
}

bool CarriedCalls::eventFilter(QObject *target, QEvent *event)
{
    // The dispatcher is handed the call here, so that its end is seen too.
    const QScopedValueRollback running(m_running, m_running + 1);
    target->event(event);
    return true;
}
