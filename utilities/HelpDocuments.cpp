#include "utilities/HelpDocuments.h"

#include "utilities/MessageBoxes.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace NS_Utilities {
namespace {

constexpr int kPathLimit = 260;
constexpr int kQueryTimeoutMs = 3000;

enum class Outcome { Shown, Missing, TooLong, NoProgram };

/// Whether the desktop names a program for the document's type, where its MIME tool is there to
/// say; a query that gives no answer refuses nothing.
bool desktopHasProgramFor(const QFileInfo &document)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return true;
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"),
                       QMimeDatabase().mimeTypeForFile(document).name()});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

/// Shows the document with the desktop's program for its type. The desktop's opener runs detached
/// and reports success whatever then comes of it, so a missing file and a type that no program
/// shows are found out first.
Outcome showDocument(const QString &path)
{
    const QFileInfo document(path);
    if (!document.exists())
        return Outcome::Missing;
    if (path.size() >= kPathLimit)
        return Outcome::TooLong;
    return desktopHasProgramFor(document)
                   && QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()))
               ? Outcome::Shown
               : Outcome::NoProgram;
}

} // namespace

QString moduleLocation(HINSTANCE module)
{
    return moduleFileName(module);
}

bool LaunchHelpSystem(const QString &path, QWidget * /*parent*/)
{
    return showDocument(path) == Outcome::Shown;
}

void ShowHelpDocumentation(const QString &caption, QWidget *parent, const QString &file,
                           HINSTANCE module)
{
    const QString path = QFileInfo(moduleLocation(module)).absolutePath() + u'/' + file;
    // A document that is there can still be opened another way, so the warning names it.
    QString reason;
    switch (showDocument(path)) {
    case Outcome::Shown:
        return;
    case Outcome::Missing:
        showMessageBox(QMessageBox::Warning, parent, caption,
                       QStringLiteral("Failed to load \"%1\" help document.\n\n"
                                      "Please try re-installing the package.\n")
                           .arg(path));
        return;
    case Outcome::TooLong:
        reason = QStringLiteral("its path is too long");
        break;
    case Outcome::NoProgram:
        reason = QStringLiteral("no program to open it was found");
        break;
    }
    showMessageBox(QMessageBox::Warning, parent, caption,
                   QStringLiteral("The help document \"%1\" could not be shown: %2.\n\n"
                                  "Please open the file with a document viewer.\n")
                       .arg(path, reason));
}

} // namespace NS_Utilities
