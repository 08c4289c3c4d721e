/*
 * Joins the component's page, the bar, the ports, the port choice and the recall runner into the
 * main window. start() brings them up in order, and the window is shown only when nothing has
 * failed. From then on signals drive it: session and online status arrive queued from the editor,
 * port changes from MidiPorts, and clicks from the bar. Changes of ports end in showPorts(), which
 * refreshes both boxes and the missing-port warning. While the console is offline, a timer rescans
 * the ports.
 */
#include "host/HostWindow.h"

#include "artwork/theme/Theme.h"
#include "host/CommandLine.h"
#include "host/HostBar.h"
#include "host/PortBox.h"
#include "interfaces/EditorSettings.h"
#include "interfaces/IPrefsQuery.h"
#include "utilities/MessageBoxes.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr char kGeometryKey[] = "host/geometry";
constexpr int kRescanIntervalMs = 2000;
constexpr QSize kLeastPageSize{640, 360};
/// Room for the frame and the title bar, whose size is not known before the window is shown.
constexpr QMargins kFrameAllowance{4, 36, 4, 4};

/// The component's own default is a light grey, which would glare beside the dark editors.
void presetWorkspaceColor()
{
    QSettings settings = editorSettings();
    // Red stands for all three, so a colour that is already stored is left alone.
    if (settings.contains(preferenceSettingsKey(ePrefWorkspaceRed)))
        return;
    settings.setValue(preferenceSettingsKey(ePrefWorkspaceRed), Theme::kDesk.red());
    settings.setValue(preferenceSettingsKey(ePrefWorkspaceGreen), Theme::kDesk.green());
    settings.setValue(preferenceSettingsKey(ePrefWorkspaceBlue), Theme::kDesk.blue());
}

QString sessionName(const QString &file)
{
    return file.isEmpty() ? HostWindow::tr("Untitled") : QFileInfo(file).fileName();
}

} // namespace

HostWindow::HostWindow(QString componentFile)
    : m_componentFile(std::move(componentFile)), m_pageArea(new QWidget), m_bar(new HostBar)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_pageArea, 1);
    layout->addWidget(m_bar);
    // A first value; placeOnScreen() lowers it when the screen is too small.
    m_pageArea->setMinimumSize(kLeastPageSize);
    // m_pageArea is a plain widget, so eventFilter() watches its resizes and passes the size to
    // the page.
    m_pageArea->installEventFilter(this);

    // Queued, so the slots run from the event loop and never inside the call that emitted the
    // signal.
    connect(&m_editor, &HostedEditor::sessionStatus, this, &HostWindow::showSession,
            Qt::QueuedConnection);
    connect(&m_editor, &HostedEditor::onlineStatus, this, &HostWindow::setOnline,
            Qt::QueuedConnection);

    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        const PortBox *box = m_bar->portBox(direction);
        connect(box, &PortBox::aboutToShowPorts, &m_ports, &MidiPorts::rescan);
        connect(box, &PortBox::portChosen, this,
                [this, direction](const MidiPort &port) { choosePort(direction, port); });
    }
    connect(&m_ports, &MidiPorts::openFailed, m_bar, [this](const QString &name) {
        m_bar->showWarning(tr("Could not open \"%1\".").arg(name));
    });
    connect(&m_ports, &MidiPorts::portsChanged, this, &HostWindow::followPorts);
    m_rescanTimer.setInterval(kRescanIntervalMs);
    connect(&m_rescanTimer, &QTimer::timeout, &m_ports, &MidiPorts::rescan);

    connect(m_bar, &HostBar::recallRequested, this, &HostWindow::startRecall);
    connect(m_bar, &HostBar::cancelRequested, &m_recall, &RecallRunner::cancel);
    connect(&m_recall, &RecallRunner::progressed, m_bar, &HostBar::setRecallProgress);
    connect(&m_recall, &RecallRunner::finished, this, &HostWindow::finishRecall);
}

HostWindow::~HostWindow()
{
    // The members run the event loop while they go, and nothing may reach them from there.
    m_rescanTimer.stop();
    // m_pageArea is a child and is deleted after the members, so a late resize would otherwise
    // reach a destroyed m_editor.
    m_pageArea->removeEventFilter(this);
    disconnect(&m_ports, nullptr, this, nullptr);
    disconnect(&m_editor, nullptr, this, nullptr);
    // Disconnecting does not take back queued calls that are already posted.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

bool HostWindow::start(const StartOptions &options, QString *error)
{
    // The choice comes first, because the editor is started with its port ids.
    if (!m_choice.start(options, error))
        return false;

    presetWorkspaceColor();
    if (!m_editor.start(m_componentFile, m_choice.port(eMidiInput).id,
                        m_choice.port(eMidiOutput).id, error)) {
        return false;
    }
    // Only ports named on the command line must open. A remembered port may be absent; showPorts()
    // then warns about it.
    for (const EMidiDirection direction : {eMidiInput, eMidiOutput}) {
        const QString &name = options.portNames[direction];
        if (!name.isEmpty() && !m_ports.isOpen(direction)) {
            *error = tr("The MIDI port \"%1\" could not be opened.").arg(name);
            return false;
        }
    }
    if (!options.sessionFile.isEmpty() && !m_editor.openSession(options.sessionFile, error))
        return false;

    m_bar->setOnlineIcon(m_editor.onlineIcon());
    m_rescanTimer.start();
    showPorts();
    // Gives the window its title without waiting for a queued status.
    showSession(m_editor.sessionFile(), false);
    placeOnScreen();
    show();
    m_editor.showPage(m_pageArea);
    return true;
}

bool HostWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pageArea && event->type() == QEvent::Resize)
        m_editor.resizePage(m_pageArea->size());
    // Passed on, so m_pageArea still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    // The question comes first: if the user stays, a running recall goes on and the stored
    // geometry is untouched.
    event->setAccepted(mayClose());
    if (event->isAccepted()) {
        m_recall.cancel();
        editorSettings().setValue(kGeometryKey, saveGeometry());
    }
}

void HostWindow::placeOnScreen()
{
    // The allowance takes 8 pixels of width and 40 of height, so 1366 x 768 leaves 1358 x 728.
    const QSize room = screen()->availableSize().shrunkBy(kFrameAllowance);
    // On a small or much enlarged screen the window must still fit; the workspace scrolls.
    m_pageArea->setMinimumSize(
        kLeastPageSize.boundedTo(room - QSize(0, m_bar->minimumSizeHint().height())));
    // Without a stored geometry this returns false, and the size is worked out from the page and
    // the bar.
    if (restoreGeometry(editorSettings().value(kGeometryKey).toByteArray()))
        return;
    const QSize wanted = m_editor.pageSize() + QSize(0, m_bar->sizeHint().height());
    resize(wanted.boundedTo(room));
    // On a low screen the tallest editors need every line.
    if (wanted.height() > room.height())
        setWindowState(Qt::WindowMaximized);
}

void HostWindow::showSession(const QString &file, bool modified)
{
    // Qt replaces [*] in a title with the modified mark and shows a doubled one as plain text, so
    // a file name may contain it.
    const QString name = sessionName(file).replace("[*]", "[*][*]");
    setWindowTitle(tr("%1[*] - CORVEX2 Editor").arg(name));
    // After the title, since Qt warns when there is no [*] to mark.
    setWindowModified(modified);
}

void HostWindow::setOnline(bool online)
{
    // Stores the new state and returns when it equals the old one. Otherwise repeated offline
    // reports would reopen the ports and restart the timer each time.
    if (std::exchange(m_online, online) == online)
        return;
    m_bar->setOnline(online);

    // While the console answers, the ports that matter are there.
    if (online) {
        m_rescanTimer.stop();
    } else {
        m_ports.reopen();
        m_rescanTimer.start();
    }
}

void HostWindow::choosePort(EMidiDirection direction, const MidiPort &port)
{
    // Clears the last text; showPorts() below puts a warning back if a port is still missing.
    m_bar->showMessage({});
    // Choosing a port again is the way to try it again.
    if (port == m_choice.port(direction) && !m_online)
        m_ports.reopen();
    // Only now, since the test above needs the previous choice.
    m_choice.choose(direction, port);
    assignPorts();
    showPorts();
}

void HostWindow::followPorts()
{
    // The component hears of the new port list before it is given ids from it.
    m_editor.announcePorts();
    if (m_choice.followByName())
        assignPorts();
    showPorts();
}

void HostWindow::assignPorts()
{
    m_editor.setPorts(m_choice.port(eMidiInput).id, m_choice.port(eMidiOutput).id);
}

void HostWindow::showPorts()
{
    for (const EMidiDirection direction : {eMidiInput, eMidiOutput})
        m_bar->portBox(direction)->showPorts(m_ports.list(direction), m_choice.port(direction));

    // A port that has gone only falls silent, so nothing else would tell the user.
    const bool noInput = m_choice.isMissing(eMidiInput);
    const bool noOutput = m_choice.isMissing(eMidiOutput);
    if (noInput && noOutput)
        m_bar->showWarning(tr("The MIDI ports are missing."));
    else if (noInput)
        m_bar->showWarning(tr("The MIDI input is missing."));
    else if (noOutput)
        m_bar->showWarning(tr("The MIDI output is missing."));
    else if (m_portWasMissing)
        m_bar->showMessage({});
    // Remembers that the message line was given this warning. The line is cleared only in that
    // case, so a rescan does not wipe other text, such as the result of a recall.
    m_portWasMissing = noInput || noOutput;
}

void HostWindow::startRecall(bool toConsole)
{
    const QString question = toConsole
                                 ? tr("Replace all of the console's settings with this session?")
                                 : tr("Replace this session's settings with the console's?");
    if (NS_Utilities::showMessageBox(QMessageBox::Question, this, tr("Total Recall"), question,
                                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
                                     QMessageBox::Cancel)
        != QMessageBox::Ok) {
        return;
    }
    m_bar->showMessage(toConsole ? tr("Sending...") : tr("Receiving..."));
    // Before start(), so that a recall which ends at once still leaves the bar idle through
    // finishRecall().
    m_bar->setRecalling(true);
    m_recall.start(m_editor.services(), toConsole);
}

void HostWindow::finishRecall(HRESULT result)
{
    m_bar->setRecalling(false);
    if (result == S_OK)
        m_bar->showMessage(tr("Total recall complete."));
    else if (result == E_ABORT)
        m_bar->showWarning(tr("Total recall cancelled."));
    else
        m_bar->showWarning(tr("Total recall failed. Check the connection."));
}

bool HostWindow::mayClose()
{
    if (!m_editor.isModified())
        return true;

    const QString caption = tr("Save Changes");
    const QMessageBox::StandardButton answer = NS_Utilities::showMessageBox(
        QMessageBox::Warning, this, caption,
        tr("Save changes to %1?").arg(sessionName(m_editor.sessionFile())),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
        QMessageBox::Cancel);
    // Discard closes without saving, and Cancel keeps the window open.
    if (answer != QMessageBox::Save)
        return answer == QMessageBox::Discard;

    QString error;
    const bool saved = m_editor.saveSession(this, &error);
    // When saveSession() returns false with no text, no box is shown and the window stays open.
    if (!error.isEmpty())
        NS_Utilities::showMessageBox(QMessageBox::Critical, this, caption, error);
    return saved;
}
