#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/TEditorDescriptor.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "widgets/controls/CPopup.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QUuid kEffectEditor("{BDCCE7BE-08B7-4E95-A5B7-A2965BC8F3DD}");
const QUuid kPreferences("{32FED999-12EF-4F8B-B511-0E59689452B8}");
constexpr int kOnlyHandedOver = 0x4000;

struct EffectAddOn : testing::Test
{
    EffectAddOn() { host.services()->findAddOn(&kEffectEditor, &addOn); }

    void set(const char *name, int channel, int value)
    {
        ASSERT_EQ(host.api()->writeValue(host.address(name, channel), value), S_OK);
    }

    /// The editor that a descriptor stands for; null for none.
    QUuid editorOf(TEditorDescriptor *descriptor)
    {
        const QUuid id = descriptor ? descriptor->id : QUuid();
        addOn->freeDescriptor(descriptor);
        return id;
    }

    TestHost host;
    IGenericEditorPluginInterface *addOn = nullptr;
};

TEST_F(EffectAddOn, TheMenuNamesTheEffectOfEachUnit)
{
    set("kEffect/kEffectType", 2, 62);
    set("kEffect/kEffectType", 7, 44);
    for (const char *item : {"Effect Editor", "1 - Hall", "3 - De-Esser", "8 - Freeze"})
        EXPECT_TRUE(host.menuItem(QString("Windows/Effect Editor/") + item)) << item;
}

TEST_F(EffectAddOn, HandsAnActiveUnitOverToTheWindowOfItsEffect)
{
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
    handed->owner->freeDescriptor(handed);
    EXPECT_EQ(editorOf(addOn->describeOwnEditor(3, nullptr)), kEffectEditor);

    set("kNumActiveFx/kActiveFx", 0, 2);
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
    for (const QVariant &state : {QVariant(), QVariant(-1), QVariant(8), QVariant("x")})
        EXPECT_EQ(extensions->restorePrivateData(&state), S_OK);
    EXPECT_EQ(addOn->showView(window, 9), E_FAIL);
    EXPECT_EQ(savedUnit(), 2);

    QTest::mouseClick(window->findChild<QWidget *>("effect_no_2"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return type->text() == "Room"; }));
    const QVariant fourth = 3;
    extensions->restorePrivateData(&fourth);
    EXPECT_TRUE(QTest::qWaitFor([&] { return type->text() == "Plate"; }));
    EXPECT_EQ(savedUnit(), 3);
    EXPECT_EQ(host.api()->readValue(host.address("kBackupKeySelect/kKeySelectEff")), 6);
}

} // namespace
