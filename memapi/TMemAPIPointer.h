#pragma once

#include "memapi/IMemAPI.h"

#include <memory>

/// A pointer to the console model that holds no reference, and becomes null when the model ends.
/// It may be read from any thread, and is assigned under the model's lock.
class TMemAPIPointer
{
public:
    TMemAPIPointer() = default;

    TMemAPIPointer &operator=(IMemAPI *api)
    {
        if (api != get()) {
            m_api = api;
            m_lock = api ? api->lifetimeLock() : std::weak_ptr<TModelMutex>();
        }
        return *this;
    }

    IMemAPI *get() const { return m_lock.expired() ? nullptr : m_api; }
    operator IMemAPI *() const { return get(); }
    IMemAPI *operator->() const { return get(); }

private:
    IMemAPI *m_api = nullptr;
    std::weak_ptr<TModelMutex> m_lock;
};
