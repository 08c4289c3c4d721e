#pragma once

#include "memapi/Export.h"
#include "memapi/TMemProxy.h"

#include <QObject>

#include <type_traits>

/// An invisible observer: emits the value of one parameter when it changes, and writes it when
/// told. GUI thread, except for process().
class CORVEX2_MEMAPI_EXPORT CSimpleNotifier : public QObject, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(bool alwaysUpdate READ alwaysUpdate WRITE setAlwaysUpdate)

public:
    /// The channel of Create() that leaves the binding to whoever binds the receiver's window.
    static constexpr int kBindLater = -1;
    /// What the cache holds before the first value.
    static constexpr int kNoValue = int(0xDEADBEEF);

    explicit CSimpleNotifier(QObject *parent = nullptr, const char *name = nullptr);
    ~CSimpleNotifier() override;

    /// Makes a child of \a receiver, or sets up \a reuse, to report \a namedAddress to \a member
    /// (a SLOT() or SIGNAL() text, or null), and binds it with \a channel.
    static CSimpleNotifier *Create(IMemAPI &api, QObject *receiver, const QString &namedAddress,
                                   int channel, const char *member,
                                   CSimpleNotifier *reuse = nullptr, void *refCon = nullptr);
    /// The same for a parameter that is known by its numbers.
    static CSimpleNotifier *Create(IMemAPI &api, QObject *receiver, const TSingleAddress *address,
                                   int channel, const char *member,
                                   CSimpleNotifier *reuse = nullptr, void *refCon = nullptr);
    /// Either of the above for a member pointer or a lambda, which takes (), (int) or
    /// (int, CSimpleNotifier *).
    template<typename Receiver, typename Parameter, typename Slot>
    requires(!std::is_convertible_v<Slot, const char *>) static CSimpleNotifier *Create(
        IMemAPI &api, Receiver *receiver, const Parameter &parameter, int channel, Slot slot,
        CSimpleNotifier *reuse = nullptr, void *refCon = nullptr)
    {
        CSimpleNotifier *notifier = reuse ? reuse : new CSimpleNotifier(receiver);
        connect(notifier, &CSimpleNotifier::valueChangedObj, receiver, std::move(slot));
        return Create(api, receiver, parameter, channel, nullptr, notifier, refCon);
    }

    /// The parameter's value, which also refreshes the cache; the cache when not bound or active.
    virtual int getValue() const;
    virtual void triggerValueChanged();
    virtual int clipWithinRange(int value) const { return value; }
    /// Whether the model's edit state for the parameter has changed since this was last asked.
    bool visibilityChanged();

    void *refCon() const { return m_refCon; }
    void setRefCon(void *refCon) { m_refCon = refCon; }
    bool alwaysUpdate() const { return m_alwaysUpdate; }
    bool forceSetValue() const { return m_forceSetValue; }
    /// Makes setValue() write and emit even the cached value.
    void setForceSetValue(bool force) { m_forceSetValue = force; }

    void connectMemAPI() override;

public slots:
    virtual void setValue(int value);
    /// Makes setValue() and every notification emit even the cached value.
    void setAlwaysUpdate(bool always) { m_alwaysUpdate = always; }

signals:
    void valueChanged(int value);
    void valueChangedObj(int value, CSimpleNotifier *notifier);

protected:
    /// False when the notifier neither follows memory nor writes to it.
    virtual bool inActiveMode() const { return true; }
    int cachedValue() const { return m_value; }

private:
    mutable int m_value = kNoValue;
    void *m_refCon = nullptr;
    bool m_enabledState = true;
    bool m_shownState = true;
    bool m_alwaysUpdate = false;
    bool m_forceSetValue = false;
};
