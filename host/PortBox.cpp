#include "host/PortBox.h"

#include <QWheelEvent>

namespace {

constexpr int kNameLength = 16;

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
}

void PortBox::showPopup()
{
    emit aboutToShowPorts();
    QComboBox::showPopup();
}

void PortBox::wheelEvent(QWheelEvent *event)
{
    // A stray turn of the wheel must not disconnect the console.
    event->ignore();
}

void PortBox::addPort(const MidiPort &port, const QString &text)
{
    m_ports.append(port);
    addItem(text);
}
