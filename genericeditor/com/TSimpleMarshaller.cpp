/*
 * Sends a call to the GUI thread as a posted event and reports its end through a future. post()
 * makes the carrier, and deliver() runs the call and destroys the carrier.
 */
#include "genericeditor/com/TSimpleMarshaller.h"

#include "appserver/CAppServer.h"
#include "appserver/TMarshallEvent.h"
#include "memapi/TModelMutex.h"

#include <QCoreApplication>

#include <memory>
#include <utility>

std::future<void> TSimpleMarshaller::post(std::function<void()> call)
{
    auto *carrier = new TSimpleMarshaller(std::move(call));
    // Taken before posting, because deliver() may delete the carrier at any moment after that.
    std::future<void> done = carrier->m_done.get_future();
    carrier->moveToThread(CAppServer::s_marshallDispatcher->thread());
    QCoreApplication::postEvent(CAppServer::s_marshallDispatcher,
                                new TMarshallEvent(carrier, deliver));
    return done;
}

void TSimpleMarshaller::await(const std::future<void> &done, std::chrono::milliseconds patience,
                              const char *what)
{
    TModelMutex::expectNotHeldWhile(what);
    done.wait_for(patience);
}

void TSimpleMarshaller::deliver(QObject *carrier)
{
    const std::unique_ptr<TSimpleMarshaller> self(static_cast<TSimpleMarshaller *>(carrier));
    // The exchanged function is a temporary, so its captures are destroyed at the end of this
    // statement, before set_value() wakes the waiter.
    std::exchange(self->m_call, nullptr)();
    self->m_done.set_value();
}
