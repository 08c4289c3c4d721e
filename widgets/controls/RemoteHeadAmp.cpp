/*
 * Finds the remote head amp behind the control's patch and lets the control read, observe and set
 * it. attach() sets up the route notifiers, asks the extension for the address and keeps it in
 * m_address; while that is empty, reads give 0 and writes are dropped. Changes of the route reach
 * routeChanged() through the notifiers.
 */
#include "widgets/controls/RemoteHeadAmp.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "memapi/IMemAPIxtnd.h"
#include "memapi/Operations.h"
#include "memapi/TMemProxy.h"

#include <QByteArray>

namespace {

constexpr int kRemoteUnits = 16;
constexpr short kInputInsertElement = 126;
constexpr short kOutputInsertElement = 133;

QString patchName(short element)
{
    if (element == kInputInsertElement || element == kOutputInsertElement)
        return QStringLiteral("FEkPatchInInsertInput/kPatchIn;24FEkPatchOutInsertInput/kPatchIn");
    return QStringLiteral("FEkPatchInInput/kPatchIn");
}

} // namespace

void RemoteHeadAmp::attach()
{
    // Drops the old registration first, so each early return below leaves no address behind.
    detach();
    if (!m_control.isBound())
        return;
    watchRoute();

    IMemAPIxtnd *extension = IMemAPIxtnd::of(m_control.memAPI);
    // m_patch exists only once watchRoute() has run.
    if (!extension || !m_patch->connected)
        return;
    // Starts as true, so a call that does not touch it counts as no head amp.
    bool unavailable = true;
    TSingleBaseAddress remote;
    extension->MAPI_remoteHeadAmpForPatch(m_patch->getValue(), base().element, base().index,
                                          m_control.channel, &unavailable, &remote);
    if (unavailable)
        return;
    m_address = remote;
    m_control.memAPI->MAPI_registerObserver(&m_control, remote.key());
}

void RemoteHeadAmp::detach()
{
    if (m_address && m_control.memAPI)
        m_control.memAPI->MAPI_unregisterObserver(&m_control, m_address->key());
    m_address.reset();
}

void RemoteHeadAmp::watchRoute()
{
    IMemAPI &api = *m_control.memAPI;
    const auto watch = [&](const QString &name, int channel) {
        return CSimpleNotifier::Create(api, this, name, channel, &RemoteHeadAmp::routeChanged);
    };
    const QString name = patchName(m_control.element);
    const int channel = m_control.absoluteChannel();

    if (!m_patch) {
        for (int unit = 0; unit < kRemoteUnits; ++unit)
            watch(QString::asprintf("%02XkSetupRX319/kRX319Port", unit), unit);
        watch(QStringLiteral("00kRX319Host/kRX319HostID"), 0);
        m_patch = watch(name, channel);
        // Reading the notifier refreshes its cache, which would swallow a change on its way here.
        m_patch->setAlwaysUpdate(true);
    } else if (m_patch->namedAddress() != name || m_patch->absoluteChannel() != channel) {
        m_patch->setNamedAddress(name);
        api.MAPI_bindProxy(m_patch, channel);
    }
}

const TSingleBaseAddress &RemoteHeadAmp::base()
{
    // A failed lookup leaves the element unset, so the next call tries again.
    if (m_base.element == TSingleBaseAddress::kUnset) {
        // A named local, because the table holds a pointer into its bytes.
        const QByteArray name = m_baseName.toLatin1();
        TNamedParam table[] = {{.name = name.constData()}, {}};
        if (m_control.memAPI->MAPI_resolveAddressTable(table) == S_OK)
            m_base = table[0].at(0);
    }
    return m_base;
}

int RemoteHeadAmp::valueForOperation(const quint8 *rawData, int operation) const
{
    IMemAPI &api = *m_control.memAPI;
    if (!m_address) {
        // A paste still takes its record, so that the next control finds its own.
        if (operation == kOpPaste)
            ::valueForOperation(api, m_control.address(), 0, rawData, operation);
        return 0;
    }
    // A copy names the remote address as its subject, other operations the control's own, but the
    // value comes from the remote one either way. The leading :: is needed to get past this
    // method's own name.
    const TSingleBaseAddress &subject = operation == kOpCopy ? *m_address : m_control.address();
    return ::valueForOperation(api, subject, api.readValue(*m_address), rawData, operation);
}

void RemoteHeadAmp::writeThroughPatch(int value)
{
    // An address implies a patch notifier, since attach() checks m_patch before setting one.
    IMemAPIxtnd *extension = m_address ? IMemAPIxtnd::of(m_control.memAPI) : nullptr;
    if (extension) {
        extension->MAPI_setRemoteHeadAmpForPatch(m_patch->getValue(), base().element, base().index,
                                                 m_control.channel, value);
    }
}
