/*
 * Checks that a double click on a label's hot spot opens the editor an opener was built for, on
 * the right channel and only with the right modifiers. The click goes from the label to the
 * opener, which asks the client services reached through the model. OneEditor stands in for those
 * services and shows by its visible editor whether the request arrived.
 */
#include "widgets/controls/EditorOpener.h"
#include "interfaces/IClientServices.h"
#include "tests/widgets/controls/ButtonFixture.h"
#include "utilities/BasicHelpers.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/StateDisplayWidget.h"

namespace {

constexpr H_GUID kEditorClass{"{6E5CB24E-A0BB-400D-9B75-042334A0C76A}"};
constexpr int kView = 3;

/// Offers one editor and nothing else.
struct OneEditor final : IClientServices
{
    // Any other class or view yields a null editor and E_FAIL. The editor is a member, so the
    // caller gets a pointer it must not delete.
    HRESULT openEditor(const QUuid *id, int index, QWidget **out, const QRect *, bool) override
    {
        *out = kEditorClass == *id && index == kView ? &editor : nullptr;
        return *out ? S_OK : E_FAIL;
    }

    HRESULT workspace(QWidget **) override { return E_FAIL; }
    HRESULT addOnFolder(IGenericEditorPluginInterface *, QString *) override { return E_FAIL; }
    HRESULT findAddOn(const QUuid *, IGenericEditorPluginInterface **) override { return E_FAIL; }
    HRESULT findEditor(const QUuid *, int, QWidget **) override { return E_FAIL; }
    HRESULT reparentEditor(QWidget *, QWidget *, const QPoint *, bool) override { return E_FAIL; }
    HRESULT closeEditor(QWidget *) override { return E_FAIL; }
    HRESULT reopenEditors(bool) override { return E_FAIL; }
    HRESULT findMenu(const QString &, QMenu **) override { return E_FAIL; }
    HRESULT findMenuById(int, QMenu **) override { return E_FAIL; }
    HRESULT activeEditor(QWidget **) override { return E_FAIL; }
    HRESULT resetMidiPorts() override { return E_FAIL; }
    HRESULT closeMainWindow() override { return E_FAIL; }
    HRESULT showHelp(const QString &) override { return E_FAIL; }
    HRESULT saveLayout(QDataStream *) override { return E_FAIL; }
    HRESULT loadLayout(QDataStream *) override { return E_FAIL; }
    void *hostObject() override { return nullptr; }
    HRESULT broadcast(int) override { return E_FAIL; }

    QWidget editor;
};

using Opener = ButtonFixture;

TEST_F(Opener, OpensItsEditorOnTheWidgetsChannelWhenTheModifiersMatch)
{
    auto *display = bind(new StateDisplayWidget(&window), "05kInputPair/kPair");
    CHotspotLabel label(&window);
    label.setHotSpot({0, 0, 10, 10});
    // The last argument is added to the channel of the display's address: 05 and 2 give the 7
    // expected below.
    new EditorOpener(&label, display, kEditorClass, kView, NS_Utilities::kShiftButton, 2);
    // This opener asks for view 4, which OneEditor refuses, so it must cope with a failed request.
    new EditorOpener(&label, display, kEditorClass, kView + 1);
    // No services are associated yet, so this double click must pass without effect.
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::ShiftModifier, {5, 5});

    OneEditor services;
    model->MAPI_associate(nullptr, &model.preferences(), 0, &services);
    QTest::mouseDClick(&label, Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(services.editor.isVisible());
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::ShiftModifier, {5, 5});
    EXPECT_TRUE(services.editor.isVisible());
    EXPECT_EQ(services.editor.property("channel").toInt(), 7);

    // The widget may close before its label.
    services.editor.hide();
    // The openers still hold on to the label here, and the double click that follows must not
    // reach the deleted display.
    delete display;
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::ShiftModifier, {5, 5});
    EXPECT_FALSE(services.editor.isVisible());
    // The services are local to this test while the model belongs to the fixture, so the pointer
    // is withdrawn before they go.
    model->MAPI_associate(nullptr, &model.preferences(), 0, nullptr);
}

} // namespace
