/*
 * Tests the effect add-on as the host finds it, by its id. Views 1 to 8 are windows locked to one
 * effect unit each, and view 9 is the window that follows the console; a unit can also be handed
 * over to an editor of another add-on. Views count from 1, while channels and saved states count
 * units from 0, so the unit of view 3 is channel 2.
 */
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/TEditorDescriptor.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "widgets/controls/CPopup.h"

#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QUuid kEffectEditor("{BDCCE7BE-08B7-4E95-A5B7-A2965BC8F3DD}");
const QUuid kPreferences("{32FED999-12EF-4F8B-B511-0E59689452B8}");
// Added to the view number of a unit, it makes describeEditor return null unless another editor
// takes the unit over; 3 becomes 16387. View 9 is described all the same.
constexpr int kOnlyHandedOver = 0x4000;

struct EffectAddOn : testing::Test
{
    EffectAddOn() { host.services()->findAddOn(&kEffectEditor, &addOn); }

    void set(const char *name, int channel, int value)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(host.api()->writeValue(host.address(name, channel), value), S_OK);
    }

    /// The editor that a descriptor stands for; null for none.
    QUuid editorOf(TEditorDescriptor *descriptor)
    {
        // The id is copied first because the descriptor must not be read once it has been freed.
        const QUuid id = descriptor ? descriptor->id : QUuid();
        addOn->freeDescriptor(descriptor);
        return id;
    }

    TestHost host;
    IGenericEditorPluginInterface *addOn = nullptr;
};

TEST_F(EffectAddOn, OffersTheFollowingWindowAndOneLockedWindowForEachUnit)
{
    HRESULT result = E_FAIL;
    EXPECT_EQ(addOn->editorCount(&result), 9);
    EXPECT_EQ(result, S_OK);

    // The item position is 800 for the following window and 800 plus the number for a locked one,
    // so unit 8 has 808.
    const struct
    {
        int view;
        const char *caption;
        const char *menuPath;
        const char *accelerator;
        quint16 itemPosition;
        quint16 flags;
        const char *windowTag;
    } views[] = {
        {9, "Effect Editor - 9", "&Windows[/]Effect Editor[/]Effect Editor", "Ctrl+8", 800,
         eSingleInstance, ""},
        {1, "Effect Editor - 1", "&Windows[/]Effect Editor[/]1", nullptr, 801,
         eSingleInstance | eSeparatorBefore, "FX__EDIT"},
        {8, "Effect Editor - 8", "&Windows[/]Effect Editor[/]8", nullptr, 808, eSingleInstance,
         "FX__EDIT"},
    };
    for (const auto &view : views) {
        SCOPED_TRACE(view.view);
        TEditorDescriptor *descriptor = addOn->describeOwnEditor(view.view, &result);
        ASSERT_TRUE(descriptor);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(descriptor->id, kEffectEditor);
        EXPECT_EQ(*descriptor->caption, view.caption);
        EXPECT_EQ(*descriptor->menuPath, view.menuPath);
        // A missing shortcut gives a null QString, which compares equal to the null pointer in the
        // table.
        EXPECT_EQ(descriptor->accelerator ? descriptor->accelerator->toString() : QString(),
                  view.accelerator);
        EXPECT_EQ(descriptor->groupPosition, 300);
        EXPECT_EQ(descriptor->itemPosition, view.itemPosition);
        EXPECT_EQ(descriptor->flags, view.flags);
        EXPECT_STREQ(descriptor->windowTag, view.windowTag);
        addOn->freeDescriptor(descriptor);
    }

    for (const int view : {0, 10}) {
        EXPECT_FALSE(addOn->describeOwnEditor(view, &result));
        EXPECT_EQ(result, E_FAIL);
    }
}

TEST_F(EffectAddOn, TheMenuNamesTheEffectOfEachUnit)
{
    set("kEffect/kEffectType", 2, 62);
    set("kEffect/kEffectType", 7, 44);
    // Channels 2 and 7 were changed and show up as units 3 and 8; unit 1 keeps the effect it
    // started with.
    for (const char *item : {"Effect Editor", "1 - Hall", "3 - De-Esser", "8 - Freeze"})
        EXPECT_TRUE(host.menuItem(QString("Windows/Effect Editor/") + item)) << item;
}

TEST_F(EffectAddOn, HandsAnActiveUnitOverToTheWindowOfItsEffect)
{
    // The association takes effect only once channel 2 has type 5. Until then the calls for view 3
    // give the add-on's own editor or, with the flag, none.
    ASSERT_EQ(host.api()->MAPI_associateEditor(118, 10, 2, 5, kPreferences, 1), S_OK);
    EXPECT_EQ(editorOf(addOn->describeEditor(3, nullptr)), kEffectEditor);
    EXPECT_FALSE(addOn->describeEditor(3 + kOnlyHandedOver, nullptr));
    EXPECT_EQ(editorOf(addOn->describeEditor(9 + kOnlyHandedOver, nullptr)), kEffectEditor);

    set("kEffect/kEffectType", 2, 5);
    TEditorDescriptor *handed = addOn->describeEditor(3 + kOnlyHandedOver, nullptr);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->id, kPreferences);
    EXPECT_EQ(handed->ownerIndex, 3);
    ASSERT_TRUE(handed->owner && handed->owner != addOn);
    // This descriptor belongs to a different add-on and must go back to that one, so editorOf
    // cannot be used here.
    handed->owner->freeDescriptor(handed);
    EXPECT_EQ(editorOf(addOn->describeOwnEditor(3, nullptr)), kEffectEditor);

    set("kNumActiveFx/kActiveFx", 0, 2);
    // With two active units, channels 0 and 1, unit 3 is inactive and is no longer handed over.
    EXPECT_EQ(editorOf(addOn->describeEditor(3, nullptr)), kEffectEditor);

    for (const int view : {0, 10}) {
        EXPECT_FALSE(addOn->describeEditor(view, nullptr));
        EXPECT_FALSE(addOn->createEditor(view, nullptr));
    }
}

TEST_F(EffectAddOn, ALockedWindowKeepsAUnitOfItsOwn)
{
    QWidget *window = host.pick("Windows/Effect Editor/3 - Stage");
    ASSERT_TRUE(window);
    const auto *type = window->findChild<CPopup *>("effect_type");
    IEditorExtensions *extensions = addOn->editorExtensions(window, nullptr);
    const auto savedUnit = [&] {
        QVariant state;
        extensions->savePrivateData(&state);
        return state.toInt();
    };
    EXPECT_EQ(window->windowTitle(), "Effect Editor [Locked]");
    EXPECT_FALSE(window->findChild<QWidget *>("library_button")->isEnabled());
    EXPECT_EQ(type->text(), "Stage");
    EXPECT_TRUE(window->findChild<COnOffButton *>("effect_no_3")->isChecked());

    set("kBackupKeySelect/kKeySelectEff", 0, 6);
    // Saved units run from 0 to 7, so -1 and 8 miss on either side. Like the console's change to 6
    // above, none of these may move the locked window, which stays at 2.
    for (const QVariant &state : {QVariant(), QVariant(-1), QVariant(8), QVariant("x")})
        EXPECT_EQ(extensions->restorePrivateData(&state), S_OK);
    EXPECT_EQ(addOn->showView(window, 9), E_FAIL);
    QWidget stranger;
    EXPECT_EQ(addOn->showView(&stranger, 3), E_FAIL);
    EXPECT_EQ(savedUnit(), 2);

    // The window's own buttons and a valid saved state do change its unit, yet the console's
    // selection stays at 6.
    QTest::mouseClick(window->findChild<QWidget *>("effect_no_2"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return type->text() == "Room"; }));
    const QVariant fourth = 3;
    extensions->restorePrivateData(&fourth);
    EXPECT_TRUE(QTest::qWaitFor([&] { return type->text() == "Plate"; }));
    EXPECT_EQ(savedUnit(), 3);
    EXPECT_EQ(host.api()->readValue(host.address("kBackupKeySelect/kKeySelectEff")), 6);
}

} // namespace
