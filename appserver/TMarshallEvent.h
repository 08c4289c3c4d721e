#pragma once

#include "appserver/Export.h"

#include <QEvent>
#include <QPointer>

#include <functional>

/// A call to be made later on the GUI thread. Make one with `new`, on any thread, and post it to
/// `CAppServer::s_marshallDispatcher`.
///
/// The callback runs once, in posting order and never inside the posting call. It is handed null
/// when the object has been destroyed in the meantime.
class CORVEX2_QTOPTSERVER_EXPORT TMarshallEvent : public QEvent
{
public:
    TMarshallEvent(QObject *object, void (*callback)(QObject *));
    TMarshallEvent(QObject *object, void (*callback)(QObject *, int), int value);

    static Type eventType();

    void deliver() const;

private:
    QPointer<QObject> m_object;
    std::function<void(QObject *)> m_callback;
};
