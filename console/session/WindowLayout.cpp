#include "console/session/WindowLayout.h"

#include "interfaces/IClientServices.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "memapi/IMemAPI.h"
#include "memapi/TModelMutex.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariant>

#include <chrono>
#include <future>
#include <memory>

namespace Console {

namespace {

// The GUI thread may itself be waiting for the thread that saves.
constexpr std::chrono::seconds kLongestWait(2);

/// A layout ends with invalid values; one without windows has nothing else.
bool hasWindows(const QByteArray &layout)
{
    QByteArray endMark;
    QDataStream stream(&endMark, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << QVariant();
    return !layout.isEmpty() && !layout.startsWith(endMark);
}

} // namespace

WindowLayout::WindowLayout(IMemAPI &api, QObject *parent) : QObject(parent), m_api(api) {}

QByteArray WindowLayout::current()
{
    QMutexLocker locker(&m_mutex);
    QByteArray layout = m_last;
    // Until a loaded layout reaches it, the component shows the windows before.
    if (m_lastAwaitsReopening || m_layoutsUnderWay > 0 || !m_api.MAPI_cs())
        return layout;
    const quint64 keeps = m_keeps;
    locker.unlock();

    const auto answer = std::make_shared<std::promise<QByteArray>>();
    std::future<QByteArray> asked = answer->get_future();
    QMetaObject::invokeMethod(this, [this, answer] { answer->set_value(askComponent()); });
    // Asked on the GUI thread, the layout is there at once.
    if (asked.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        TModelMutex::expectNotHeldWhile("the GUI thread to write the window layout");
    if (asked.wait_for(kLongestWait) == std::future_status::ready)
        layout = asked.get();

    locker.relock();
    // A session that the host loaded meanwhile, on a thread of its own, came after these windows.
    if (m_keeps != keeps)
        return m_last;
    m_last = layout;
    return layout;
}

QByteArray WindowLayout::askComponent() const
{
    QByteArray layout;
    if (IClientServices *services = m_api.MAPI_cs()) {
        QDataStream stream(&layout, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_0);
        services->saveLayout(&stream);
    }
    return layout;
}

void WindowLayout::restore(const QByteArray &layout, bool reopen)
{
    ++m_layoutsUnderWay;
    keep(layout);
    QMetaObject::invokeMethod(this, [this, layout, reopen] {
        --m_layoutsUnderWay;
        IClientServices *services = m_api.MAPI_cs();
        if (!services)
            return;
        QDataStream stream(layout);
        stream.setVersion(QDataStream::Qt_6_0);
        services->loadLayout(&stream);
        if (reopen)
            services->reopenEditors(true);
    });
}

void WindowLayout::forget()
{
    keep({});
}

void WindowLayout::keepWhileWindowsAreDown()
{
    QMutexLocker locker(&m_mutex);
    const quint64 keeps = m_keeps;
    locker.unlock();
    const QByteArray layout = current();
    locker.relock();
    if (m_keeps == keeps)
        keepLocked(layout);
}

void WindowLayout::keep(const QByteArray &layout)
{
    const QMutexLocker locker(&m_mutex);
    keepLocked(layout);
}

void WindowLayout::keepLocked(const QByteArray &layout)
{
    m_last = layout;
    m_lastAwaitsReopening = hasWindows(layout);
    ++m_keeps;
}

void WindowLayout::followInterface(uint event)
{
    const QMutexLocker locker(&m_mutex);
    if (event == eMenusBuilt || event == eUserInterfaceRemoved)
        m_pageIsUp = event == eMenusBuilt;
    // Without a page a reopening is reported too, although it has opened nothing.
    if (event == eEditorsReopened && m_pageIsUp && m_layoutsUnderWay == 0)
        m_lastAwaitsReopening = false;
}

} // namespace Console
