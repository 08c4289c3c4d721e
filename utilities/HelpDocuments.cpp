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
    showMessageBox(QMessageBox::Warning, parent, caption,
                   QStringLiteral("Failed to load \"%1\" help document.\n\n"
                                  "Please try re-installing the package.\n")
                       .arg(path));
}

} // namespace NS_Utilities
