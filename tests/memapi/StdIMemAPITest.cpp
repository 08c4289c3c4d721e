/*
 * Checks the services of the model's interface that do not concern single values: preferences,
 * editors, the blink timer, signals connected by name, the workspace and error texts. Each test
 * calls the interface of the scripted model directly and looks at the status or at what comes back
 * through the output arguments.
 */
#include "interfaces/IPrefsQuery.h"
#include "tests/support/scripted/ScriptedModelTest.h"

#include <QMdiArea>
#include <QTimer>
#include <QUuid>

#include <memory>

namespace {

// Answers a single question, the device number, which a test can change between calls. Other keys
// give -1, and the remaining functions report that they are not implemented.
struct Preferences final : IPrefsQuery
{
    QVariant value(int key) override { return key == ePrefMidiChannel ? deviceNumber : -1; }
    QUuid portId(bool) override { return {}; }
    HRESULT setValue(int, const QVariant &) override { return E_NOTIMPL; }
    HRESULT hostInterface(void **) override { return E_NOTIMPL; }
    HRESULT saveToStream(QDataStream *, bool) override { return E_NOTIMPL; }
    HRESULT loadFromStream(QDataStream *, int) override { return E_NOTIMPL; }
    HRESULT loadSettings(QSettings *) override { return E_NOTIMPL; }
    HRESULT saveSettings(QSettings *) override { return E_NOTIMPL; }
    HRESULT useAlternateSet(bool) override { return E_NOTIMPL; }

    int deviceNumber = 0;
};

using StdIMemAPITest = ScriptedModelTest;

TEST_F(StdIMemAPITest, AssociationTakesTheDeviceNumberForProxyZeroOnly)
{
    Preferences preferences;
    // 5 is taken as it stands, 9 falls back to 0, and of 0x107 only the low byte counts, which
    // gives 7.
    for (const auto &[stored, taken] : {std::pair(5, 5), {9, 0}, {0x107, 7}}) {
        preferences.deviceNumber = stored;
        api->MAPI_associate(nullptr, &preferences, 0, nullptr);
        EXPECT_EQ(model->midiCommunicationChannel(), taken);
    }
    // Any use of another proxy number is refused here, and the preferences set before stay in
    // place.
    EXPECT_EQ(api->MAPI_associate(nullptr, nullptr, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(api->MAPI_prefs(), &preferences);
}

TEST_F(StdIMemAPITest, TheLatestEditorForAValueIsFound)
{
    const QUuid id = QUuid::createUuid();
    api->MAPI_associateEditor(118, 10, 2, 53, QUuid::createUuid(), 1);
    // The same four numbers as above, so the later entry wins with its own id and index.
    api->MAPI_associateEditor(118, 10, 2, 53, id, 3);

    QUuid editor;
    int index = 0;
    api->MAPI_getAssociatedEditor(118, 10, 2, 53, editor, index);
    EXPECT_EQ(std::pair(editor, index), std::pair(id, 3));
    // A lookup that finds nothing must clear both outputs, which still hold the previous answer.
    api->MAPI_getAssociatedEditor(118, 10, 2, 54, editor, index);
    EXPECT_EQ(std::pair(editor, index), std::pair(QUuid(), 0));
}

TEST_F(StdIMemAPITest, OneTimerFlipsTheBlinkPhase)
{
    bool phase = true;
    // The call returns the timer and also stores the current phase. The variable starts as true,
    // so a false below shows that it was written.
    QTimer *timer = api->MAPI_blinkingTimer(&phase);
    EXPECT_FALSE(phase);
    // Waits for one tick, after which the same timer must report the opposite phase.
    ASSERT_TRUE(QSignalSpy(timer, &QTimer::timeout).wait());
    EXPECT_EQ(api->MAPI_blinkingTimer(&phase), timer);
    EXPECT_TRUE(phase);
}

TEST_F(StdIMemAPITest, TheModelsSignalsAreConnectedByName)
{
    QWidget widget;
    // Connects or disconnects the same pair of signal and slot, given as text in the form of the
    // SIGNAL and SLOT macros.
    const auto link = [&](bool on) {
        return api->MAPI_signalSlot(SIGNAL(onlineChanged(bool)), &widget,
                                           SLOT(setEnabled(bool)), on);
    };
    EXPECT_EQ(link(true), S_OK);
    emit static_cast<ScriptedModelObject *>(api->MAPI_qself())->onlineChanged(false);
    EXPECT_FALSE(widget.isEnabled());
    EXPECT_EQ(link(false), S_OK);
    // The connection is already gone, so there is nothing to disconnect and the call fails.
    EXPECT_EQ(link(false), E_FAIL);
}

TEST_F(StdIMemAPITest, ADeletedWorkspaceIsForgotten)
{
    auto workspace = std::make_unique<QMdiArea>();
    api->MAPI_setWorkspace(workspace.get());
    EXPECT_EQ(api->MAPI_workspace(), workspace.get());
    // The widget belongs to the test and not to the interface, which has to notice its deletion
    // and not return a dangling pointer.
    workspace.reset();
    HRESULT status = S_OK;
    EXPECT_EQ(api->MAPI_workspace(&status), nullptr);
    EXPECT_EQ(status, E_FAIL);
}

TEST_F(StdIMemAPITest, AnErrorCodeIsShownUnsigned)
{
    QString text;
    // An HRESULT is a signed number and error codes are negative, so the text must show the bit
    // pattern and no minus sign.
    api->MAPI_translateErrorCode(E_UNEXPECTED, &text);
    EXPECT_EQ(text, "error code:0x8000ffff");
}

} // namespace
