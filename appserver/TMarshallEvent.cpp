/*
 * Stores a call as one function object, which deliver() runs. The form with a value binds that
 * value in a lambda, so deliver() has a single case.
 */
#include "appserver/TMarshallEvent.h"

TMarshallEvent::TMarshallEvent(QObject *object, void (*callback)(QObject *))
    : QEvent(eventType()), m_object(object), m_callback(callback)
{}

TMarshallEvent::TMarshallEvent(QObject *object, void (*callback)(QObject *, int), int value)
    : QEvent(eventType()), m_object(object),
      m_callback([callback, value](QObject *target) { callback(target, value); })
{}

QEvent::Type TMarshallEvent::eventType()
{
    // Registered once, on first use, and the same number from then on.
    static const auto type = static_cast<Type>(registerEventType());
    return type;
}

void TMarshallEvent::deliver() const
{
    m_callback(m_object);
}
