#pragma once

#include "interfaces/TMIDIProxyInOut.h"

#include <QIcon>
#include <QWidget>

class PortBox;
class QLabel;
class QProgressBar;
class QPushButton;

/// The slim bar under the editor: the ports, the online indicator and total recall. It only shows
/// and asks. GUI thread only.
class HostBar : public QWidget
{
    Q_OBJECT

public:
    explicit HostBar(QWidget *parent = nullptr);

    PortBox *portBox(EMidiDirection direction) const { return m_portBoxes[direction]; }

    void setOnlineIcon(const QIcon &icon);
    void setOnline(bool online);
    /// While a recall runs, its progress and Cancel are shown and the ports cannot be changed.
    void setRecalling(bool recalling);
    void setRecallProgress(int percent);
    /// A line of text that stays until the next one.
    void showMessage(const QString &text);
    void showWarning(const QString &text);

signals:
    void recallRequested(bool toConsole);
    void cancelRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateControls();

    PortBox *m_portBoxes[2];
    QLabel *m_lamp;
    QLabel *m_state;
    QLabel *m_message;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QPushButton *m_recall;
    QIcon m_onlineIcon;
    bool m_online = false;
    bool m_recalling = false;
};
