/*
 * Covers small helpers for strings, keys, popups, folders and message boxes. The dialog tests
 * register an answer first and then open the box with ask(), which blocks; the answer runs while
 * the box is open and closes it indirectly, through the observer or the end of its parent.
 */
#include "utilities/BasicHelpers.h"
#include "tests/support/MessageAnswers.h"
#include "tests/utilities/Support.h"
#include "utilities/MessageBoxes.h"
#include "utilities/TModalDialogObserver.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

using namespace NS_Utilities;

TEST(OleString, IsATerminatedCopyAndNeverNull)
{
    // TaskMemPtr takes over the copy and frees it, after the text has been copied into a string.
    const auto text = [](char16_t *copy) {
        return std::u16string(TaskMemPtr<char16_t>(copy).get());
    };
    EXPECT_EQ(text(CreateOLEString(QString("Pört"))), u"Pört");
    EXPECT_EQ(text(CreateOLEString(u"Port")), u"Port");
    EXPECT_EQ(text(CreateOLEString(QString())), u"");
    // The cast picks the overload for a char16_t pointer; a null pointer gives an empty text.
    EXPECT_EQ(text(CreateOLEString(static_cast<const char16_t *>(nullptr))), u"");
}

TEST(ModifierState, FollowsTheKeysOfTheCurrentEvent)
{
    QWidget widget;
    QTest::keyPress(&widget, Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(modifierState(), 0x500);
    // No release was sent for the first press, yet nothing of 0x500 remains: the state comes from
    // the latest event alone.
    QTest::keyPress(&widget, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(modifierState(), 0x200);
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(modifierState(), 0);
}

TEST(CancelPopupWidgets, ClosesOnlyOnTheGuiThread)
{
    QMenu menu;
    menu.addAction("Item");
    menu.popup({});
    // The join comes before the checks, so the refused call is over and the menu must still be
    // open.
    std::thread([] { EXPECT_FALSE(cancelPopupWidgets()); }).join();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(cancelPopupWidgets());
    EXPECT_FALSE(menu.isVisible());
}

TEST(EnumDirectory, ListsFilesButNoLinks)
{
    const QTemporaryDir root;
    QDir folder(root.path());
    folder.mkpath("Sub/deep");
    // Listed in the expected order, which ignores case: a, Sub, Z. The file in the subfolder takes
    // the place of its folder.
    const QStringList files{root.filePath("a"), root.filePath("Sub/deep/c"), root.filePath("Z")};
    for (const QString &file : files)
        writeFile(file);
    // Following this link would lead back to the root and list its files again.
    QFile::link(root.path(), root.filePath("loop"));
    QFile::link(files[0], root.filePath("link"));

    QStringList found{"kept"};
    // Results are appended, so the entry already there has to survive.
    enumDirectory(folder, found, false);
    EXPECT_EQ(found, (QStringList{"kept", files[0], files[2]}));
    found.clear();
    enumDirectory(folder, found, true);
    EXPECT_EQ(found, files);
}

QMessageBox::StandardButton ask(QWidget *parent)
{
    // Yes is the default and No the escape answer, so a cancelled box can be told from an accepted
    // one.
    return showMessageBox(QMessageBox::Question, parent, {}, "Sure?",
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
}

TEST(ModalDialogObserver, CancelsAnOpenQuestionWithItsEscapeAnswer)
{
    TModalDialogObserver observer;
    // With no dialog open, this must have no later effect on the question below.
    observer.cancelAllDialogs();
    EXPECT_FALSE(observer.moreProcessingNeeded());

    MessageAnswers user;
    user.respond([&](const QMessageBox &box) {
        EXPECT_TRUE(observer.moreProcessingNeeded());
        observer.cancelAllDialogs();
        // Cancelling does not close the box on the spot: it is still visible here, and ask()
        // returns No after the handler has ended.
        EXPECT_TRUE(box.isVisible());
    });
    EXPECT_EQ(ask(nullptr), QMessageBox::No);
    EXPECT_FALSE(observer.moreProcessingNeeded());
}

TEST(MessageBox, SurvivesTheEndOfItsParent)
{
    auto window = std::make_unique<QWidget>();
    MessageAnswers user;
    // Deletes the parent while ask() is still waiting; the call must return the escape answer all
    // the same.
    user.respond([&](QMessageBox &) { window.reset(); });
    EXPECT_EQ(ask(window.get()), QMessageBox::No);
}

} // namespace
