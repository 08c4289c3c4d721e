#include "widgets/controls/CAuxChild.h"

#include "memapi/TParamInfo.h"
#include "memapi/Truncation.h"
#include "widgets/controls/CCompositeAux.h"

#include <QBuffer>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kNominalLevel = 823;
constexpr int kDefaultKinds = 2;

// How far before the level the switches lie.
constexpr int kOnSwitch = 2;
constexpr int kPreSwitch = 1;

// What the pre/post switch holds for "pre".
constexpr int kInputPre = 1;
constexpr int kBusPre = 2;
constexpr int kBusPointMask = 3;

} // namespace

CAuxChild::CAuxChild(CCompositeAux *composite) : QObject(composite), m_composite(composite)
{
    TMemProxy::setNumDefaultKind(kDefaultKinds);
}

CAuxChild::~CAuxChild()
{
    cutConnections();
}

TSingleBaseAddress CAuxChild::switchAddress(int distance) const
{
    if (m_composite->addrMode() == CCompositeAux::eInputs)
        return withIndex(index - distance);
    return {element - distance, 0, channel};
}

void CAuxChild::connectMemAPI()
{
    if (!isBound())
        return;
    m_observedKeys.clear();
    for (const TSingleBaseAddress &parameter :
         {withIndex(index), switchAddress(kOnSwitch), switchAddress(kPreSwitch)}) {
        if (parameter.isReady()) {
            m_observedKeys.append(parameter.key());
            memAPI->MAPI_registerObserver(this, parameter.key());
        }
    }
    process(nullptr, kOpNotify, 0);
}

void CAuxChild::disconnectMemAPI()
{
    for (const quint32 observed : std::exchange(m_observedKeys, {})) {
        if (memAPI)
            memAPI->MAPI_unregisterObserver(this, observed);
    }
    connected = false;
}

void CAuxChild::process(const quint8 *rawData, int operation, quint32)
{
    if (!beginProcess())
        return;
    const int value = valueForOperation(rawData, operation, AltDefault::Use);
    const QPointer<CAuxChild> alive(this);
    TMemSilentHelper silent(silentCount, operation);
    if (const int state = stateImageIndex(); std::exchange(m_state, state) != state)
        m_composite->valueChange(value, this);
    if (alive)
        setLevel(value);
    if (!alive)
        silent.dismiss();
}

void CAuxChild::setFixed(bool fixed)
{
    m_fixed = fixed;
    process(nullptr, kOpNotify, 0);
}

void CAuxChild::setLevel(int level)
{
    if (m_fixed)
        level = kNominalLevel;
    if (level == m_level)
        return;
    // The model may refuse a pasted value.
    m_level = !m_fixed && writeParameter(level) ? readParameter() : level;
    m_composite->valueChange(m_level, this);
}

int CAuxChild::stateImageIndex() const
{
    if (!isBound())
        return CCompositeAux::kOnState;
    const int point = memAPI->readValue(switchAddress(kPreSwitch));
    const bool pre = m_composite->addrMode() == CCompositeAux::eInputs
                         ? point == kInputPre
                         : (point & kBusPointMask) == kBusPre;
    const bool on = memAPI->readValue(switchAddress(kOnSwitch)) & 1;
    return (on ? CCompositeAux::kOnState : 0) | (pre && !m_fixed ? CCompositeAux::kPreState : 0);
}

int CAuxChild::barLength() const
{
    if (!isBound())
        return 0;
    const double minimum = memAPI->readMinimum(address());
    const double range = memAPI->readMaximum(address()) - minimum;
    if (range <= 0)
        return 0;
    return truncatedToInt((m_level - minimum) / range * m_composite->thumbImage().width());
}

int CAuxChild::valueFromPosition(int x) const
{
    if (!isBound())
        return 0;
    const int minimum = memAPI->readMinimum(address());
    const double range = double(memAPI->readMaximum(address())) - minimum;
    const double width = m_composite->thumbImage().width();
    const double share = width > 0 ? std::clamp((x - m_geometry.left()) / width, 0.0, 1.0) : 0;
    return minimum + truncatedToInt(share * range);
}

void CAuxChild::paintSend(QPainter &painter) const
{
    const int length = barLength();
    if (m_hidden || length < 1 || m_geometry.isNull())
        return;
    const int state = stateImageIndex();
    const QPixmap bar = m_composite->thumbImage(state);
    const QPixmap cap = m_composite->thumbNailImage(state);
    const int body = length - cap.width();
    if (body > 0)
        painter.drawPixmap(m_geometry.topLeft(), bar, QRect(0, 0, body, bar.height()));
    painter.drawPixmap(m_geometry.left() + body, m_geometry.top(), cap);
}

void CAuxChild::pressAt(const QMouseEvent &event)
{
    m_dragging =
        !m_hidden && !event.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier);
    dragTo(event.pos().x());
}

void CAuxChild::dragTo(int x)
{
    if (m_dragging && !m_hidden)
        setLevel(valueFromPosition(x));
}

void CAuxChild::releaseAt(int x)
{
    if (std::exchange(m_dragging, false) && !m_hidden)
        setLevel(valueFromPosition(x));
}

void CAuxChild::toggle()
{
    const TSingleBaseAddress onSwitch = switchAddress(kOnSwitch);
    if (!isBound() || !onSwitch.isReady())
        return;
    const int value = memAPI->readValue(onSwitch);

    auto snapshot = std::make_unique<QBuffer>();
    snapshot->open(QIODevice::WriteOnly);
    QDataStream stream(snapshot.get());
    TParamInfoWriter(onSwitch, value, nullptr).write(stream);
    snapshot->close();
    memAPI->MAPI_pushUndoObject(snapshot.release());

    memAPI->writeValue(onSwitch, value == 0 ? 1 : 0);
}
