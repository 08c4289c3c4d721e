// Makes no QObject: Qt would take the calling thread for the main one, before a component that
// brings its own application has had its say.

#include "tests/support/host/ComponentLibrary.h"

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <stdexcept>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

constexpr char kComponentFile[] = CORVEX2_COMPONENT_FILE;

void *loadForGood(const fs::path &file)
{
    void *library = dlopen(file.c_str(), RTLD_NOW);
    if (!library)
        throw std::runtime_error(dlerror());
    return library;
}

/// Qt's caches keep pointers into a library's texts and types. A program loads the add-ons once and
/// never notices; a test program makes one component after another.
void keepAddOnsLoaded()
{
    std::error_code noFolder;
    const fs::path folder = fs::path(kComponentFile).replace_filename("Plugins");
    for (const fs::path &file : fs::directory_iterator(folder, noFolder)) {
        if (file.extension() == ".so")
            loadForGood(file);
    }
}

fs::path copyBeside(const QString &pluginFolder)
{
    static std::map<QString, QTemporaryDir> copies;
    const auto [entry, isNew] = copies.try_emplace(pluginFolder);
    const fs::path folder = QFile::encodeName(entry->second.path()).toStdString();
    fs::path copy = folder / fs::path(kComponentFile).filename();
    if (isNew) {
        fs::copy_file(kComponentFile, copy);
        fs::create_directory_symlink(QFile::encodeName(pluginFolder).toStdString(),
                                     folder / "Plugins");
    }
    return copy;
}

} // namespace

ComponentLibrary::ComponentLibrary(const QString &pluginFolder)
    : m_library(loadForGood(kComponentFile))
{
    // A copy would not find the libraries that it needs, had the original not brought them.
    if (pluginFolder.isEmpty())
        keepAddOnsLoaded();
    else
        m_library = loadForGood(copyBeside(pluginFolder));
}

HRESULT ComponentLibrary::call(const char *name) const
{
    const auto function = reinterpret_cast<HRESULT (*)()>(dlsym(m_library, name));
    return function ? function() : E_NOTIMPL;
}

HRESULT ComponentLibrary::getClassObject(const CLSID &classId, const IID &iid, void **out) const
{
    const auto function =
        reinterpret_cast<GetClassObjectFunction>(dlsym(m_library, "DllGetClassObject"));
    return function ? function(classId, iid, out) : E_NOTIMPL;
}
