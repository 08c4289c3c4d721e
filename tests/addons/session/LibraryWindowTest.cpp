#include "console/ConsoleModel.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

/// No library editor comes with the program, so the console model alone never has an unsaved
/// library. This one reports those that a test names.
QList<int> unsavedLibraries;
/// The window tags that the component has registered.
QStringList windowTags;

class LibraryModel : public Console::ConsoleModel
{
public:
    bool MAPI_documentModified(int kind, HRESULT *err) override
    {
        return unsavedLibraries.contains(kind) || ConsoleModel::MAPI_documentModified(kind, err);
    }

    HRESULT MAPI_registerWindowControl(const char *tag, const QUuid &editor, int param) override
    {
        windowTags.append(QString::fromLatin1(tag));
        return ConsoleModel::MAPI_registerWindowControl(tag, editor, param);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT IUnknown *MemAPI_Factory()
{
    auto *model = new LibraryModel;
    model->initialize();
    return model;
}

TEST(LibraryWindow, ClosingNamesTheUnsavedLibrariesInTabOrderAndStillCloses)
{
    TestHost host;
    const QPointer window = host.pick("Windows/Library/HA Library");
    MessageAnswers user;
    user.press(QMessageBox::Ok);

    // The gate library (7) stands after the input channel library (3) on the tabs.
    unsavedLibraries = {7, 3};
    window->parentWidget()->close();
    host.settle();
    unsavedLibraries.clear();

    ASSERT_EQ(user.seen().size(), 1);
    EXPECT_EQ(user.seen().first().caption, "CORVEX2");
    EXPECT_EQ(user.lastText(), "Library is not saved yet !\n\n(Input Channel/Gate)");
    EXPECT_FALSE(window);
}

TEST(WindowTags, AreRegisteredForEachLibraryItemAndTheTimeCode)
{
    windowTags.clear();
    const TestHost host;
    EXPECT_EQ(windowTags.count("LIBRARY_"), 11);
    EXPECT_EQ(windowTags.count("TCCOUNT_"), 1);
}
