/*
 * Runs the widget gallery as a program: it parses the options, creates the console model, builds
 * the window on it and selects the requested page. Without a save folder it then enters the event
 * loop; with one it writes pictures and ends with a matching exit status.
 */
#include "artwork/theme/Style.h"
#include "console/Factory.h"
#include "memapi/IMemAPI.h"
#include "platform/ComPtr.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/Window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

/// Long enough for the model's notifications to arrive and for moving things to start.
constexpr int kSettleMs = 400;

bool savePages(Gallery::Window &window, const QStringList &titles, const QDir &folder)
{
    QDir().mkpath(folder.path());
    for (const QString &title : titles) {
        window.showPage(title);
        QEventLoop loop;
        // The local loop keeps events flowing while the page settles; grabbing at once would miss
        // notifications and animation.
        QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
        loop.exec();
        const QString path = folder.filePath(title + u".png"_s);
        if (!window.grabPage().save(path)) {
            qCritical("Cannot write %s", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    Theme::apply();

    // Pages register themselves from namespace-scope objects, so the map is already filled here.
    const QStringList titles = Gallery::Page::all().keys();
    const QCommandLineOption page(u"page"_s, u"Show one of: %1."_s.arg(titles.join(u", "_s)),
                                  u"title"_s);
    const QCommandLineOption save(u"save"_s, u"Save that page, or all, as pictures and quit."_s,
                                  u"folder"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Shows every widget, bound to the console model."_s);
    parser.addHelpOption();
    parser.addOptions({page, save});
    parser.process(application);

    const auto model =
        queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    // Declared between the model and the window, so on return the window goes first, then the
    // model is told to close, and only then is its reference released.
    const auto closeModel = qScopeGuard([&model] {
        model->MAPI_closingDown(true);
        // Posted notifications hold references to the model.
        QCoreApplication::sendPostedEvents();
    });

    Gallery::Window window(*model);
    // showHelp ends the process, so an unknown title goes no further.
    if (parser.isSet(page) && !window.showPage(parser.value(page)))
        parser.showHelp(EXIT_FAILURE);
    window.show();
    if (!parser.isSet(save))
        return QApplication::exec();
    // Titles match in any case, but the file takes the spelling given: METERS is saved as
    // METERS.png.
    const QStringList wanted = parser.isSet(page) ? QStringList(parser.value(page)) : titles;
    return savePages(window, wanted, parser.value(save)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
