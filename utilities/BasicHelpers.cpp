/*
 * Small helpers without shared state: string copies and object creation for COM, questions to the
 * Qt application, and checks on files and folders. Both string functions go through one copying
 * routine. Failure shows in the return value, as a null pointer or false.
 */
#include "utilities/BasicHelpers.h"

#include "platform/CreateInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace {

char16_t *copyToTaskMemory(QStringView text)
{
    // One unit more than the text, for the zero: three characters take 8 bytes. copy_n returns the
    // place just after the text, which is where the zero goes.
    auto *copy = static_cast<char16_t *>(CoTaskMemAlloc((text.size() + 1) * sizeof(char16_t)));
    if (copy)
        *std::copy_n(text.utf16(), text.size(), copy) = u'\0';
    return copy;
}

} // namespace

char16_t *CreateOLEString(const QString &text)
{
    return copyToTaskMemory(text);
}

char16_t *CreateOLEString(const char16_t *text)
{
    return copyToTaskMemory(text);
}

IUnknown *CreateIUnknown(const GUID &interfaceId, const GUID &classId)
{
    void *object = nullptr;
    const HRESULT result = CoCreateInstance(classId, nullptr, interfaceId, &object);
    // The object was asked for as `interfaceId`, so the caller may cast the result to that
    // interface. Every COM interface begins with IUnknown.
    return SUCCEEDED(result) ? static_cast<IUnknown *>(object) : nullptr;
}

namespace NS_Utilities {

bool mainThreadRunning()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void milisecondDelay(long milliseconds)
{
    // msleep takes an unsigned number, so a negative delay would turn into a very long one.
    if (milliseconds > 0)
        QThread::msleep(milliseconds);
}

int modifierState()
{
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
    return (held.testFlag(Qt::ShiftModifier) ? kShiftButton : 0)
           | (held.testFlag(Qt::ControlModifier) ? kControlButton : 0)
           | (held.testFlag(Qt::AltModifier) ? kAltButton : 0);
}

bool cancelPopupWidgets()
{
    if (mainThreadRunning()) {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Asked again, because a widget can refuse to close, and another popup may have been open
    // beneath it.
    return !QApplication::activePopupWidget();
}

void enumDirectory(QDir &folder, QStringList &out, bool recursive)
{
    // Without links, a link to a parent folder cannot make the recursion endless. The filter stays
    // set on the caller's `folder`.
    folder.setFilter(QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    const QFileInfoList entries = folder.entryInfoList();
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir()) {
            out.append(entry.absoluteFilePath());
        } else if (recursive) {
            QDir subFolder(entry.absoluteFilePath());
            enumDirectory(subFolder, out, true);
        }
    }
}

QString refusalToRead(const QString &path)
{
    const QFileInfo entry(path);
    // QFileInfo looks through links, so a dangling link counts as a path that names nothing.
    if (!entry.exists() || entry.isFile())
        return {};
    return QStringLiteral("'%1' is not a session file.").arg(path);
}

} // namespace NS_Utilities
