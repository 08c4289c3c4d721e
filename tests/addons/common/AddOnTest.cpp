/*
 * Puts an add-on base class to work with a table of two editors and a form that counts its
 * bindings. One test asks for descriptors and gives them back, one shows an editor to add-ons that
 * did not make it, and one hands several models to an editor window. Editors are numbered from 1,
 * so the table rows answer to 1 and 2.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/TEditorWindow.h"
#include "platform/ComPtr.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Form : CForm
{
    Form() : CForm(nullptr, "Form") {}
    void bindTo(IMemAPI &) override { ++bindings; }

    int bindings = 0;
};

struct AddOn : CAddOn
{
    explicit AddOn(bool acceptsAnyEditor = false)
        : CAddOn({.className = "AddOn",
                  .id = GUID("{7E570002-0000-4000-8000-000000000001}"),
                  .editors = {{.caption = "Plain", .windowTag = "SEVEN__"},
                              {.caption = "Listed",
                               .menuPath = "&Windows[/]Listed",
                               .accelerator = "Ctrl+1",
                               .windowTag = "EIGHT___"}},
                  .newWindow = newWindow<TEditorWindow<Form>>,
                  .windowName = "Named",
                  .acceptsAnyEditor = acceptsAnyEditor,
                  .noExtensionsResult = E_UNEXPECTED})
    {}
};

} // namespace

TEST(AddOn, DescribesAndMakesOnlyItsOwnViews)
{
    const auto addOn = makeCom<AddOn>();
    HRESULT result = S_OK;
    // The table has two rows, so 0 and 3 lie just outside it. Putting S_OK back each time makes
    // every call report its own E_FAIL.
    for (const int index : {-1, 0, 3}) {
        EXPECT_FALSE(addOn->describeEditor(index, &result));
        EXPECT_EQ(std::exchange(result, S_OK), E_FAIL);
        EXPECT_FALSE(addOn->createEditor(index, &result));
        EXPECT_EQ(std::exchange(result, S_OK), E_FAIL);
    }

    // This row has no menu path, and its descriptor carries an empty tag although the row says
    // SEVEN__.
    TEditorDescriptor *plain = addOn->describeEditor(1, nullptr);
    EXPECT_FALSE(plain->menuPath || plain->accelerator);
    EXPECT_STREQ(plain->windowTag, "");
    EXPECT_EQ(addOn->freeDescriptor(plain), S_OK);

    TEditorDescriptor *listed = addOn->describeOwnEditor(2, nullptr);
    EXPECT_EQ(*listed->accelerator, QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_STREQ(listed->windowTag, "EIGHT___");
    EXPECT_EQ(addOn->freeDescriptor(listed), S_OK);
    EXPECT_EQ(addOn->freeDescriptor(nullptr), E_FAIL);
}

TEST(AddOn, TellsItsOwnWindowsFromOthers)
{
    const auto addOn = makeCom<AddOn>();
    const std::unique_ptr<QWidget> window(addOn->createEditor(1, nullptr));
    EXPECT_EQ(window->objectName(), "Named");
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(addOn->editorExtensions(window.get(), nullptr));

    HRESULT result = S_OK;
    // A second object of the same class does not own the window and returns the code set as
    // noExtensionsResult; acceptsAnyEditor lifts that check.
    EXPECT_FALSE(makeCom<AddOn>()->editorExtensions(window.get(), &result));
    EXPECT_EQ(result, E_UNEXPECTED);
    EXPECT_TRUE(makeCom<AddOn>(true)->editorExtensions(window.get(), nullptr));
}

TEST(AddOn, AWindowIsBoundOnceAndKeepsItsModel)
{
    TestHost host;
    TEditorWindow<Form> window(nullptr);
    // Only the first pass binds the form. The same model again and a null one both return S_OK and
    // change nothing.
    for (IMemAPI *model : {host.api(), host.api(), static_cast<IMemAPI *>(nullptr), host.api()}) {
        EXPECT_EQ(window.setMemAPI(model), S_OK);
        EXPECT_EQ(window.memAPI(), host.api());
    }
    EXPECT_EQ(window.bindings, 1);
}
