#pragma once

#include "platform/Com.h"

#include <concepts>
#include <cstddef>
#include <utility>

/// Holds one reference on a COM object. Like std::shared_ptr, one ComPtr belongs to one thread
/// at a time, while copies of it may be used anywhere.
template<typename T>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}

    /// Takes a reference of its own.
    explicit ComPtr(T *object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }

    /// Takes over the reference that the caller holds, such as a factory's result.
    static ComPtr adopt(T *object)
    {
        ComPtr result;
        result.m_object = object;
        return result;
    }

    ComPtr(const ComPtr &other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr &&other) noexcept : m_object(other.detach()) {}

    template<typename U>
    requires std::convertible_to<U *, T *> ComPtr(ComPtr<U> other) : m_object(other.detach()) {}

    ComPtr &operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    ~ComPtr() { reset(); }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void reset()
    {
        if (T *object = detach())
            object->Release();
    }

    /// Hands the reference to the caller.
    [[nodiscard]] T *detach() { return std::exchange(m_object, nullptr); }

    /// Empties the pointer and offers it as an out-argument that receives a reference.
    T **put()
    {
        reset();
        return &m_object;
    }
    void **putVoid() { return reinterpret_cast<void **>(put()); }

    friend bool operator==(const ComPtr &, const ComPtr &) = default;
    friend bool operator==(const ComPtr &a, const T *b) { return a.m_object == b; }
    friend bool operator==(const ComPtr &a, std::nullptr_t) { return !a.m_object; }

private:
    T *m_object = nullptr;
};

/// Empty when `object` is null or does not offer the interface.
template<typename Interface>
ComPtr<Interface> queryInterface(IUnknown *object, const IID &iid)
{
    void *found = nullptr;
    if (!object || FAILED(object->QueryInterface(iid, &found)))
        return {};
    return ComPtr<Interface>::adopt(static_cast<Interface *>(found));
}

/// Makes an object whose count starts at 1, and holds that reference.
template<typename T, typename... Arguments>
ComPtr<T> makeCom(Arguments &&...arguments)
{
    return ComPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}
