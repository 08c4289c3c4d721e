#pragma once

#include <QLabel>

/// The small label that shows a knob's value under it while the mouse is over it. GUI thread only.
class CDialTip : public QLabel
{
    Q_OBJECT

public:
    /// Becomes a hidden sibling of \a dial, so that it may reach beyond the knob.
    explicit CDialTip(QWidget &dial);

    void setValueText(const QString &text);
    void showUnderDial();

private:
    QWidget &m_dial;
};
