#pragma once

#include "host/MidiPorts.h"

#include <QComboBox>

/// The choice of a MIDI port for one direction. GUI thread only.
class PortBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PortBox(QWidget *parent = nullptr);

    /// A chosen port that is not listed is shown as missing.
    void showPorts(const QList<MidiPort> &listed, const MidiPort &chosen);

    void showPopup() override;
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

    QList<MidiPort> m_ports;
};
