/*
 * Tests what the effect editors share: their registration with the model, their unit numbers,
 * their saved state and when they close by themselves. Each test loads or opens an effect through
 * EffectFixture, changes the model or calls the plug-in, settles, and then looks at the window.
 * Units count from one in the plug-in's calls and from zero in addresses and private data, so unit
 * 6 is "05" in an address and 5 when saved. The QPointer in the fixture turns null when the window
 * has closed.
 */
#include "interfaces/IEditorExtensions.h"
#include "interfaces/TEditorDescriptor.h"
#include "tests/addons/addon_effects/EffectFixture.h"
#include "widgets/controls/CDial.h"

#include <QLibrary>

#include <thread>

namespace {

class EffectShell : public EffectFixture
{
protected:
    // Dereferences the result unchecked, so it needs an open window that belongs to the plug-in.
    IEditorExtensions &extensions() { return *harness->plugin().editorExtensions(window, nullptr); }

    // Gives the unit as the window would save it, counted from zero: 5 for unit 6.
    int savedUnit()
    {
        QVariant state;
        EXPECT_EQ(extensions().savePrivateData(&state), S_OK);
        return state.toInt();
    }
};

TEST_F(EffectShell, RegistersEachUnitUnderTheModelsCodeForItsTitle)
{
    // Codes run on from 49 in the order of kTamrelEffects, so reordering that table changes the
    // code expected for each title.
    for (int code = 49; const TamrelEffect &effect : kTamrelEffects) {
        SCOPED_TRACE(effect.title);
        load(effect);
        EXPECT_EQ(model->MAPI_addOnEffectId(effect.title), code);
        EXPECT_FALSE(
            QLibrary::resolve(QString(CORVEX2_TAMREL_DIR "/") + effect.library, "corvex2_factory"));

        IGenericEditorPluginInterface &plugin = harness->plugin();
        ASSERT_EQ(plugin.editorCount(nullptr), 8);
        for (int unit = 1; unit <= 8; ++unit) {
            QUuid id;
            int index = 0;
            // The model takes the unit from zero but answers with an editor index from one: asking
            // for 0 must give index 1.
            model->MAPI_getAssociatedEditor(118, 10, short(unit - 1), code, id, index);
            TEditorDescriptor *view = plugin.describeEditor(unit, nullptr);
            EXPECT_EQ(index, unit);
            EXPECT_EQ(view->id, id);
            EXPECT_EQ(*view->caption, effect.title);
            EXPECT_EQ(view->menuPath, nullptr);
            EXPECT_EQ(view->flags, eSingleInstance);
            // The descriptor is given back only after its last use. The checks above are EXPECTs,
            // so a failed one still reaches this call.
            plugin.freeDescriptor(view);
        }
        ++code;
    }
}

TEST_F(EffectShell, RefusesOtherUnitsAndOtherWindows)
{
    open(kStereoCompressor);
    IGenericEditorPluginInterface &plugin = harness->plugin();
    HRESULT result = S_OK;
    // 0 and 9 are the nearest indexes outside the valid range of 1 to 8.
    for (const int index : {0, 9}) {
        EXPECT_EQ(plugin.createEditor(index, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
        plugin.showView(window, index);
        // The refused showView must leave the window on unit 6, which is saved as 5.
        EXPECT_EQ(savedUnit(), kUnit - 1);
    }
    QWidget stranger;
    plugin.showView(&stranger, 1);
    EXPECT_EQ(plugin.editorExtensions(&stranger, &result), nullptr);
    EXPECT_EQ(result, E_UNEXPECTED);
}

TEST_F(EffectShell, AnotherViewMovesTheControlsButNotTheCaption)
{
    open(kStereoCompressor);
    // load started only unit 6, so unit 2 has to be started before the window is moved there.
    harness->start(2);
    model.set("01kEffect/kEffectParam1", 123);
    harness->plugin().showView(window, 2);
    settle();

    EXPECT_EQ(child<CDial>(window, "vanto_thresholdDial").value(), 123);
    EXPECT_EQ(window->windowTitle(), "Klamp470s [Unit 6] [Locked]");
    // The saved unit follows the view, 1 being unit 2 from zero, while the caption above still
    // names unit 6.
    EXPECT_EQ(savedUnit(), 1);
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(EffectShell, RestoresOnlyAUnitThatExistsAndRebindsNothing)
{
    open(kStereoCompressor);
    // Saved units run from 0 to 7, so 8 is the first one too many. S_OK is expected even for data
    // that is ignored.
    for (const QVariant &damaged : {QVariant(), QVariant(-1), QVariant(8), QVariant("x")}) {
        EXPECT_EQ(extensions().restorePrivateData(&damaged), S_OK);
        EXPECT_EQ(savedUnit(), kUnit - 1);
    }
    const QVariant other = 7;
    extensions().restorePrivateData(&other);
    EXPECT_EQ(savedUnit(), 7);
    // Restoring changes what would be saved next, but the dial keeps its channel on unit 6.
    EXPECT_EQ(child<CDial>(window, "vanto_thresholdDial").channel, kUnit - 1);
}

TEST_F(EffectShell, ClosesWhenItsUnitStopsRunningTheEffect)
{
    // With kActiveFx at 5 unit 6 is no longer active, and at 6 it still is. The last row changes
    // unit 1, which must not matter to a window on unit 6. A hidden window closes only for the
    // active count.
    const struct
    {
        const char *address;
        int value;
        bool closesShown;
        bool closesHidden;
    } changes[] = {
        {"05kEffect/kEffectType", 3, true, false},
        {"05kEffect/kEffectUtility", 0, true, false},
        {"00kNumActiveFx/kActiveFx", kUnit - 1, true, true},
        {"00kNumActiveFx/kActiveFx", kUnit, false, false},
        {"00kEffect/kEffectType", 3, false, false},
    };
    for (const auto &change : changes) {
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(testing::Message() << change.address << change.value << ' ' << shown);
            open(kTwoChannelCompressor);
            window->setVisible(shown);
            // Read after open, so that it is the value with the effect running. It is put back at
            // the end of the pass because all passes share one model.
            const int before = model.get(change.address);
            model.set(change.address, change.value);
            settle();
            EXPECT_EQ(window.isNull(), shown ? change.closesShown : change.closesHidden);
            model.set(change.address, before);
        }
    }
    EXPECT_EQ(model.writeCount(), 0);
}

TEST_F(EffectShell, DoesNotStayOpenOnAUnitThatIsInactiveOrRunsSomethingElse)
{
    load(kStereoCompressor);
    // Only unit 6 was started, so a window on unit 1 has to close by itself once events run.
    window = harness->open(1);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));

    // The count is reported while the window still stands on the first unit.
    model.set("00kNumActiveFx/kActiveFx", 4);
    // Four active units include unit 1 but not unit 6, so the window survives settling until
    // showView moves it to unit 6.
    window = harness->plugin().createEditor(kUnit, nullptr);
    extensions().setMemAPI(model.api());
    settle();
    ASSERT_TRUE(window);
    harness->plugin().showView(window, kUnit);
    settle();
    EXPECT_FALSE(window);
}

TEST_F(EffectShell, ACheckFromAnotherThreadIsPostedAndSurvivesTheWindow)
{
    const auto checkFromAfar = [&] {
        // The temporary jthread joins at the end of the statement, so the call has been made when
        // the lambda returns. DirectConnection runs effectChanged on that thread and not on the
        // window's.
        std::jthread([form = window.data()] {
            QMetaObject::invokeMethod(form, "effectChanged", Qt::DirectConnection);
        });
    };
    open(kStereoCompressor);
    checkFromAfar();
    // The window goes before events are processed, so whatever the check posted must cope with its
    // target being gone.
    delete window;
    settle();

    open(kStereoCompressor);
    // A shown window would close on this change, so it is hidden while the value is set and shown
    // again just before the check.
    window->hide();
    model.set("05kEffect/kEffectUtility", 0);
    window->show();
    checkFromAfar();
    settle();
    EXPECT_FALSE(window);
}

} // namespace
