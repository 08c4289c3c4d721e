// Preloaded into the editor and into the bare program, so that both are measured as they are and
// in the same way. It prints a line when the program has painted itself. With CORVEX2_PROBE_ROUNDS
// it then opens and closes every window that many times, and prints the resident KiB, a line each
// time that all are open and a line each time that all are closed.

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr QSize kWindowSize{1280, 900};
constexpr int kAfterItemMs = 30;
constexpr int kAfterRoundMs = 500;

void print(long long number)
{
    std::printf("%lld\n", number);
    std::fflush(stdout);
}

long long residentKiB()
{
    QFile pages("/proc/self/statm");
    pages.open(QIODevice::ReadOnly);
    return pages.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// From inside the event loop, as a click would: only then does it see to deferred deletions.
void pick(QAction &action, int waitMs)
{
    QTimer::singleShot(0, &action, &QAction::trigger);
    wait(waitMs);
}

QAction &item(const QWidget &menu, const char *text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return *action;
    }
    qFatal("There is no menu item \"%s\"", text);
}

void openAll(const QMenu &menu)
{
    for (QAction *action : menu.actions()) {
        if (const QMenu *submenu = action->menu()) {
            openAll(*submenu);
        } else if (!action->isSeparator() && !action->text().startsWith("Close")) {
            pick(*action, kAfterItemMs);
        }
    }
}

void runRounds(QWidget &window, int rounds)
{
    const auto *bar = window.findChild<QMenuBar *>();
    const QMenu *windows = bar ? item(*bar, "&Windows").menu() : nullptr;
    const auto *workspace = window.findChild<QMdiArea *>();
    window.resize(kWindowSize);

    for (int round = 0; round < rounds; ++round) {
        if (windows)
            openAll(*windows);
        wait(kAfterRoundMs);
        if (windows && workspace->subWindowList().isEmpty())
            qFatal("No window has opened");
        print(residentKiB());

        if (windows)
            pick(item(*windows, "Close All"), kAfterRoundMs);
        print(residentKiB());
    }
}

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !isAwaited(*static_cast<QWidget *>(watched)))
            return false;
        qApp->removeEventFilter(this);
        // Posted, so that the painting is over and on the screen.
        QMetaObject::invokeMethod(
            this,
            [window = static_cast<QWidget *>(watched)->window()] {
                print(0);
                runRounds(*window, qEnvironmentVariableIntValue("CORVEX2_PROBE_ROUNDS"));
                std::_Exit(EXIT_SUCCESS);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    /// The editor's filled menu bar, or the workspace of a program that is only a main window.
    static bool isAwaited(const QWidget &widget)
    {
        if (widget.inherits("QMenuBar"))
            return !widget.actions().isEmpty();
        return QCoreApplication::applicationName() == "corvex2-bare"
               && qobject_cast<QMdiArea *>(widget.parent());
    }
};

void watchApplication()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchApplication)
