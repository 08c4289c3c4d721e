#include "host/PortBox.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kNameLength = 16;
/// What a name may shrink to where the screen is narrow; it loses its middle.
constexpr int kLeastNameLength = 8;
/// What a box may grow to for its longest name: both still leave the bar its room at the width
/// that the window first opens with.
constexpr int kMostNameLength = 40;
constexpr int kTextMargins = 2;

} // namespace

PortBox::PortBox(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kNameLength);
    // Keys that are meant for an editor must not end up here after a click.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit portChosen(m_ports.value(index)); });
}

void PortBox::showPorts(const QList<MidiPort> &listed, const MidiPort &chosen)
{
    clear();
    m_ports.clear();
    addPort({}, tr("None"));
    for (const MidiPort &port : listed)
        addPort(port, port.name);
    if (!chosen.id.isNull() && !listed.contains(chosen))
        addPort(chosen, tr("Missing: %1").arg(chosen.name));

    setCurrentIndex(chosen.id.isNull() ? 0 : int(m_ports.indexOf(chosen)));
    setToolTip(chosen.name);
    updateGeometry();
    // An open list would keep its old height.
    if (view()->isVisible())
        QComboBox::showPopup();
}

void PortBox::showPopup()
{
    emit aboutToShowPorts();
    QComboBox::showPopup();
}

QString PortBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle,
                                    nameField(option).width() - kTextMargins);
}

QSize PortBox::sizeHint() const
{
    QSize hint = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect({}, hint);
    const int frame = hint.width() - nameField(option).width() + kTextMargins;

    // Whole pixels would round a name down by a fraction, and then it would lose its middle.
    const QFontMetricsF metrics(font());
    qreal longest = 0;
    for (int index = 0; index < count(); ++index)
        longest = std::max(longest, metrics.horizontalAdvance(itemText(index)));
    const qreal most = metrics.horizontalAdvance(u'x') * kMostNameLength;
    hint.setWidth(std::max(hint.width(), frame + qCeil(std::min(longest, most))));
    return hint;
}

QSize PortBox::minimumSizeHint() const
{
    QSize least = QComboBox::minimumSizeHint();
    least.rwidth() -= fontMetrics().horizontalAdvance(u'x') * (kNameLength - kLeastNameLength);
    return least;
}

void PortBox::paintEvent(QPaintEvent * /*event*/)
{
    // Ports of one device differ at the end of their names, so a long name loses its middle.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = shownText();

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PortBox::wheelEvent(QWheelEvent *event)
{
    // A stray turn of the wheel must not disconnect the console.
    event->ignore();
}

QRect PortBox::nameField(const QStyleOptionComboBox &option) const
{
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

void PortBox::addPort(const MidiPort &port, const QString &text)
{
    m_ports.append(port);
    addItem(text);
}
