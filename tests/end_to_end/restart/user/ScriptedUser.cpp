/*
 * Plays the user inside the running program. A timer takes the first step from a list, looks its
 * verb up and calls the matching function, which finds its widget among those of the application
 * and acts on it. A step is removed only when its function returns true, so each one also waits
 * for what the step before it set going. The report goes to standard output for the process that
 * started the program.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Returns the first match or null. The order of the widgets is unspecified, so a condition should
// fit just one of them.
template<typename Widget, typename Condition>
Widget *findWidget(Condition matches)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *candidate = qobject_cast<Widget *>(widget); candidate && matches(*candidate))
            return candidate;
    }
    return nullptr;
}

template<typename Widget = QWidget>
Widget *shown(const QString &name = {})
{
    return findWidget<Widget>([&](const Widget &widget) {
        return widget.isVisible() && (name.isEmpty() || widget.objectName() == name);
    });
}

// Each step says whether it is done. It is tried again until it is.

bool pick(const QString &text)
{
    // The condition does the work itself: it triggers the item as soon as the text matches, and
    // its true ends the search. The menu need not be open, and the text must match exactly.
    return findWidget<QMenu>([&](const QMenu &menu) {
        for (QAction *item : menu.actions()) {
            if (item->text() == text) {
                item->trigger();
                return true;
            }
        }
        return false;
    });
}

bool click(const QString &name)
{
    QWidget *widget = shown(name);
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton);
    return widget;
}

bool nudge(const QString &name)
{
    QWidget *widget = shown(name);
    // The up key raises a number field by one step, so a field at 0 then reports 1.
    if (widget)
        QTest::keyClick(widget, Qt::Key_Up);
    return widget;
}

bool chooseFile(const QString &path)
{
    auto *dialog = shown<QFileDialog>();
    if (dialog) {
        // This is the name field of Qt's own file dialog. Return accepts the path as a user would.
        auto *field = dialog->findChild<QLineEdit *>("fileNameEdit");
        field->setText(path);
        QTest::keyClick(field, Qt::Key_Return);
    }
    return dialog;
}

bool moveWindow(const QString &place)
{
    // Moves whichever window is current, so a move belongs right after the steps that bring its
    // window up. "30,20" is split at the comma into x 30 and y 20.
    shown<QMdiArea>()->currentSubWindow()->move(place.section(u',', 0, 0).toInt(),
                                                place.section(u',', 1).toInt());
    return true;
}

bool awaitTitle(const QString &start)
{
    const QWidget *window = shown<QMdiArea>()->window();
    // The title alone could appear early, so the window must also be free of unsaved changes
    // before the step counts as done.
    return window->windowTitle().startsWith(start) && !window->isWindowModified();
}

bool awaitWidget(const QString &name)
{
    return shown(name);
}

/// Prints each window with its place, and its lit switches and number fields.
bool report(const QString &)
{
    for (const QMdiSubWindow *frame : shown<QMdiArea>()->subWindowList()) {
        std::printf("%s at %d,%d\n", qUtf8Printable(frame->windowTitle()), frame->x(), frame->y());
        for (const QWidget *widget : frame->widget()->findChildren<QWidget *>()) {
            // A property that a widget lacks counts as 0, so one sum serves switches and number
            // fields alike. Zero results aren't printed.
            const int value =
                widget->property("checked").toInt() + widget->property("value").toInt();
            if (widget->isVisible() && value != 0)
                std::printf("%s = %d\n", qUtf8Printable(widget->objectName()), value);
        }
    }
    return true;
}

} // namespace

/// Works the unchanged program from the inside, as a plug-in that Qt loads into it. SCRIPTED_USER
/// holds the steps, one "verb argument" a line; after the last the program quits. GUI thread only.
class ScriptedUser : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ScriptedUser.json")

public:
    QObject *create(const QString & /*key*/, const QString & /*options*/) override
    {
        auto *timer = new QTimer;
        timer->callOnTimeout(this, &ScriptedUser::step);
        // The event dispatcher does not exist yet.
        QMetaObject::invokeMethod(
            timer, [timer] { timer->start(20); }, Qt::QueuedConnection);
        return timer;
    }

private:
    void step()
    {
        // A verb has to be in this table, as looking up an absent one gives a null function
        // pointer.
        static const QHash<QString, bool (*)(const QString &)> verbs = {
            {"pick", pick},       {"click", click},      {"nudge", nudge},     {"file", chooseFile},
            {"move", moveWindow}, {"title", awaitTitle}, {"see", awaitWidget}, {"report", report},
        };
        // An empty list means that the step before was the last one. Otherwise "pick GEQ Library"
        // is cut at its first space into the verb "pick" and the argument "GEQ Library", so
        // arguments may hold spaces.
        if (m_steps.isEmpty())
            QCoreApplication::exit();
        else if (verbs[m_steps.first().section(u' ', 0, 0)](m_steps.first().section(u' ', 1)))
            m_steps.removeFirst();
    }

    QStringList m_steps = qEnvironmentVariable("SCRIPTED_USER").split(u'\n');
};

#include "ScriptedUser.moc"
