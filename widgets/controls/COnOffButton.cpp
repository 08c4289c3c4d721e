/*
 * Draws a checkable button from frames cut out of an image strip and keeps its check state in step
 * with a parameter. Values come in through process and handleProcessChange, which set the check
 * state; a toggle goes out through stateChanged to handleStateChanged, which writes only while
 * silentCount is zero. The strip, its frames and the settings sit in m_data, which a cache server
 * may share, while the pressed state and the category belong to the single button.
 */
#include "widgets/controls/COnOffButton.h"

#include "memapi/CSimpleNotifier.h"
#include "utilities/BasicHelpers.h"
#include "widgets/binding/WidgetSupport.h"
#include "widgets/controls/TCacheServer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

enum Frame { OnFrame, OffFrame, PressedFrame, DisabledFrame, FrameCount };

/// The operation of `process` whose value comes in `extra`.
constexpr int kOpGivenValue = -1;
constexpr int kClickDelayMs = 100;

// The result is as wide as the wider and as high as the higher of the two. A backdrop of 40 by 20
// and a frame of 20 by 30 give 40 by 30, with the frame at (10, 0).
QPixmap centredOn(const QPixmap &backdrop, const QPixmap &frame)
{
    if (backdrop.isNull())
        return frame;
    QPixmap result(backdrop.size().expandedTo(frame.size()));
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, backdrop);
    painter.drawPixmap((result.width() - frame.width()) / 2, (result.height() - frame.height()) / 2,
                       frame);
    return result;
}

} // namespace

struct COnOffButton_PD : TCachedData
{
    COnOffButton::TOnOffStateTrigger onStateTrigger = COnOffButton::buttonRelease;
    COnOffButton::TOnOffStateTrigger offStateTrigger = COnOffButton::buttonRelease;
    int boolClipValue = 0;
    QPixmap strip;
    std::array<QPixmap, FrameCount> frames;
    bool invertedLogic = false;
    bool disableAutoHide = false;
    bool hasDisableImage = false;
    bool useTrackingImage = true;
    bool imagesSwapped = false;
    bool hasOffState = false;
    quint8 rows = 0;
    quint8 categories = 1;
    std::shared_ptr<COnOffButton::COnOffConfirm> confirm;
};

COnOffButton::COnOffButton(QWidget *parent, const char *name)
    : QPushButton(parent), m_data(std::make_shared<COnOffButton_PD>())
{
    setObjectName(name);
    m_data->cacheKey = objectName();
    setCheckable(true);
    TMemProxy::setNumDefaultKind(0);
    connect(this, &QPushButton::toggled, this,
            [this](bool on) { emit stateChanged(on ? Qt::Checked : Qt::Unchecked); });
    connect(this, &COnOffButton::stateChanged, this, &COnOffButton::handleStateChanged);
}

COnOffButton::~COnOffButton()
{
    cutConnections();
}

bool COnOffButton::invertedLogic() const
{
    return m_data->invertedLogic;
}

void COnOffButton::setInvertedLogic(bool on)
{
    m_data->invertedLogic = on;
}

int COnOffButton::boolClipValue() const
{
    return m_data->boolClipValue;
}

void COnOffButton::setBoolClipValue(int value)
{
    m_data->boolClipValue = value;
}

bool COnOffButton::hasOffState() const
{
    return m_data->hasOffState;
}

void COnOffButton::setHasOffState(bool on)
{
    m_data->hasOffState = on;
}

bool COnOffButton::disableAutoHide() const
{
    return m_data->disableAutoHide;
}

void COnOffButton::setDisableAutoHide(bool on)
{
    m_data->disableAutoHide = on;
}

bool COnOffButton::hasDisableImage() const
{
    return m_data->hasDisableImage;
}

void COnOffButton::setHasDisableImage(bool on)
{
    m_data->hasDisableImage = on;
    update();
}

bool COnOffButton::useTrackingImage() const
{
    return m_data->useTrackingImage;
}

void COnOffButton::setUseTrackingImage(bool on)
{
    m_data->useTrackingImage = on;
    update();
}

COnOffButton::TOnOffStateTrigger COnOffButton::onStateTrigger() const
{
    return m_data->onStateTrigger;
}

void COnOffButton::setOnStateTrigger(TOnOffStateTrigger trigger)
{
    m_data->onStateTrigger = trigger;
}

COnOffButton::TOnOffStateTrigger COnOffButton::offStateTrigger() const
{
    return m_data->offStateTrigger;
}

void COnOffButton::setOffStateTrigger(TOnOffStateTrigger trigger)
{
    m_data->offStateTrigger = trigger;
}

QPixmap COnOffButton::combinedImage() const
{
    return m_data->strip;
}

// Only stores the strip: the old frames stay in use until reloadImage cuts new ones.
void COnOffButton::setCombinedImage(const QPixmap &strip)
{
    m_data->strip = strip;
    update();
}

int COnOffButton::nSubImages() const
{
    return m_data->rows;
}

void COnOffButton::setnSubImages(int count)
{
    m_data->rows = quint8(count);
}

int COnOffButton::nImageCategories() const
{
    return m_data->categories;
}

void COnOffButton::setnImageCategories(int count)
{
    m_data->categories = quint8(count);
}

bool COnOffButton::imagesSwapped() const
{
    return m_data->imagesSwapped;
}

void COnOffButton::setimagesSwapped(bool on)
{
    m_data->imagesSwapped = on;
    update();
}

void COnOffButton::setDisabledUI(bool disabled)
{
    TMemProxy::setDisabledUI(disabled);
    update();
}

void COnOffButton::setOnOffConfirm(COnOffConfirm *confirm)
{
    // Resetting to the pointer already held would delete the object and leave the button holding
    // it. Null takes the question away.
    if (confirm != m_data->confirm.get())
        m_data->confirm.reset(confirm);
}

void COnOffButton::setSelectionObject(CSimpleNotifier *notifier)
{
    m_selectionObject = notifier;
}

void COnOffButton::connectMemAPI()
{
    if (connected)
        observeParameter();
}

void COnOffButton::process(const quint8 *rawData, int operation, quint32 extra)
{
    const bool given = operation == kOpGivenValue;
    if (deferToGuiThread() || !(given || m_selectionObject || isBound()))
        return;
    if (isBound())
        setWidgetShowState(this);

    int value = given ? int(extra) : currentValue();
    const TMemProxy &source =
        m_selectionObject ? *m_selectionObject : static_cast<TMemProxy &>(*this);
    if (!given && source.isBound())
        value = ::valueForOperation(*source.memAPI, source.address(), value, rawData, operation);
    // With a boolClipValue of 5 the on value is 4: a 4 checks the button and a 3 unchecks it, or
    // the other way round with inverted logic. For a given value, extra holds the number and is no
    // request to repaint.
    handleProcessChange(operation, (value == onValue()) != invertedLogic(), !given && extra != 0);
}

void COnOffButton::handleProcessChange(int operation, bool on, bool forceRepaint)
{
    if (operation > kOpPaste)
        return;
    if (forceRepaint)
        update();
    // A slot reached by setChecked may delete the button, and the helper must then leave
    // silentCount alone, as it went with the button.
    const QPointer<COnOffButton> alive(this);
    TMemSilentHelper silent(silentCount, operation);
    setChecked(on);
    if (!alive)
        silent.dismiss();
}

void COnOffButton::setNonBoolValue(int value)
{
    process(nullptr, kOpGivenValue, quint32(value));
}

void COnOffButton::handleStateChanged(int state)
{
    if (!NS_Utilities::mainThreadRunning() || !memAPI || silentCount > 0)
        return;
    const bool on = state == Qt::Checked;
    int value = on ? onValue() : 0;
    if (invertedLogic())
        value = value == 0 ? onValue() : 0;
    // A button that stands for one number of several writes nothing when it goes off, or its 0
    // would replace a number just written elsewhere.
    if (!on && value == 0 && boolClipValue() != 0 && !hasOffState())
        return;

    if (memAPIReady())
        writeParameter(value);
    else if (m_selectionObject)
        m_selectionObject->setValue(value);
}

void COnOffButton::disconnectAutomaticObserver()
{
    disconnect(this, &COnOffButton::stateChanged, this, &COnOffButton::handleStateChanged);
}

// Clip value 0 gives 1, 1 gives 0 and 5 gives 4.
int COnOffButton::onValue() const
{
    return boolClipValue() > 0 ? boolClipValue() - 1 : 1;
}

int COnOffButton::currentValue() const
{
    return m_selectionObject ? m_selectionObject->getValue() : readParameter();
}

// A button whose number is already the current value cannot be clicked off unless it has an off
// state. The value is read last, once there is something to read it from.
bool COnOffButton::refusesClick() const
{
    const bool hasValue = memAPI && (m_selectionObject || memAPIReady());
    return boolClipValue() != 0 && !hasOffState() && hasValue && currentValue() == onValue();
}

// The trigger that counts is the one for the state a click would lead to, so the answer changes
// once the button has toggled.
bool COnOffButton::togglesOnPress() const
{
    return (isChecked() ? offStateTrigger() : onStateTrigger()) == buttonPush;
}

bool COnOffButton::confirmed()
{
    // The window may close while the question is open.
    const QPointer<COnOffButton> alive(this);
    // This copy keeps the confirmer alive if it is replaced or the button is deleted while it
    // asks. The caller has made sure that there is one.
    const std::shared_ptr<COnOffConfirm> confirm = m_data->confirm;
    return confirm->confirm(this) && alive;
}

bool COnOffButton::hitButton(const QPoint &position) const
{
    return rect().contains(position) && !refusesClick();
}

void COnOffButton::mousePressEvent(QMouseEvent *event)
{
    if (disabledUI() || m_pressed || event->button() != Qt::LeftButton)
        return;

    const bool immediate = togglesOnPress();
    const bool asks = !immediate && m_data->confirm;
    if (asks && !confirmed())
        return;
    if (!immediate && !asks)
        setClicked(true);

    const QPointer<COnOffButton> alive(this);
    QPushButton::mousePressEvent(event);
    // The base class toggles on a release, so it is given one at once. After a question it gets
    // one too, because the real release may have gone to the question's window.
    if (alive && immediate)
        QPushButton::mouseReleaseEvent(event);
    else if (alive && asks)
        COnOffButton::mouseReleaseEvent(event);
    // A refused click stays here too, or the release that ends the pressed frame would go astray.
    event->accept();
}

void COnOffButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The pressed frame outlasts the release by kClickDelayMs so that a quick click can be seen.
    // It ends at once where there is no such frame or the trigger is the press.
    if (disabledUI() || m_data->frames[PressedFrame].isNull() || togglesOnPress())
        clickDelayDone();
    else if (m_pressed)
        QTimer::singleShot(kClickDelayMs, this, &COnOffButton::clickDelayDone);
    // This comes last because a slot for the click may delete the button.
    QPushButton::mouseReleaseEvent(event);
}

void COnOffButton::keyPressEvent(QKeyEvent *event)
{
    // The keyboard may do only what the mouse may.
    const bool clicks = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (clicks && (disabledUI() || refusesClick()))
        return;
    // After a yes the button clicks at once, as the question may swallow the key's release.
    // Repeats of a held key are dropped, or each would ask again.
    if (!clicks || !m_data->confirm || togglesOnPress())
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat() && confirmed())
        click();
}

bool COnOffButton::setClicked(bool pressed)
{
    if (pressed != m_pressed)
        update();
    return std::exchange(m_pressed, pressed);
}

void COnOffButton::clickDelayDone()
{
    setClicked(false);
}

bool COnOffButton::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // Sharing comes first, as reloadImage leaves frames alone that more than one button uses.
        shareData();
        reloadImage();
    }
    return QPushButton::event(event);
}

void COnOffButton::changeEvent(QEvent *event)
{
    // A disabled button never sees the release.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setClicked(false);
    QPushButton::changeEvent(event);
}

void COnOffButton::shareData()
{
    if (m_data->useCount > 0 || m_data->cacheKey.isEmpty())
        return;
    // Only strips of one category are shared: with more, the frames depend on the category of the
    // single button. Clearing the key marks the button as unshared, so a later polish does not try
    // again.
    TCacheServer *server = m_data->categories == 1 ? findCacheServer(parentWidget()) : nullptr;
    if (server)
        server->share(m_data);
    else
        m_data->cacheKey.clear();
}

void COnOffButton::reloadImage()
{
    COnOffButton_PD &data = *m_data;
    const int rows = data.rows;
    if (rows == 0 || data.categories == 0 || data.useCount > 1 || data.strip.isNull())
        return;

    const auto cut = [&](int row) {
        // A strip with too few rows repeats its last one: with one row, on and off look alike.
        const QPoint cell(m_category, std::min(row, rows - 1));
        return centredOn(m_backdrop, stripCell(data.strip, {data.categories, rows}, cell));
    };
    auto &frames = data.frames;
    frames[OnFrame] = cut(OnFrame);
    frames[OffFrame] = cut(OffFrame);
    // The on and off frames must be cut by now, as stateFrame reads them. With two rows the
    // pressed frame is the one for the on state; with three it is row 2.
    frames[PressedFrame] = rows > PressedFrame ? cut(PressedFrame) : stateFrame(true);
    frames[DisabledFrame] =
        data.hasDisableImage || rows == FrameCount ? cut(rows - 1) : frames[OnFrame];
    // The frames of a single category are now complete, so the strip can go, and later calls
    // return early until a new one is set. With several categories, setCurrentImage still needs
    // it.
    if (data.categories == 1)
        data.strip = {};
    setFixedSize(frames[OnFrame].size());
    update();
}

void COnOffButton::setCurrentImage(int category)
{
    if (category < 0 || category >= m_data->categories)
        return;
    m_category = category;
    reloadImage();
}

const QPixmap &COnOffButton::stateFrame(bool on) const
{
    return m_data->frames[on != imagesSwapped() ? OnFrame : OffFrame];
}

// Blinking, unless pressed, comes first, then disabled, then pressed. The reference points into
// m_data, so it must not be kept across a reloadImage. Without memAPI the phase stays false.
const QPixmap &COnOffButton::staticPixmap() const
{
    if (!m_pressed && blinkingMode()) {
        bool phase = false;
        if (memAPI)
            memAPI->MAPI_blinkingTimer(&phase);
        return stateFrame(phase);
    }
    if (!isEnabled() && !m_data->frames[DisabledFrame].isNull())
        return m_data->frames[DisabledFrame];
    if (m_pressed && useTrackingImage())
        return m_data->frames[PressedFrame];
    return stateFrame(isChecked());
}

void COnOffButton::repaintScreenPrimitive(QPainter &painter)
{
    if (isEnabled() || hasDisableImage())
        painter.drawPixmap(0, 0, staticPixmap());
    else
        painter.drawPixmap(0, 0, greyStripCell(stateFrame(isChecked()), {1, 1}, {}));
}

void COnOffButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}
