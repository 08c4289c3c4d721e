#include "tests/end_to_end/component/ComponentFixture.h"

#include <QMenu>

namespace {

using Menus = ComponentFixture;

QStringList textsOf(const QAction *submenu)
{
    QStringList texts;
    for (const QAction *action : submenu->menu()->actions())
        texts.append(action->isSeparator() ? "-" : action->text());
    return texts;
}

TEST_F(Menus, ItemsOfAllAddOnsAreSortedAndGrouped)
{
    constexpr quint16 separated = eSingleInstance | eSeparatorBefore;
    start({{.path = "&Help[/]Manual", .groupPosition = 40000},
           {.path = "&Windows[/]Library[/]B", .flags = separated, .itemPosition = 1300},
           {.path = "&Windows[/]Scene[/]Zulu", .flags = separated},
           {.path = "&Windows"},
           {.path = "&Help[/]Scene[/]Stray", .groupPosition = 40000, .itemPosition = 200}},
          {{.path = "&Windows[/][/]Library[/]A", .flags = separated, .itemPosition = 1302},
           {.path = "&Windows[/]Scene[/]Alpha"},
           {.path = "&Windows[/]Meter[/]Input", .flags = separated, .itemPosition = 1401},
           {.path = "&File[/]Open", .groupPosition = 100}});

    EXPECT_EQ(host->menuPaths().first(), "File/Open");
    EXPECT_EQ(host->menuPaths().last(), "Help/Manual");
    EXPECT_EQ(textsOf(host->menuItem("Windows")),
              QStringList({"Close", "Close All", "-", "Scene", "-", "Library", "Meter"}));
    EXPECT_EQ(textsOf(host->menuItem("Windows/Scene")),
              QStringList({"Alpha", "-", "Zulu", "Stray"}));
    EXPECT_EQ(textsOf(host->menuItem("Windows/Library")), QStringList({"B", "-", "A"}));
    EXPECT_EQ(textsOf(host->menuItem("Windows/Meter")), QStringList({"Input"}));
}

TEST_F(Menus, AreFoundByNameAndByIdentifier)
{
    start({{.path = "&Edit[/]Undo", .submenuId = 20}});
    QMenu *const edit = host->menuItem("Edit")->menu();
    QMenu *menu = nullptr;

    EXPECT_EQ(host->services()->findMenuById(20, &menu), S_OK);
    EXPECT_EQ(menu, edit);
    EXPECT_EQ(host->services()->findMenu("&Edit", &menu), S_OK);
    EXPECT_EQ(menu, edit);
    // Asking by name has reset the identifier.
    EXPECT_EQ(host->services()->findMenuById(20, &menu), E_FAIL);
    EXPECT_EQ(menu, nullptr);

    EXPECT_EQ(host->services()->findMenu("&New", &menu), S_OK);
    EXPECT_EQ(host->menuPaths(), QStringList({"Edit/Undo"}));
}

TEST_F(Menus, CloseShortcutsWorkOnceAWindowIsOpenAndAfterANewActivation)
{
    start({{.path = "&Windows[/]One", .flags = 0}});
    host->deactivate();
    host->activate();
    EXPECT_FALSE(host->menuItem("Windows/Close")->isEnabled());
    EXPECT_FALSE(host->menuItem("Windows/Close All")->isEnabled());

    QWidget *kept = host->openEditor(kFirstId);
    host->openEditor(kFirstId);
    QTest::keyClick(host->openEditor(kFirstId), Qt::Key_W, Qt::ControlModifier);
    TestHost::settle();
    EXPECT_EQ(script.liveWindows, 2);
    EXPECT_TRUE(host->editors().contains(kept));

    QTest::keyClick(kept, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    TestHost::settle();
    EXPECT_EQ(script.liveWindows, 0);
}

} // namespace
