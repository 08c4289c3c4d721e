#pragma once

#include "memapi/Export.h"

#include <QMutex>

#include <atomic>

/// The console model's recursive lock. It knows which thread holds it, so that a thread that is
/// about to wait for another can be stopped while it holds the lock: the other thread may need it,
/// and the two would then wait for each other for ever. Any thread.
class CORVEX2_MEMAPI_EXPORT TModelMutex
{
public:
    TModelMutex() = default;
    Q_DISABLE_COPY_MOVE(TModelMutex)

    void lock();
    bool tryLock();
    void unlock();

    bool isHeldByCurrentThread() const;
    /// Whether the calling thread holds the lock of any console model.
    static bool anyHeldByCurrentThread();

    /// Call it before a wait for another thread, naming what is awaited. A caller that holds a
    /// model's lock ends the program in debug builds, and is reported in release builds.
    static void expectNotHeldWhile(const char *waitingFor);

private:
    void took();

    QRecursiveMutex m_mutex;
    std::atomic<Qt::HANDLE> m_owner = nullptr;
    /// Only the owner reads or writes it.
    int m_depth = 0;
};
