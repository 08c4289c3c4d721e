#pragma once

#include "host/HostedEditor.h"
#include "host/MidiPorts.h"
#include "host/PortChoice.h"
#include "host/RecallRunner.h"

#include <QTimer>
#include <QWidget>

class HostBar;
struct StartOptions;

/// The program's window: the editor component's page above the host's bar. Destroying it takes the
/// component down. GUI thread only.
class HostWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HostWindow(QString componentFile);
    ~HostWindow() override;

    /// Starts the component and shows the window. False, with one sentence, when it cannot.
    bool start(const StartOptions &options, QString *error);

    const HostedEditor &editor() const { return m_editor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeOnScreen();
    void showSession(const QString &file, bool modified);
    void setOnline(bool online);

    void choosePort(EMidiDirection direction, const MidiPort &port);
    void followPorts();
    void assignPorts();
    void showPorts();

    void startRecall(bool toConsole);
    void finishRecall(HRESULT result);

    bool mayClose();

    const QString m_componentFile;
    QWidget *m_pageArea;
    HostBar *m_bar;
    bool m_online = false;
    bool m_portWasMissing = false;

    // Each needs those above it until it is destroyed.
    MidiPorts m_ports;
    PortChoice m_choice{m_ports};
    HostedEditor m_editor{m_ports};
    RecallRunner m_recall;
    QTimer m_rescanTimer;
};
