#include "addons/common/effect/CAddOnEffectForm.h"

#include "addons/common/FormHelpers.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/H_Guard.h"
#include "memapi/IMemAPIxtnd.h"
#include "utilities/BasicHelpers.h"

#include <QMdiSubWindow>
#include <QTimer>
#include <QVariant>

#include <utility>

namespace {

constexpr int kTypeBits = 0xFF;
/// The component shows a new window before it returns to the event loop.
constexpr int kFirstCheckMs = 5;

enum Parameter { Type, Utility, VuType, ActiveUnits };

int read(IMemAPI &api, Parameter parameter, int channel)
{
    static TNamedParam table[] = {{"kEffect/kEffectType"},
                                  {"kEffect/kEffectUtility"},
                                  {"kBackupEffect/kEffectVUType"},
                                  {"kNumActiveFx/kActiveFx"},
                                  {}};
    if (!table[0].isResolved())
        api.MAPI_resolveAddressTable(table);
    return api.readValue(table[parameter].at(channel));
}

} // namespace

CAddOnEffectForm::CAddOnEffectForm(const QString &name, const QString &caption, QSize size)
    : CForm(nullptr, name)
{
    setWindowTitle(caption);
    setFixedSize(size);
}

void CAddOnEffectForm::bindTo(IMemAPI &api)
{
    if (auto *extended = dynamic_cast<IMemAPIxtnd *>(&api))
        m_typeCode = extended->MAPI_addOnEffectId(qPrintable(objectName()));

    for (const char *address : {"FEkEffect/kEffectType", "FEkEffect/kEffectUtility"}) {
        CSimpleNotifier::Create(api, this, QString(address), CSimpleNotifier::kBindLater,
                                &CAddOnEffectForm::effectChanged);
    }
    CSimpleNotifier::Create(api, this, QStringLiteral("00kNumActiveFx/kActiveFx"), 0,
                            &CAddOnEffectForm::numActiveFxChanged);
    bindUnit(api);
    QTimer::singleShot(kFirstCheckMs, this, &CAddOnEffectForm::effectChanged);
}

void CAddOnEffectForm::lockToUnit(IMemAPI &api, int unit)
{
    m_unit = unit;
    bindUnit(api);
    lockCaption();
    // The notifier has reported this count already, for the unit that the window had then.
    numActiveFxChanged(read(api, ActiveUnits, 0));
}

void CAddOnEffectForm::bindUnit(IMemAPI &api)
{
    api.MAPI_bindObject(this, m_unit);
    unitBound(api);
}

void CAddOnEffectForm::lockCaption()
{
    if (NS_Utilities::mainThreadRunning() && !std::exchange(m_captionLocked, true))
        setWindowTitle(QStringLiteral("%1 [Unit %2] [Locked]").arg(windowTitle()).arg(m_unit + 1));
}

bool CAddOnEffectForm::metersRecord(IMemAPI &api) const
{
    return read(api, VuType, m_unit) != 0;
}

void CAddOnEffectForm::effectChanged()
{
    IMemAPI *api = memAPI();
    if (!api)
        return;
    if (!NS_Utilities::mainThreadRunning()) {
        H_Guard::post(this, [](QObject *window) {
            if (auto *form = qobject_cast<CAddOnEffectForm *>(window))
                form->effectChanged();
        });
        return;
    }
    if (!isOnShow())
        return;
    if ((read(*api, Type, m_unit) & kTypeBits) != m_typeCode || read(*api, Utility, m_unit) == 0)
        deleteLater();
}

void CAddOnEffectForm::numActiveFxChanged(int count)
{
    if (m_unit >= count)
        deleteLater();
}

bool CAddOnEffectForm::isOnShow() const
{
    // A minimised frame hides the window in it.
    const auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    return frame ? !frame->isHidden() && (frame->isMinimized() || !isHidden()) : !isHidden();
}

HRESULT CAddOnEffectForm::saveState(QVariant *state)
{
    if (state)
        *state = m_unit;
    return S_OK;
}

HRESULT CAddOnEffectForm::restoreState(const QVariant *state)
{
    if (state)
        m_unit = savedIndex(*state, kUnitCount).value_or(m_unit);
    return S_OK;
}
