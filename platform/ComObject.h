#pragma once

#include "platform/Com.h"

#include <atomic>

/// Receives the life story of every COM object, as a printf format and its arguments. It does
/// nothing, and is the place for a breakpoint or a print when a reference goes astray.
template<typename... Arguments>
void debugTrace(const char * /*format*/, Arguments... /*arguments*/)
{}

/// The reference count of a ComObject, whatever its interface.
class ComUseCount
{
public:
    ULONG useCount() const { return m_useCount; }

protected:
    ComUseCount() = default;
    virtual ~ComUseCount() = default;

    std::atomic<ULONG> m_useCount = 1;
};

/// Implements IUnknown for a class with one interface. The count starts at 1 and may be changed
/// on any thread.
///
///     class CompIMPServices : public ComObject<IMPServices>
///     {
///         explicit CompIMPServices(IUnknown *core)
///             : ComObject("CompIMPServices", IID_IMPServices, core) {}
///     };
///
/// An object with an `outer` is a part of that object: its IUnknown is the outer's. Only when
/// the outer's count has reached 0 does Release count for the part itself, so the outer may
/// simply keep the part's first reference in a ComPtr member.
template<typename Interface>
class ComObject : public Interface, public ComUseCount
{
    Q_DISABLE_COPY_MOVE(ComObject)

public:
    HRESULT QueryInterface(const IID &iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        return m_outer ? m_outer->QueryInterface(iid, out) : interfaceLookup(iid, out);
    }

    ULONG AddRef() override
    {
        if (m_outer)
            return m_outer->AddRef();
        const ULONG count = ++m_useCount;
        debugTrace("%s:: AddRef() yields:%ld", m_className, long(count));
        return count;
    }

    ULONG Release() override
    {
        if (m_outer && (!m_outerCount || m_outerCount->useCount() != 0))
            return m_outer->Release();
        // Once the count is lowered, another thread may delete the object.
        const char *const className = m_className;
        const ULONG count = --m_useCount;
        debugTrace("%s::Release() yields:%ld", className, long(count));
        if (count == 0 && !m_ending.test_and_set())
            finalRelease();
        return count;
    }

    /// The object's own answer to QueryInterface, never passed to the outer object. Override it
    /// to offer more interfaces.
    virtual HRESULT interfaceLookup(const IID &iid, void **out)
    {
        if (iid == IID_IUnknown || iid == m_iid)
            return offer<Interface>(this, out);
        *out = nullptr;
        return E_NOINTERFACE;
    }

protected:
    /// `className` must be a literal.
    ComObject(const char *className, const IID &iid, IUnknown *outer = nullptr)
        : m_className(className), m_iid(iid), m_outer(outer),
          m_outerCount(dynamic_cast<const ComUseCount *>(outer))
    {
        debugTrace("%s::%s() Constructor called - useCount: 1", className, className);
    }

    ~ComObject() override = default;

    /// Called once, on the thread that released the last reference. References that are taken
    /// and dropped while the object ends do not call it again.
    virtual void finalRelease() { delete this; }

    /// Answers a query with `object` and a reference on it.
    template<typename Offered>
    static HRESULT offer(Offered *object, void **out)
    {
        object->AddRef();
        *out = object;
        return S_OK;
    }

private:
    const char *const m_className;
    const IID m_iid;
    IUnknown *const m_outer;
    const ComUseCount *const m_outerCount;
    std::atomic_flag m_ending;
};
