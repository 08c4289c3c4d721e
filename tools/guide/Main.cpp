/*
 * Turns a Markdown text into a PDF guide whose pictures are taken from the running editor. main()
 * first separates the process from the user's own settings and display, then makeGuide() joins a
 * Photographer to a Typesetter through a callback that turns a picture link into an image. The
 * Typesetter asks for the images while it is being constructed, so they are all taken before the
 * output is opened. A std::runtime_error on the way is printed by main(), which then returns a
 * failure code.
 */
#include "artwork/theme/Style.h"
#include "tools/guide/Photographer.h"
#include "tools/guide/Typesetter.h"

#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

void printMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform says this of any window with a minimum size.
    if (!message.contains("propagateSizeHints"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

void require(bool done, const QFileDevice &file)
{
    if (!done)
        throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
}

void makeGuide(const QString &component, const QString &textFile, const QString &documentFile)
{
    QFile text(textFile);
    require(text.open(QIODevice::ReadOnly), text);

    Photographer photographer(component);
    const Typesetter guide(QString::fromUtf8(text.readAll()),
                           [&](const QString &link) { return photographer.take(link); });

    // The bytes go to a temporary file that replaces the target only on commit(), so an exception
    // before that leaves an earlier PDF as it was.
    QSaveFile document(documentFile);
    require(document.open(QIODevice::WriteOnly), document);
    guide.write(&document);
    require(document.commit(), document);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s COMPONENT MARKDOWN-FILE PDF-FILE\n", argv[0]);
        return EXIT_FAILURE;
    }

    // The builder's own settings name real MIDI ports, and a console may be listening on them.
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "error: %s\n", qUtf8Printable(home.errorString()));
        return EXIT_FAILURE;
    }
    // The environment must be complete before QApplication is constructed, which reads it to
    // choose its platform and scaling.
    for (const char *variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    for (const char *variable : {"QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_FONT_DPI"})
        qunsetenv(variable);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printMessage);
    const QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVEX2_VERSION));
    Theme::apply();

    try {
        const QStringList arguments = QCoreApplication::arguments();
        makeGuide(arguments[1], arguments[2], arguments[3]);
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
