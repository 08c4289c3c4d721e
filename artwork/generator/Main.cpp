/*
 * Runs a folder's painter once and writes its pictures and resource list. It first fixes the
 * environment, then creates the application, installs the message handler and checks the fonts, so
 * that warnings from the painting decide the exit code.
 */
#include "artwork/Artwork.h"
#include "artwork/theme/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool faultReported = false;

/// Any warning fails the build, but only at the end, so that one run names every fault.
void reportFault(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings and anything graver count as faults; debug and info messages are just printed.
    const bool fault = type != QtDebugMsg && type != QtInfoMsg;
    faultReported |= fault;
    std::fprintf(stderr, "%s%s\n", fault ? "error: " : "", qPrintable(message));
}

void requireFonts()
{
    for (const Theme::Face face : {Theme::Face::Medium, Theme::Face::Condensed}) {
        const QFont font = Theme::font(face, 9);
        // QFontInfo tells which font is really used, so a substitute shows up as another family
        // name.
        if (QFontInfo(font).family() != font.family())
            qWarning("The font %s is not installed; run scripts/setup", qPrintable(font.family()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RESOURCE-PREFIX RESOURCE-FOLDER FILE-FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }

    // The pictures must not depend on the desktop of whoever builds them.
    const QTemporaryDir home;
    // Qt reads these variables while the application is constructed, so they have to be set before
    // it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(reportFault);

    requireFonts();
    const QStringList arguments = QCoreApplication::arguments();
    Art::Pictures pictures(arguments[2], arguments[3]);
    paintPictures(pictures);
    pictures.writeResourceList(arguments[1]);
    return faultReported ? EXIT_FAILURE : EXIT_SUCCESS;
}
