#include "tests/support/host/ComponentLibrary.h"

#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

namespace {

const QString kComponentFile = QStringLiteral(CORVEX2_COMPONENT_FILE);

QFunctionPointer resolve(const QString &file, const char *name)
{
    QLibrary library(file);
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        throw std::runtime_error(library.errorString().toStdString());
    return function;
}

/// Qt's caches keep pointers into a library's texts and types. A program loads the add-ons once and
/// never notices; a test program makes one component after another.
void keepAddOnsLoaded()
{
    const QDir folder(QFileInfo(kComponentFile).dir().filePath("Plugins"));
    for (const QFileInfo &file : folder.entryInfoList({"*.so"}, QDir::Files)) {
        QLibrary library(file.absoluteFilePath());
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load())
            throw std::runtime_error(library.errorString().toStdString());
    }
}

QString copyBeside(const QString &pluginFolder)
{
    static std::map<QString, QTemporaryDir> copies;
    const auto [entry, isNew] = copies.try_emplace(pluginFolder);
    const QTemporaryDir &folder = entry->second;
    const QString copy = folder.filePath(QFileInfo(kComponentFile).fileName());
    if (isNew
        && !(QFile::copy(kComponentFile, copy)
             && QFile::link(pluginFolder, folder.filePath("Plugins"))))
        throw std::runtime_error("cannot copy the component");
    return copy;
}

} // namespace

ComponentLibrary::ComponentLibrary(const QString &pluginFolder)
    : m_fileName(pluginFolder.isEmpty() ? kComponentFile : copyBeside(pluginFolder))
{
    // The original comes first in any case: a copy would not find the libraries that it needs.
    resolve(kComponentFile, "DllGetClassObject");
    if (pluginFolder.isEmpty())
        keepAddOnsLoaded();
}

HRESULT ComponentLibrary::call(const char *name) const
{
    return reinterpret_cast<HRESULT (*)()>(resolve(m_fileName, name))();
}

HRESULT ComponentLibrary::getClassObject(const CLSID &classId, const IID &iid, void **out) const
{
    return reinterpret_cast<GetClassObjectFunction>(resolve(m_fileName, "DllGetClassObject"))(
        classId, iid, out);
}
