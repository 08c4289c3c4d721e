/*
 * Keeps one position in step with a pair of console parameters. A drag goes through setXY(), which
 * stores the position, writes both parameters, emits the signals and extends the trail. A change
 * in the console arrives through perform() and readPosition(), which store and emit but do not
 * write, so a value is not echoed. The conversions between pixels and coordinates rest on the
 * travel that layOut() measures at polish. The fade timer runs only while the trail holds ghosts.
 */
#include "widgets/graphs/CSurround.h"

#include "appserver/CAppServer.h"
#include "appserver/TMarshallEvent.h"
#include "memapi/MemAPITask.h"
#include "memapi/TBatchWrite.h"
#include "utilities/ImageHelpers.h"
#include "widgets/binding/WidgetSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int kLimit = 63;
constexpr QSize kPlainPadSize{63, 63};
constexpr int kChannelXIndex = 6;

constexpr int kMostGhosts = 31;
constexpr int kLongestInterval = 255;
constexpr int kChangesPerGhost = 4;

int onPad(qint64 coordinate)
{
    return int(std::clamp<qint64>(coordinate, -kLimit, kLimit));
}

float stepsPerPixel(int travel)
{
    return float(2 * kLimit + 1) / float(travel);
}

int toPixel(int coordinate, int travel)
{
    // With a travel of 63 pixels, one pixel is worth about 2.02 steps, so -63 lands on pixel 0, 0
    // on pixel 31 and 63 on pixel 62.
    return int(float(coordinate) / stepsPerPixel(travel)) + travel / 2;
}

int toCoordinate(int pixel, int travel)
{
    // A pointer beyond the edge counts as being on it. With a travel of 63, pixel 0 lies 31.5
    // pixels before the centre, which makes -63.5 and is cut to -63.
    const float fromCentre = float(std::clamp(pixel, 0, travel)) - float(travel) / 2;
    return onPad(int(stepsPerPixel(travel) * fromCentre));
}

QString coordinateText(int coordinate, char below, char above)
{
    if (coordinate == 0)
        return QStringLiteral("C");
    return QLatin1Char(coordinate < 0 ? below : above) + QString::number(std::abs(coordinate));
}

} // namespace

CSurround::CSurround(QWidget *parent, const char *) : CGraph(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

CSurround::~CSurround()
{
    cutConnections();
}

QSize CSurround::sizeHint() const
{
    return m_background.isNull() ? kPlainPadSize : stripCellSize(m_background, backgroundGrid());
}

void CSurround::connectMemAPI()
{
    CGraph::connectMemAPI();
    // A notification without data makes perform() read both parameters, so the pad does not wait
    // for the next change to show them.
    process(nullptr, kOpNotify, 0);
}

void CSurround::setPixmapBgnd(const QPixmap &strip)
{
    m_background = strip;
    update();
}

void CSurround::setPixmapMain(const QPixmap &puck)
{
    m_puck = puck;
    update();
}

void CSurround::setPixmapGhst(const QPixmap &ghost)
{
    m_ghost = ghost;
    update();
}

void CSurround::setnSubImages(int count)
{
    m_subImages = count;
    update();
}

void CSurround::setGhosts(int count)
{
    if (count < 1 || count > kMostGhosts || count == m_maxGhosts)
        return;
    m_maxGhosts = count;
    m_position = {};
    m_trail.clear();
    m_fadeTimer.stop();
}

void CSurround::setInterval(int milliseconds)
{
    if (milliseconds >= 1 && milliseconds <= kLongestInterval)
        m_interval = milliseconds;
}

void CSurround::setXY(int x, int y)
{
    const QPoint position(onPad(x), onPad(y));
    // A move that ends on the same coordinates writes and emits nothing, and does not count
    // towards the next ghost.
    if (position == m_position)
        return;
    m_position = position;
    emitValueChanged(true);
}

std::vector<TSingleBaseAddress> CSurround::observedAddresses() const
{
    return {xAddress(), yAddress()};
}

void CSurround::perform(const quint8 *rawData, int operation)
{
    const std::array addresses = {yAddress(), xAddress()};
    if (operation == kOpDefault) {
        const int tag = memAPI->MAPI_writeTag();
        for (const TSingleBaseAddress &to : addresses)
            memAPI->MAPI_setValue(to.element, to.index, to.channel, memAPI->readDefault(to), tag);
    } else if (operation == kOpPaste || operation == kOpCopy) {
        applyOperation(*memAPI, addresses, rawData, operation);
    } else {
        readPosition();
    }
}

bool CSurround::event(QEvent *event)
{
    const bool handled = CGraph::event(event);
    // The text depends on whether the pad is enabled, so it is sent again on these events, without
    // touching the console.
    if (event->type() == QEvent::Polish)
        layOut();
    else if (event->type() == QEvent::Show || event->type() == QEvent::EnabledChange)
        emitWithoutWriting();
    return handled;
}

void CSurround::paintEvent(QPaintEvent *)
{
    // Raster operations are certain to work only on an image.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    NS_Utilities::drawPartialPixmap(painter, {0, isEnabled() ? 0 : 1}, m_background,
                                    backgroundGrid());
    if (isEnabled()) {
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        painter.drawPixmap(calcOrigin(m_position), m_puck);
        for (const QPoint &ghost : m_trail)
            painter.drawPixmap(calcOrigin(ghost), m_puck);
    }
    painter.end();
    QPainter(this).drawImage(0, 0, image);
}

void CSurround::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_fadeTimer.timerId()) {
        CGraph::timerEvent(event);
        return;
    }
    // A positive count means that the puck has moved since the last tick, and spares the oldest
    // ghost for this one. Setting it to 0 lets the next tick drop a ghost if the puck rests, or
    // the next change leave one at once if it moves.
    if (m_changesToNextGhost <= 0) {
        m_trail.pop_front();
        if (m_trail.empty())
            m_fadeTimer.stop();
        update();
    }
    m_changesToNextGhost = 0;
}

void CSurround::mousePressEvent(QMouseEvent *event)
{
    // Only a press on the puck itself starts a drag; the puck does not jump to a click elsewhere.
    if (m_dragging || event->button() != Qt::LeftButton
        || !QRect(calcOrigin(m_position), m_puck.size()).contains(event->pos())) {
        return;
    }
    m_dragging = true;
    m_changesToNextGhost = kChangesPerGhost;
}

void CSurround::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint position = scrnPos2LogicalPos(event->pos());
    setXY(position.x(), position.y());
}

void CSurround::mouseReleaseEvent(QMouseEvent *event)
{
    // The release point is handled as a last move, which works only while the drag flag is still
    // set.
    mouseMoveEvent(event);
    m_dragging = false;
}

void CSurround::emitSignals_bridge(QObject *object)
{
    auto *pad = qobject_cast<CSurround *>(object);
    if (!pad)
        return;
    QString text;
    if (pad->isEnabled()) {
        const QPoint position = pad->m_position;
        text =
            coordinateText(position.x(), 'L', 'R') + ' ' + coordinateText(position.y(), 'F', 'R');
        emit pad->positionChange(position);
    }
    emit pad->textualPositionChange(text);
}

TSingleBaseAddress CSurround::xAddress() const
{
    return withIndex(m_kind == FxSurr ? index : kChannelXIndex);
}

TSingleBaseAddress CSurround::yAddress() const
{
    return withIndex(xAddress().index + 1);
}

void CSurround::readPosition()
{
    const qint64 x = memAPI->readValue(xAddress());
    const qint64 y = memAPI->readValue(yAddress());
    // FxSurr holds 63 for the centre, so a stored 100 becomes 37. InChSurr counts y upwards to the
    // front while the pad counts it downwards, so a stored 20 becomes -20. writePosition() must
    // stay the inverse of this.
    const QPoint position = m_kind == FxSurr ? QPoint(onPad(x - kLimit), onPad(y - kLimit))
                                             : QPoint(onPad(x), onPad(-y));
    if (position == m_position)
        return;
    m_position = position;
    update();
    emitWithoutWriting();
}

void CSurround::writePosition()
{
    const QPoint values = m_kind == FxSurr ? m_position + QPoint(kLimit, kLimit)
                                           : QPoint(m_position.x(), -m_position.y());
    const TMemLock lock(memAPI);
    {
        // The inner block ends the batch before the worker is alerted, while the lock is held
        // until the function returns.
        const TBatchWrite batch(*memAPI, xAddress());
        memAPI->writeValue(xAddress(), values.x());
        memAPI->writeValue(yAddress(), values.y());
    }
    MemAPITask *worker = memAPI->MAPI_memAPITask();
    if (worker && memAPI->MAPI_blocked() != S_OK) {
        worker->alertProxy(element, yAddress().index, channel);
        worker->alert(false);
    }
}

void CSurround::emitValueChanged(bool addGhost)
{
    if (silentCount == 0 && isBound())
        writePosition();
    // The bridge reads the position when it runs, so a posted event reports where the pad is by
    // then, not where it was when posted.
    if (signalsBlocked()) {
        QCoreApplication::postEvent(CAppServer::s_marshallDispatcher,
                                    new TMarshallEvent(this, emitSignals_bridge));
    } else {
        emitSignals_bridge(this);
    }
    if (addGhost && isEnabled()) {
        extendTrail();
        update();
    }
}

void CSurround::emitWithoutWriting()
{
    const TMemSilentHelper silent(silentCount);
    emitValueChanged(false);
}

void CSurround::extendTrail()
{
    // Counts changes down from 4 after a press, so the fourth one leaves the first ghost. No
    // ghosts are kept until setGhosts() has given a length.
    if (m_maxGhosts == 0 || --m_changesToNextGhost > 0)
        return;
    m_changesToNextGhost = kChangesPerGhost;
    if (int(m_trail.size()) == m_maxGhosts)
        m_trail.pop_front();
    m_trail.push_back(m_position);
    if (!m_fadeTimer.isActive())
        m_fadeTimer.start(m_interval, this);
}

void CSurround::layOut()
{
    // The size must be fixed first, because the travel is worked out from it. The lower bound of
    // one pixel keeps stepsPerPixel() from dividing by zero.
    setFixedSize(sizeHint());
    m_puckSize = m_puck.size().expandedTo({1, 1});
    m_travel = (size() - m_puckSize).expandedTo({1, 1});
}

QPoint CSurround::calcOrigin(const QPoint &position) const
{
    return {toPixel(position.x(), m_travel.width()), toPixel(position.y(), m_travel.height())};
}

QPoint CSurround::scrnPos2LogicalPos(const QPoint &point) const
{
    if (m_background.isNull())
        return {};
    // calcOrigin() gives the puck's top left corner, so half the puck is taken off here to make
    // its centre follow the pointer.
    return {toCoordinate(point.x() - m_puckSize.width() / 2, m_travel.width()),
            toCoordinate(point.y() - m_puckSize.height() / 2, m_travel.height())};
}
