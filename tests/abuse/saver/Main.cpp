// endless_saver FILE menu|host [BYTES]
//
// Saves FILE over and over, by the File menu's way or the host's, with the first input's fader at
// 1, 2, 3 and so on, and prints each number once it is saved. With BYTES it is killed in its second
// save, as it writes that byte.

#include "host/SessionStream.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/host/TestHost.h"
#include "utilities/TDocuSaveLoad.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

void dieAtByte(rlim_t offset)
{
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit = {offset, offset};
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

int main(int argc, char **argv)
{
    const TestEnvironment environment;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString file = arguments.value(1);

    // The folder holds no add-ons, which makes the start quick.
    TestHost host({.pluginFolder = QFileInfo(file).path(), .stage = TestHostOptions::Initialised});
    IMemAPI &api = *host.api();
    auto &document = dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*api.MAPI_qself());
    document.DSL_documentRenamed(file);
    const auto persist = host.query<IPersistStream>(IID_IPersistStream);

    for (int value = 1; api.writeValue(host.address("kInputFader/kFader"), value) == S_OK;
         ++value) {
        QString error;
        if (arguments.value(2) == "menu" ? document.DSL_save(nullptr) != S_OK
                                         : !SessionStream::save(*persist, file, &error))
            break;
        std::printf("%d\n", value);
        std::fflush(stdout);
        if (arguments.size() > 3)
            dieAtByte(arguments[3].toULong());
    }
    return 1;
}
