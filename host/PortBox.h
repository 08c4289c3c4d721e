#pragma once

#include "host/MidiPorts.h"

#include <QComboBox>

class QStyleOptionComboBox;

/// The choice of a MIDI port for one direction. GUI thread only.
class PortBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PortBox(QWidget *parent = nullptr);

    /// A chosen port that is not listed is shown as missing.
    void showPorts(const QList<MidiPort> &listed, const MidiPort &chosen);

    /// The chosen port's name as the box shows it: whole where it fits, else without its middle.
    QString shownText() const;

    void showPopup() override;
    /// As wide as the longest name listed, within reason. The tooltip has the chosen name whole.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user is about to see the list, which may still be brought up to date.
    void aboutToShowPorts();
    void portChosen(const MidiPort &port);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void addPort(const MidiPort &port, const QString &text);
    QRect nameField(const QStyleOptionComboBox &option) const;

    QList<MidiPort> m_ports;
};
