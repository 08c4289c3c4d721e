/*
 * Tests the platform services that stand in for the system: the registry, the quotas kept in it
 * and the lookup of module files. The registry tests store real values under the class and machine
 * roots and read them back.
 */
#include "platform/GuiResources.h"
#include "platform/Module.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "tests/support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Registry::Root;

TEST(Registry, RemovesAKeyWithItsSubKeysOnly)
{
    ASSERT_TRUE(Registry::setValue(Root::ClassesRoot, R"(CLSID\{A})", {}, "first"));
    ASSERT_TRUE(Registry::setValue(Root::ClassesRoot, R"(CLSID\{A}\Sub\Deep)", "n", 6146));
    // A sibling whose name merely begins with the removed key's name. It has to survive, so
    // removal must respect the key boundary.
    ASSERT_TRUE(Registry::setValue(Root::ClassesRoot, R"(CLSID\{A}B)", {}, "second"));
    EXPECT_EQ(Registry::value(Root::ClassesRoot, R"(CLSID\{A}\Sub\Deep)", "n").toInt(), 6146);
    EXPECT_FALSE(Registry::keyExists(Root::LocalMachine, R"(CLSID\{A})"));

    EXPECT_TRUE(Registry::removeKey(Root::ClassesRoot, R"(CLSID\{A})"));
    EXPECT_FALSE(Registry::keyExists(Root::ClassesRoot, R"(CLSID\{A}\Sub)"));
    EXPECT_FALSE(Registry::removeKey(Root::ClassesRoot, R"(CLSID\{A})"));
    EXPECT_EQ(Registry::value(Root::ClassesRoot, R"(CLSID\{A}B)"), QVariant("second"));
}

TEST(Registry, ReportsAValueThatCannotBeStored)
{
    const QString file = Registry::fileName();
    QFile::remove(file);
    // A directory in the place of the registry file makes storing fail. The file has to go first,
    // as mkpath() cannot replace it, and the directory goes at the end so that later tests can
    // store again.
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_FALSE(Registry::setValue(Root::LocalMachine, "Key", "name", 1));
    EXPECT_FALSE(Registry::value(Root::LocalMachine, "Key", "name").isValid());
    QDir().rmdir(file);
}

TEST(GuiResources, QuotasDefaultUntilTheRegistryNamesThem)
{
    EXPECT_EQ(guiResourceQuotas().gdiObjects, 5000U);
    ASSERT_TRUE(setGuiResourceQuotas({.gdiObjects = 10'000, .userObjects = 0}));
    EXPECT_EQ(guiResourceQuotas().gdiObjects, 10'000U);
    // A stored zero counts as a value and does not bring back the default.
    EXPECT_EQ(guiResourceQuotas().userObjects, 0U);
}

TEST(Module, NamesTheProgramAndItsLibraries)
{
    // Static, so that its address lies in the program's image and not on the stack.
    static const int inProgram = 0;
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(moduleFileName(nullptr), program);
    EXPECT_EQ(moduleFileName(moduleContaining(&inProgram)), program);

    // The text is a literal of the library's.
    const QString library = moduleFileName(moduleContaining(settingsDomain().constData()));
    EXPECT_EQ(QFileInfo(library), QFileInfo(CORVEX2_BIN_DIR "/libcorvex2_platform.so"));
}

} // namespace
