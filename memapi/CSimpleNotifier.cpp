/*
 * Turns changes of one console parameter into Qt signals, and values set by the receiver into
 * writes. Both Create() overloads connect the receiver before they set the address and bind, so
 * that a value reported during binding already arrives. Changes in memory enter through process(),
 * which clips them and hands them to setValue(); that compares them with the cache and decides
 * whether to write and emit.
 */
#include "memapi/CSimpleNotifier.h"

#include "utilities/BasicHelpers.h"

#include <QPointer>

#include <cstring>

namespace {

const char *signalFor(const char *member)
{
    // SLOT(changed(int,CSimpleNotifier*)) needs the two-argument signal; a member taking (int) or
    // nothing fits the other, since a slot may take fewer arguments than its signal.
    if (std::strstr(member, "CSimpleNotifier"))
        return SIGNAL(valueChangedObj(int,CSimpleNotifier*));
    return SIGNAL(valueChanged(int));
}

/// False when there is nobody to report to.
bool attach(CSimpleNotifier *notifier, QObject *receiver, const char *member, void *refCon)
{
    if (!receiver)
        receiver = notifier->parent();
    if (!receiver)
        return false;

    notifier->setRefCon(refCon);
    if (member)
        QObject::connect(notifier, signalFor(member), receiver, member);
    return true;
}

} // namespace

CSimpleNotifier::CSimpleNotifier(QObject *parent, const char *name) : QObject(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
}

CSimpleNotifier::~CSimpleNotifier()
{
    cutConnections();
}

CSimpleNotifier *CSimpleNotifier::Create(IMemAPI &api, QObject *receiver,
                                         const QString &namedAddress, int channel,
                                         const char *member, CSimpleNotifier *reuse, void *refCon)
{
    CSimpleNotifier *notifier = reuse ? reuse : new CSimpleNotifier(receiver);
    if (attach(notifier, receiver, member, refCon))
        notifier->setNamedAddress(namedAddress);
    if (channel >= 0)
        api.MAPI_bindObject(notifier, channel);
    return notifier;
}

CSimpleNotifier *CSimpleNotifier::Create(IMemAPI &api, QObject *receiver,
                                         const TSingleAddress *address, int channel,
                                         const char *member, CSimpleNotifier *reuse, void *refCon)
{
    CSimpleNotifier *notifier = reuse ? reuse : new CSimpleNotifier(receiver);
    if (attach(notifier, receiver, member, refCon) && address)
        notifier->setMemAPIaddress(address->element, address->index, address->channel);
    if (channel < 0)
        return notifier;

    // The model connects only what has a name.
    api.MAPI_bindObject(notifier, channel);
    // A notifier known only by its numbers is connected here, unless the binding has already done
    // so.
    if (!notifier->connected && notifier->isBound()) {
        notifier->connected = true;
        notifier->applyConnection(channel);
        MAPI_postObserverEvent(&api, notifier);
    }
    return notifier;
}

void CSimpleNotifier::connectMemAPI()
{
    observeParameter();
}

void CSimpleNotifier::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess() || !inActiveMode())
        return;
    const int value = clipWithinRange(valueForOperation(rawData, operation));

    // A receiver may delete the notifier.
    const QPointer<CSimpleNotifier> alive(this);
    // The helper works on silentCount, a member of the notifier, so it is dismissed when a
    // receiver has deleted the notifier during setValue().
    TMemSilentHelper silent(silentCount, operation);
    setValue(value);
    if (!alive)
        silent.dismiss();
}

void CSimpleNotifier::setValue(int value)
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    if (value != m_value || m_forceSetValue) {
        // Stored before writing and emitting, so that an echo ends here: going from 5 to 7 emits
        // once, and a slot that answers with setValue(7) finds 7 cached, unless force or
        // alwaysUpdate is set.
        m_value = value;
        if (inActiveMode())
            writeParameter(value);
        triggerValueChanged();
    } else if (visibilityChanged() || m_alwaysUpdate) {
        triggerValueChanged();
    }
}

int CSimpleNotifier::getValue() const
{
    if (inActiveMode() && isBound())
        m_value = readParameter();
    return m_value;
}

void CSimpleNotifier::triggerValueChanged()
{
    // A slot on the first signal may delete the notifier, so the second is emitted only if it
    // still exists.
    const QPointer<CSimpleNotifier> alive(this);
    emit valueChanged(m_value);
    if (alive)
        emit valueChangedObj(m_value, this);
}

bool CSimpleNotifier::visibilityChanged()
{
    bool shown = true;
    bool enabled = true;
    if (!inActiveMode() || !isBound() || silentCount > 0
        || memAPI->MAPI_getIndParamEditState(element, index, channel, shown, enabled) != S_OK) {
        // The remembered states stay untouched, so a change that could not be asked about now is
        // still reported by a later call.
        return false;
    }
    const bool changed = shown != m_shownState || enabled != m_enabledState;
    m_shownState = shown;
    m_enabledState = enabled;
    return changed;
}
