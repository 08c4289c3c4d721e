#pragma once

#include "memapi/Export.h"
#include "memapi/IMemAPI.h"
#include "platform/ComPtr.h"

#include <QObject>
#include <QPointer>

/// Carries one call to the GUI thread, and drops it when its target has been deleted meanwhile.
/// Any thread may post.
class CORVEX2_MEMAPI_EXPORT H_Guard : public QObject
{
    Q_OBJECT

public:
    using Callback = void (*)(QObject *target);

    /// With \a memAPI, the model is kept alive until the call, which is made under its lock and is
    /// followed by its frequent tasks.
    static void post(QObject *target, Callback callback, IMemAPI *memAPI = nullptr);

private:
    H_Guard(QObject *target, Callback callback, IMemAPI *memAPI);
    static void deliver(QObject *object);

    QPointer<QObject> m_target;
    Callback m_callback;
    ComPtr<IMemAPI> m_memAPI;
};
