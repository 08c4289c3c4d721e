#include "utilities/HelpDocuments.h"

#include "utilities/MessageBoxes.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace NS_Utilities {
namespace {

constexpr int kPathLimit = 260;

} // namespace

QString moduleLocation(HINSTANCE module)
{
    return moduleFileName(module);
}

bool LaunchHelpSystem(const QString &path, QWidget * /*parent*/)
{
    // The desktop's opener runs detached, so it would report success for a missing file.
    const QFileInfo document(path);
    return path.size() < kPathLimit && document.exists()
           && QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}

void ShowHelpDocumentation(const QString &caption, QWidget *parent, const QString &file,
                           HINSTANCE module)
{
    const QString path = QFileInfo(moduleLocation(module)).absolutePath() + u'/' + file;
    if (LaunchHelpSystem(path, parent))
        return;
    // A document that is there lacks only a program to show it, and can still be opened otherwise.
    const QString text = QFileInfo::exists(path)
                             ? QStringLiteral("The help document \"%1\" could not be shown: no "
                                              "program to open it was found.\n\n"
                                              "Please open the file with a document viewer.\n")
                             : QStringLiteral("Failed to load \"%1\" help document.\n\n"
                                              "Please try re-installing the package.\n");
    showMessageBox(QMessageBox::Warning, parent, caption, text.arg(path));
}

} // namespace NS_Utilities
