/*
 * Runs the editor against a simulated console and turns picture links into images. The constructor
 * starts the editor, waits until it is online and loads the example show, after which take() can
 * be called repeatedly. Each call closes what the last one left open, opens windows through the
 * program's own menu items, lets the event loop run for a moment and grabs the result.
 */
#include "tools/guide/Photographer.h"

#include "genericeditor/IComponentCore.h"
#include "host/CommandLine.h"
#include "interfaces/IClientServices.h"
#include "memapi/IMemAPI.h"
#include "tools/guide/ExampleShow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <stdexcept>

namespace {

constexpr QSize kProgramSize{1360, 880};
constexpr QMargins kDeskMargins{14, 14, 14, 14};
/// The corners of the workspace, in the order in which they get a window.
constexpr QPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kOnlineTimeoutMs = 60'000;
/// Long enough for the meters to rise.
constexpr int kExposureMs = 350;

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The simulator is declared before the window, so it exists when the editor starts and is
// destroyed after the window.
Photographer::Photographer(const QString &componentFile) : m_window(componentFile)
{
    // Nobody is there to answer, and the build must not wait for ever.
    auto *watch = new QTimer(&m_window);
    // A modal dialog runs an event loop of its own, in which this timer still fires.
    watch->callOnTimeout([] {
        if (const QWidget *dialog = QApplication::activeModalWidget())
            qFatal("The editor opened the dialog \"%s\"", qUtf8Printable(dialog->windowTitle()));
    });
    watch->start(1000);

    if (QString error; !m_window.start({}, &error))
        fail(error);
    m_window.resize(kProgramSize);
    for (const QDeadlineTimer deadline(kOnlineTimeoutMs); !model().isFullyOnline();) {
        if (deadline.hasExpired())
            fail("The simulated console does not answer.");
        runEventLoop(kExposureMs);
    }
    setUpExampleShow(model());
}

QImage Photographer::take(const QString &link)
{
    // Only the first colon separates, so an item may contain a colon but no comma: "desk:A,B"
    // gives the kind "desk" and the items A and B.
    const QString kind = link.section(u':', 0, 0);
    const QStringList items = link.section(u':', 1).split(u',');
    closeAll();

    QWidget *subject = &m_window;
    if (kind == "window" && items.size() == 1) {
        subject = pick(items.first());
    } else if (kind == "desk" && items.size() <= std::ssize(kCorners)) {
        const QRect desk = m_window.findChild<QMdiArea *>()->rect() - kDeskMargins;
        for (const QPoint *corner = kCorners; const QString &item : items) {
            QWidget *frame = pick(item);
            // What the frame leaves free, of which a corner takes all or nothing. On a desk 1000
            // wide, a frame of 400 leaves 600, so a right-hand window starts 600 in and ends at
            // the desk's edge.
            const QSize room = desk.size() - frame->size();
            frame->move(desk.x() + corner->x() * room.width(),
                        desk.y() + corner->y() * room.height());
            ++corner;
        }
    } else {
        fail(QString("The link \"%1\" names no picture.").arg(link));
    }
    runEventLoop(kExposureMs);
    return subject->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

IMemAPI &Photographer::model() const
{
    const auto core = queryInterface<IUnknown>(m_window.editor().services().get(), IID_IUnknown);
    return *dynamic_cast<IComponentCore &>(*core).memApi();
}

QWidget *Photographer::pick(const QString &item)
{
    for (QMenu *menu : m_window.findChildren<QMenu *>()) {
        // Some items get their texts only now.
        emit menu->aboutToShow();
        for (QAction *action : menu->actions()) {
            // The text must match exactly. Items with a submenu are passed over, and a match that
            // leaves no window active lets the search go on.
            if (action->menu() || action->text() != item)
                continue;
            action->trigger();
            QCoreApplication::processEvents();
            if (QWidget *frame = m_window.findChild<QMdiArea *>()->currentSubWindow())
                return frame;
        }
    }
    fail(QString("No menu item \"%1\" opens a window.").arg(item));
}

void Photographer::closeAll()
{
    // Spares the warning about an unsaved scene.
    model().MAPI_setIgnoreIntermediateChanges(true);
    model().MAPI_cs()->closeEditor(nullptr);
    model().MAPI_setIgnoreIntermediateChanges(false);
    // Carries out deletions that closing may have put off, before the next windows are opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
