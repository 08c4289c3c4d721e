/*
 * Checks the patch editors by what they show: shading, header alignment, label colours, names,
 * tabs and keyboard focus. The tests either open one editor through the fixture or pick the tabbed
 * window from the menu, then act with keys, mouse or scroll bars and read pixels, palettes or
 * console values back. Tables of cases run on one host, so each case starts from the state the
 * previous one left. Where the display may follow a change with a delay, the test polls until it
 * matches.
 */
#include "tests/addons/patch/PatchFixture.h"

#include "addons/common/EditorIds.h"
#include "artwork/theme/Theme.h"
#include "tests/support/Printers.h"
#include "widgets/containers/CHVTabWidget.h"
#include "widgets/grid/CGrid.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QtEndian>

#include <tuple>

namespace {

class PatchView : public PatchFixture
{
protected:
    /// The runs of shaded columns in a row, as "first-last".
    QStringList shaded(int row) const
    {
        const QImage picture = grid->grab().toImage();
        // Columns outside the grid count as not shaded, so a run that touches the first or last
        // column is still opened and closed. The pixel read is the cell's top left corner.
        const auto isShaded = [&](int column) {
            return column >= 0 && column < grid->verCount()
                   && picture.pixelColor(Patch::columnLeft(column), Patch::rowTop(row))
                          == Theme::kGridShade;
        };
        QStringList runs;
        for (int column = 0; column < grid->verCount(); ++column) {
            // With columns 92 to 103 shaded, column 92 adds "92-" and column 103 completes it to
            // "92-103". A single column 5 meets both conditions in one pass and gives "5-5".
            if (isShaded(column) && !isShaded(column - 1))
                runs << QString("%1-").arg(column);
            if (isShaded(column) && !isShaded(column + 1))
                runs.last() += QString::number(column);
        }
        return runs;
    }

    QColor labelColor(int row) const
    {
        return rowLabels().at(row)->palette().color(QPalette::WindowText);
    }
};

TEST_F(PatchView, ShadingFollowsTheNumberOfEffects)
{
    // The start of a run follows the number of effects. Over the first three output side grids,
    // the run ending at 103 begins at 88 with no effect, at 92 with two and at 94 with three,
    // which is two columns for each effect. An empty list means that nothing in that row is
    // shaded.
    const struct
    {
        const GridUnderTest &grid;
        int effects;
        int row;
        QStringList runs;
    } cases[] = {
        {kInput, 3, 63, {"126-135"}},
        {kInput, 8, 63, {}},
        {kInputInsertOut, 2, 55, {"92-103", "122-123"}},
        {kInputInsertIn, 2, 55, {"124-135", "154-155"}},
        {kOutputInsertOut, 0, 38, {"88-103"}},
        {kOutputInsertIn, 8, 38, {"148-155"}},
        {kOutput, 3, 23, {"94-103"}},
        {kOutput, 8, 24, {"88-103"}},
        {kOutput, 5, 42, {"0-109"}},
        {kDirectOut, 0, 55, {}},
    };
    for (const auto &c : cases) {
        open(c.grid);
        set("00kNumActiveFx/kActiveFx", c.effects);
        // Compares all runs at once and repeats until they match or the wait times out. The
        // message then shows the runs as they are at the end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shaded(c.row) == c.runs; }))
            << c.grid.window.name << " shades " << qPrintable(shaded(c.row).join(' '));
    }
}

TEST_F(PatchView, HeadersAndBothGridsStayAlignedWhileScrolling)
{
    for (const auto &[out, in, row] : {std::tuple{kInputInsertOut, kInputInsertIn, "CH 5"},
                                       std::tuple{kOutputInsertOut, kOutputInsertIn, "MIX 5"}}) {
        open(out);
        QScrollArea *left = scrollAreaOf(grid);
        // crossing() works from the positions of the headers. If it still gives the same pixel of
        // the grid after scrolling, then headers and grid have moved by the same distance.
        const QPoint cell = crossing(row, "MIX OUT 2");
        EXPECT_EQ(cell, QPoint(20, 68));
        QScrollArea *right = scrollAreaOf(window->findChild<CGrid *>(in.info().name));

        // One bar of each grid is moved. The vertical position must carry over to the other grid,
        // while the horizontal one must stay its own.
        right->verticalScrollBar()->setValue(100);
        left->horizontalScrollBar()->setValue(300);
        EXPECT_EQ(left->verticalScrollBar()->value(), 100);
        EXPECT_EQ(right->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(crossing(row, "MIX OUT 2"), cell);

        // The right grid's range is a pixel shorter.
        QScrollBar *bar = left->verticalScrollBar();
        // At the very end the right grid cannot follow the last pixel. The left one must still
        // reach its own maximum and not be pulled back to the value of the right.
        bar->setValue(bar->maximum());
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(right->verticalScrollBar()->value(), right->verticalScrollBar()->maximum());
        // The headers must be as long as the visible part of the grid without its scroll bars, or
        // the two would run apart near the end of the range.
        EXPECT_EQ(window->findChild<QWidget *>("rowHeader")->parentWidget()->height(),
                  left->viewport()->height());
        const auto headers = window->findChildren<QWidget *>("columnHeader");
        EXPECT_EQ(headers.first()->parentWidget()->width(), left->viewport()->width());
        EXPECT_EQ(headers.last()->parentWidget()->width(), right->viewport()->width());
    }
}

TEST_F(PatchView, AWindowLargerThanItsGridsKeepsThemBesideTheirHeaders)
{
    for (const GridUnderTest &which : {kDirectOut, kOutputInsertOut, kOutputInsertIn}) {
        SCOPED_TRACE(which.info().name);
        open(which);
        window->resize(2600, 1300);
        host.settle();
        const auto left = [this](const QWidget *widget) {
            return widget->mapTo(window, QPoint()).x();
        };
        const QWidget *header = window->findChildren<QWidget *>("columnHeader").at(which.index);
        EXPECT_EQ(left(grid), left(header));
        // Only the first grid stands directly beside the row header. A second grid has the first
        // one between them.
        if (which.index == 0) {
            const QWidget *rows = window->findChild<QWidget *>("rowHeader");
            EXPECT_EQ(left(grid), left(rows) + rows->width());
        }
        const QScrollArea *area = scrollAreaOf(grid);
        // The area may exceed its grid by the scroll bar at most, so the spare space of the large
        // window stays outside it.
        EXPECT_LE(area->width(), grid->width() + area->verticalScrollBar()->sizeHint().width());
        EXPECT_LE(area->height(),
                  grid->height() + area->horizontalScrollBar()->sizeHint().height());
    }
}

TEST_F(PatchView, TheCursorStaysInViewAndHighlightsItsRow)
{
    open(kOutput);
    // From the first cell, 38 steps down and 76 to the right end on row 38, whose label must be
    // the highlighted one. Rows 35 and 37 were passed on the way and must have their own colours
    // back.
    for (int step = 0; step < 38; ++step) {
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Right);
    }
    // The visible region is cut off by the viewport, so this holds only if the grid scrolled along
    // with the cursor.
    EXPECT_TRUE(grid->visibleRegion().contains(crossing("MONITOR C", "SLOT OUT 4 5")));
    EXPECT_EQ(labelColor(35), QColor(255, 150, 0));
    EXPECT_EQ(labelColor(37), QColor(Qt::white));
    EXPECT_EQ(labelColor(38), QColor(51, 102, 214));

    open(kInputInsertIn);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(labelColor(1), QColor(51, 102, 214));
    // The events are sent by hand, so the result does not depend on where the real mouse pointer
    // is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    EXPECT_EQ(labelColor(1), QColor(167, 207, 211));

    // Back to the cell that the cursor left.
    const QPoint cell = crossing("CH 2", "AD IN 1");
    // The event wants the same point relative to the grid, to its top level window and to the
    // screen.
    QEnterEvent enter(cell, grid->mapTo(grid->window(), cell), grid->mapToGlobal(cell));
    QApplication::sendEvent(grid, &enter);
    EXPECT_EQ(labelColor(1), QColor(51, 102, 214));
}

TEST_F(PatchView, InputLabelsFollowThePairMode)
{
    open(kDirectOut);
    set("00kSetupPairMode/kPairMode", 1);
    // With the pair mode set to 1, the second row no longer shows channel 2 but CH25. Only the
    // label is checked, and it may change after set() has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowLabels().at(1)->text() == "CH25"; }));
}

TEST_F(PatchView, EachRowRenamesItsOwnChannel)
{
    // The index restarts with each kind of channel: row 23 is mix 0x17, which is 23, while row 24
    // right below it is matrix 0. The cases on both sides of that border would show a row that
    // writes to its neighbour.
    const struct
    {
        const GridUnderTest &grid;
        int row;
        const char *name;
    } cases[] = {
        {kInput, 63, "3FkNameInputChannel/kNameShort"},
        {kOutput, 23, "17kNameMixModule/kNameShort"},
        {kOutput, 24, "00kNameMatrixModule/kNameShort"},
        {kOutput, 35, "03kNameStereoOutModule/kNameShort"},
    };
    for (const auto &c : cases) {
        open(c.grid);
        QLineEdit *editor = window->findChildren<QLineEdit *>("nameEditor").at(c.row);
        editor->selectAll();
        QTest::keyClicks(editor, "Vocal");
        QTest::keyClick(editor, Qt::Key_Return);
        // The parameter holds four characters packed into one integer, the first in the highest
        // byte. Of "Vocal" it therefore keeps "Voca", which is 0x566F6361.
        EXPECT_EQ(get(c.name), qFromBigEndian<qint32>("Voca")) << c.name;
    }
    // Uses the output editor that the last case left open. Unlike the rows above, this one has a
    // name that cannot be edited.
    EXPECT_TRUE(window->findChildren<QLineEdit *>("nameEditor").at(36)->isReadOnly());
}

TEST_F(PatchView, EachTabHoldsItsEditorAndLeadsToItsLibrary)
{
    const struct
    {
        const char *item;
        const char *form;
        int libraryTab;
    } pages[] = {
        {"Input", "I_Patch", 6},         {"Output", "O_Patch", 7},
        {"Input Insert", "II_Patch", 6}, {"Output Insert", "OI_Patch", 7},
        {"Direct Out", "D_Patch", 6},
    };
    for (const auto &page : pages) {
        QWidget *tabs = host.pick(QString("Windows/Patch Editor/") + page.item);
        auto *form = tabs->findChild<QWidget *>(page.form);
        ASSERT_TRUE(form && form->isVisible()) << page.form;
        // The visible part must cover the whole form, so a page that its tab cuts off fails here.
        EXPECT_EQ(form->visibleRegion().boundingRect(), form->rect()) << page.form;

        QTest::mouseClick(form->findChild<QWidget *>("libraryButton"), Qt::LeftButton);
        host.settle();
        // Stays at two for every page: the patch window and one library window, which is used
        // again and not opened anew. The library was opened last, so it is the last in the list.
        ASSERT_EQ(host.editors().size(), 2);
        EXPECT_EQ(host.editors().last()->findChild<CHVTabWidget *>()->tabId(), page.libraryTab);
    }
}

TEST_F(PatchView, TheItemsLeadToOneWindowThatFillsAPageAtItsFirstVisit)
{
    const QString menu = "Windows/Patch Editor/";
    EXPECT_EQ(host.menuPaths(menu),
              (QStringList{menu + "Input", menu + "Output", menu + "Input Insert",
                           menu + "Output Insert", menu + "Direct Out", menu + "Patch List"}));
    EXPECT_EQ(host.menuItem(menu + "Input")->shortcut(), QKeySequence("Ctrl+5"));

    // The first page is asked for with the window, and so is filled first.
    QWidget *tabs = host.pick(menu + "Output Insert");
    const auto *stack = tabs->findChild<QStackedWidget *>();
    // Gives one digit per page, 1 if the page has any widget in it. "100100" means that pages 0
    // and 3 are filled and the other four are still empty.
    const auto filled = [stack] {
        QString pages;
        for (int page = 0; page < stack->count(); ++page)
            pages += stack->widget(page)->findChild<QWidget *>() ? '1' : '0';
        return pages;
    };
    EXPECT_EQ(filled(), "100100");
    EXPECT_EQ(tabs->findChild<CHVTabWidget *>()->tabId(), 3);

    // Must be the same window object, now with page 4 filled as well. Page 3 stays filled after
    // the user has left it.
    EXPECT_EQ(host.pick(menu + "Direct Out"), tabs);
    EXPECT_EQ(filled(), "100110");
    EXPECT_EQ(tabs->findChild<CHVTabWidget *>()->tabId(), 4);
    EXPECT_EQ(host.workspace()->subWindowList().size(), 1);
}

TEST_F(PatchView, AGridUnderTheMouseTakesTheKeysOnlyInTheActiveWindow)
{
    // A widget can have the keyboard focus only in an active window, so without this the checks of
    // hasFocus() would say nothing about the grid.
    host.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window()));
    QWidget *tabs = host.pick("Windows/Patch Editor/Input");
    // Sets the fixture's grid without open(), so crossing() and columnLabel() cannot be used in
    // this test.
    grid = tabs->findChild<CGrid *>();
    const auto enter = [this] {
        QEnterEvent event({}, {}, {});
        QApplication::sendEvent(grid, &event);
    };

    auto *name = tabs->findChild<QLineEdit *>("nameEditor");
    name->setFocus();
    // The text is put in without Return. It reaches the console only because the grid takes the
    // focus away from the field, which the value below confirms.
    name->setText("Kick");
    enter();
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(get("00kNameInputChannel/kNameShort"), qFromBigEndian<qint32>("Kick"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    EXPECT_FALSE(grid->hasFocus());

    // Another window is now the active one. The same enter event that gave the grid the keyboard
    // before must leave it alone here.
    host.openEditor(EditorId::kLibraryWindow);
    enter();
    EXPECT_FALSE(grid->hasFocus());
}

} // namespace
