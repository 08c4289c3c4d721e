/*
 * Checks that resolving a parameter name hardly slows down as the table grows, and that saving and
 * loading a session stay near the cost of a plain file write. Each figure runs its action in turn
 * with a floor, so the limits are mostly ratios.
 */
#include "benchmarks/support/Figure.h"
#include "console/parameters/ParameterMap.h"
#include "tests/support/model/TestModel.h"

#include <QDataStream>
#include <QFile>
#include <QHashSeed>
#include <QSaveFile>
#include <QTemporaryDir>

using namespace Console;

namespace {

/// The time for 100,000 look-ups, spread over a table of that many elements.
double lookUpMs(int elements)
{
    static constexpr Parameter kRows[] = {{.name = "kValue", .count = 8}};
    // The table is given raw pointers into these names, so they stay alive and unchanged until the
    // look-ups are over.
    std::vector<QByteArray> elementNames(elements);
    std::vector<Element> table;
    for (int number = 0; number < elements; ++number) {
        // Starting at 1,000,000 keeps the names equally long in both tables: element 42 is
        // kElement1000042 in either.
        elementNames[number] = QByteArray::number(1'000'000 + number).prepend("kElement");
        table.push_back({number, elementNames[number].constData(), 1, kRows});
    }
    const ParameterMap map(table);

    QStringList names;
    // Spreads 100 names evenly: every hundredth element of 10,000, or each one of 100. The 5 lies
    // within the row's count of 8.
    for (int i = 0; i < 100; ++i)
        names << elementNames[i * elements / 100] + "/kValue5";
    // 1,000 rounds of 100 names make the 100,000 look-ups. DoNotOptimize keeps the compiler from
    // dropping results that nobody reads.
    return medianMs([&] {
        for (int round = 0; round < 1000; ++round) {
            for (const QString &name : std::as_const(names))
                benchmark::DoNotOptimize(map.find(name));
        }
    });
}

void saveFile(const QString &path, const std::function<void(QIODevice &)> &write)
{
    // QSaveFile writes to a temporary file, and commit() puts that in the place of path.
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    write(file);
    file.commit();
}

} // namespace

FIGURE(nameResolution)
{
    // The process's hash seed decides how many of the names share a bucket, in either table. Each
    // round takes a new one for both.
    constexpr int kSeeds = 9;
    const InTurn lookUp = medianInTurn(
        [] {
            // Comes before lookUpMs(), which builds its map afresh on each call.
            QHashSeed::resetRandomGlobalSeed();
            return lookUpMs(10'000);
        },
        [] { return lookUpMs(100); }, kSeeds);
    report({.what = "100,000 names resolved among 10,000 elements, against 100",
            .measured = lookUp.first,
            .floor = lookUp.second,
            .factor = 1.5});
}

FIGURE(sessionFile)
{
    TestModel model;
    const QTemporaryDir folder;
    const QString path = folder.filePath("show.cvx2");

    const Timed save{[&] {
        saveFile(path, [&](QIODevice &file) {
            QDataStream stream(&file);
            model->MAPI_saveViaStream(stream);
        });
    }};
    const Timed load{[&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDataStream stream(&file);
        // Ends the program, so a load that fails early can't pass for a fast one.
        if (model->MAPI_loadViaStream(stream) != S_OK)
            qFatal("The session does not load");
    }};
    // One save ahead of the measurements gives the load a file to read and the plain write its
    // size.
    save.action();
    const QByteArray plain(QFile(path).size(), 'x');
    const Timed writePlain{
        [&] { saveFile(folder.filePath("plain"), [&](QIODevice &file) { file.write(plain); }); }};

    // Loading has the same floor as saving: writing the bytes, not reading them.
    for (const auto &[what, timed] : {std::pair("Save", save), {"Load", load}}) {
        const InTurn measured = medianMsInTurn(timed, writePlain);
        report({.what = what + std::string(" a session, against writing and syncing its bytes"),
                .measured = measured.first,
                .floor = measured.second,
                .factor = 5,
                .bound = 20});
    }
}
