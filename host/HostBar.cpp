/*
 * Lays out one row of controls and keeps it in step with two flags, m_online and m_recalling.
 * Their setters store the value and call updateControls(), which works out the dependent widgets
 * afresh, so the setters may come in any order. User actions leave as signals: the recall menu and
 * Cancel change no state here. The port boxes are reached through portBox(), and the bar itself
 * only enables and disables them.
 */
#include "host/HostBar.h"

#include "artwork/theme/Theme.h"
#include "host/PortBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace {

/// Low enough to leave the tallest editor its room on a screen of 768 lines.
constexpr QMargins kMargins{10, 3, 10, 2};
constexpr int kSpacing = 6;
constexpr int kGroupSpacing = 10;
constexpr QSize kLampSize{16, 16};
constexpr int kProgressWidth = 140;

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// The widgets are made without a parent; adding them to the layout gives them to the bar, which
// then owns them.
HostBar::HostBar(QWidget *parent)
    : QWidget(parent), m_portBoxes{new PortBox, new PortBox}, m_lamp(new QLabel),
      m_state(new QLabel), m_message(new QLabel), m_progress(new QProgressBar),
      m_cancel(new QPushButton(tr("Cancel"))), m_recall(new QPushButton(tr("Total Recall")))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargins);
    layout->setSpacing(kSpacing);

    m_lamp->setFixedSize(kLampSize);
    m_lamp->setAlignment(Qt::AlignCenter);
    m_state->setObjectName("onlineState");
    // Room for "Offline", so that the shorter "Online" does not shift the controls to the right of
    // it.
    m_state->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Offline")) + kSpacing);
    layout->addWidget(m_lamp);
    layout->addWidget(m_state);

    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        auto *label = new QLabel(direction == eMidiInput ? tr("MIDI In") : tr("MIDI Out"));
        label->setBuddy(m_portBoxes[direction]);
        setTextColor(label, Theme::kLegendDim);
        layout->addSpacing(kGroupSpacing);
        layout->addWidget(label);
        layout->addWidget(m_portBoxes[direction]);
    }

    // A port's name may be anything, and a long one must not widen the window.
    m_message->setObjectName("message");
    m_message->setTextFormat(Qt::PlainText);
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addSpacing(kGroupSpacing);
    // As the only item with a stretch, the message takes the spare width and keeps the buttons at
    // the right edge.
    layout->addWidget(m_message, 1);

    auto *menu = new QMenu(m_recall);
    menu->addAction(tr("From Console to &Editor..."), this,
                    [this] { emit recallRequested(false); });
    menu->addAction(tr("From Editor to &Console..."), this, [this] { emit recallRequested(true); });
    m_recall->setObjectName("recall");
    m_recall->setMenu(menu);
    // The style leaves no gap between the text and the menu's arrow.
    m_recall->setMinimumWidth(m_recall->sizeHint().width() + 2 * kGroupSpacing);
    // Reached by Tab but not by a click, which leaves the keyboard focus where it was.
    m_recall->setFocusPolicy(Qt::TabFocus);
    m_cancel->setObjectName("cancel");
    m_cancel->setFocusPolicy(Qt::TabFocus);
    connect(m_cancel, &QPushButton::clicked, this, &HostBar::cancelRequested);
    m_progress->setFixedWidth(kProgressWidth);
    layout->addWidget(m_progress);
    layout->addWidget(m_cancel);
    layout->addWidget(m_recall);

    updateControls();
}

void HostBar::setOnlineIcon(const QIcon &icon)
{
    m_onlineIcon = icon;
    updateControls();
}

void HostBar::setOnline(bool online)
{
    m_online = online;
    updateControls();
}

void HostBar::setRecalling(bool recalling)
{
    m_recalling = recalling;
    // Reset at both ends, so the next recall does not open with the last one's percentage.
    m_progress->setValue(0);
    updateControls();
}

void HostBar::setRecallProgress(int percent)
{
    m_progress->setValue(percent);
}

void HostBar::showMessage(const QString &text)
{
    // Messages and warnings share the label, so the colour is set each time; otherwise a warning's
    // would stay.
    setTextColor(m_message, Theme::kLegendDim);
    m_message->setText(text);
}

void HostBar::showWarning(const QString &text)
{
    setTextColor(m_message, Theme::kWarning);
    m_message->setText(text);
}

void HostBar::paintEvent(QPaintEvent * /*event*/)
{
    QPainter(this).fillRect(0, 0, width(), 1, Theme::kOutline);
}

void HostBar::updateControls()
{
    // Until setOnlineIcon() is called the icon is null and the lamp stays blank.
    m_lamp->setPixmap(m_onlineIcon.pixmap(kLampSize, devicePixelRatio(), QIcon::Normal,
                                          m_online ? QIcon::On : QIcon::Off));
    m_state->setText(m_online ? tr("Online") : tr("Offline"));
    setTextColor(m_state, m_online ? Theme::kSafe : Theme::kLegendDim);

    for (PortBox *box : m_portBoxes)
        box->setEnabled(!m_recalling);
    m_progress->setVisible(m_recalling);
    m_cancel->setVisible(m_recalling);
    // Cancel takes the place of Total Recall while one runs. Offline, the button stays visible but
    // cannot be used.
    m_recall->setVisible(!m_recalling);
    m_recall->setEnabled(m_online);
}
