#include "platform/Module.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

HINSTANCE moduleContaining(const void *address)
{
    Dl_info info{};
    return dladdr(address, &info) ? static_cast<HINSTANCE>(info.dli_fbase) : nullptr;
}

QString moduleFileName(HINSTANCE module)
{
    Dl_info info{};
    void *found = nullptr;
    if (module && !dladdr1(module, &info, &found, RTLD_DL_LINKMAP))
        return {};

    // The loader knows no name for the program itself.
    const auto *library = static_cast<const link_map *>(found);
    if (!library || !*library->l_name)
        return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(QFile::decodeName(library->l_name)).absoluteFilePath();
}

quint64 moduleGeneration()
{
    quint64 generation = 0;
    // Every module carries the loader's counts, so the first will do.
    dl_iterate_phdr(
        [](dl_phdr_info *module, size_t, void *result) {
            *static_cast<quint64 *>(result) = module->dlpi_adds + module->dlpi_subs;
            return 1;
        },
        &generation);
    return generation;
}
