#include "widgets/controls/CCompositeAux.h"

#include "utilities/BasicHelpers.h"
#include "widgets/controls/CAuxChild.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

constexpr int kSendsPerLayer = 4;
constexpr int kMaskBits = 32;
constexpr int kLayoutDelayMs = 250;
constexpr int kUpdateDelayMs = 10;
constexpr short kNoChannel = -2;

void request(QTimer &timer, int delayMs)
{
    if (NS_Utilities::mainThreadRunning() && !timer.isActive())
        timer.start(delayMs);
}

void appendHeights(QList<int> &heights, const QString &text)
{
    for (const QString &height : text.split(u';', Qt::SkipEmptyParts))
        heights.append(height.toInt());
}

QString filledIn(const QString &pattern, const QString &number)
{
    static const QRegularExpression placeMarker(QStringLiteral(R"(%\d)"));
    return pattern.contains(placeMarker) ? pattern.arg(number) : pattern;
}

QString channelDigits(int channel)
{
    return QString::asprintf("%02x", channel);
}

} // namespace

CCompositeAux::CCompositeAux(QWidget *parent, const char *) : QWidget(parent)
{
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
    connect(&m_layoutTimer, &QTimer::timeout, this, &CCompositeAux::ylayout);
    connect(&m_updateTimer, &QTimer::timeout, this, &CCompositeAux::forceAnUpdate);
}

CCompositeAux::~CCompositeAux()
{
    cutConnections();
    qDeleteAll(m_sends);
}

QPixmap CCompositeAux::thumbImage(int state) const
{
    return m_bars[state >= 0 && state < std::ssize(m_bars) ? state : kOnState];
}

QPixmap CCompositeAux::thumbNailImage(int state) const
{
    return state == 0 || state == kOnState ? m_postCap : m_preCap;
}

void CCompositeAux::setImage(QPixmap &stored, const QPixmap &image)
{
    stored = image;
    requestLayout();
}

void CCompositeAux::setPixmap(const QPixmap &background)
{
    m_background = background;
    requestUpdate();
}

void CCompositeAux::setNumChildren(int count)
{
    if (count == m_sendCount)
        return;
    qDeleteAll(std::exchange(m_sends, {}));
    m_sendCount = qint8(count);
    while (m_sends.size() < m_sendCount)
        m_sends.append(new CAuxChild(this));
    requestLayout();
}

void CCompositeAux::setHeaderList(const QString &heights)
{
    appendHeights(m_layerHeaders, heights);
    requestLayout();
}

void CCompositeAux::setLayerList(const QString &heights)
{
    appendHeights(m_layerHeights, heights);
    requestUpdate();
}

void CCompositeAux::setSeparation(int pixels)
{
    if (pixels >= 0 && std::exchange(m_separation, pixels) != pixels)
        requestLayout();
}

void CCompositeAux::setMargin(int pixels)
{
    if (pixels >= 0 && std::exchange(m_margin, pixels) != pixels)
        requestLayout();
}

void CCompositeAux::setChildIndexStart(int number)
{
    if (number > 0)
        m_firstNumber = qint8(number);
}

void CCompositeAux::setHeaderHeight(int pixels)
{
    if (std::exchange(m_headerHeight, quint8(pixels)) != pixels)
        requestUpdate();
}

void CCompositeAux::setNamedAddress(const QString &pattern)
{
    if (pattern == namedAddress())
        return;
    const auto nameOf = [&](int number) {
        return filledIn(pattern,
                        m_mode == eMatrix ? channelDigits(number - 1) : QString::number(number));
    };
    for (int position = 0; position < m_sends.size(); ++position)
        m_sends[position]->setNamedAddress(nameOf(m_firstNumber + position));
    TMemProxy::setNamedAddress(nameOf(m_mode == eMatrix ? m_firstNumber : 1));
    parseSymbolicAddress();
}

void CCompositeAux::parseSymbolicAddress()
{
    channel = kNoChannel;
}

void CCompositeAux::applyConnection(int)
{
    // Binding has given the composite the address of its name.
    parseSymbolicAddress();
    if (m_sends.isEmpty() ? connected : m_sends.last()->connected)
        show();
    else if (!namedAddress().isEmpty())
        hide();
}

void CCompositeAux::setFixed(bool fixed, int first, int count)
{
    for (CAuxChild *send : m_sends.mid(first, std::max(count, 0)))
        send->setFixed(fixed);
}

bool CCompositeAux::isLayerShown(qsizetype layer) const
{
    return quint32(m_layerMask) >> layer % kMaskBits & 1;
}

void CCompositeAux::setLayerCollapsed(quint8 mask)
{
    if (std::exchange(m_layerMask, mask) == mask)
        return;
    for (qsizetype position = 0; position < m_sends.size(); ++position) {
        m_sends[position]->setHidden(!isLayerShown(position / kSendsPerLayer));
        emit layerChanged(mask);
    }
    int shown = 0;
    for (qsizetype layer = 0; layer < m_layerHeights.size(); ++layer)
        shown += isLayerShown(layer) ? m_layerHeights[layer] : 0;
    setFixedHeight(shown > 0 ? shown + m_headerHeight : 0);
    requestLayout();
}

void CCompositeAux::setLayerMoved(int top)
{
    if (top == y())
        return;
    move(x(), top);
    emit layerMoved(top);
}

void CCompositeAux::requestLayout()
{
    request(m_layoutTimer, kLayoutDelayMs);
}

void CCompositeAux::requestUpdate()
{
    request(m_updateTimer, kUpdateDelayMs);
}

void CCompositeAux::ylayout()
{
    m_layoutTimer.stop();
    int top = m_headerHeight;
    for (qsizetype position = 0; position < m_sends.size(); ++position) {
        const qsizetype layer = position / kSendsPerLayer;
        if (position % kSendsPerLayer == 0 && isLayerShown(layer))
            top += m_layerHeaders.value(layer);
        if (CAuxChild *send = m_sends[position]; !send->isHidden()) {
            send->setGeometry({QPoint(m_margin, top), thumbImage().size()});
            top += m_separation;
        }
    }
    requestUpdate();
}

void CCompositeAux::forceAnUpdate()
{
    m_updateTimer.stop();
    updateErasePixmap();
}

void CCompositeAux::updateErasePixmap(QPixmap *picture)
{
    m_cover = picture ? *picture : QPixmap();
    update();
}

void CCompositeAux::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_cover.isNull())
        repaintScreenPrimitive(painter);
    else
        painter.drawTiledPixmap(rect(), m_cover);
}

void CCompositeAux::repaintScreenPrimitive(QPainter &painter)
{
    if (m_sends.isEmpty())
        return;
    int target = 0;
    const auto drawBand = [&](int source, int bandHeight) {
        // To the painter, a height of 0 would mean the whole picture.
        if (bandHeight > 0)
            painter.drawPixmap(0, target, m_background, 0, source, -1, bandHeight);
        target += bandHeight;
    };
    drawBand(0, m_headerHeight);
    int source = m_headerHeight;
    for (qsizetype layer = 0; layer < m_layerHeights.size(); ++layer) {
        if (isLayerShown(layer))
            drawBand(source, m_layerHeights[layer]);
        source += m_layerHeights[layer];
    }
    for (const CAuxChild *send : std::as_const(m_sends))
        send->paintSend(painter);
}

QRect CCompositeAux::withMargin(const CAuxChild &send) const
{
    return send.geometry().adjusted(-m_margin, 0, 0, 0);
}

CAuxChild *CCompositeAux::draggedSend() const
{
    return m_pressedInMargin ? nullptr : m_pressed.data();
}

TMemProxy *CCompositeAux::realMemoryProxy(QMouseEvent *event)
{
    const auto found = std::ranges::find_if(std::as_const(m_sends), [&](const CAuxChild *send) {
        return !send->isHidden() && send->geometry().contains(event->pos());
    });
    return found == m_sends.cend() ? nullptr : *found;
}

void CCompositeAux::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto found = std::ranges::find_if(std::as_const(m_sends), [&](const CAuxChild *send) {
        return !send->isHidden() && withMargin(*send).contains(event->pos());
    });
    m_pressed = found == m_sends.cend() ? nullptr : *found;
    m_pressedInMargin = m_pressed && !m_pressed->geometry().contains(event->pos());

    if (const QPointer<CAuxChild> send = draggedSend()) {
        emit alternativeDisplayBegin();
        if (send)
            send->pressAt(*event);
    }
}

void CCompositeAux::mouseMoveEvent(QMouseEvent *event)
{
    if (CAuxChild *send = draggedSend())
        send->dragTo(event->pos().x());
}

void CCompositeAux::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    const QPointer<CCompositeAux> alive(this);
    if (!m_pressedInMargin) {
        m_pressed->releaseAt(event->pos().x());
        if (alive)
            emit alternativeDisplayEnd();
    } else if (withMargin(*m_pressed).contains(event->pos())) {
        m_pressed->toggle();
    }
    if (alive)
        m_pressed = nullptr;
}

void CCompositeAux::valueChange(int value, CAuxChild *send)
{
    requestUpdate();
    if (send && send == draggedSend() && memAPI && !signalsBlocked()) {
        emit textualValueChange(memAPI->valueText(send->absoluteChannel(), m_tableId, value, false,
                                                  send->element, send->index));
    }
}
