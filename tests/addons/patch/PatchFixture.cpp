/*
 * Drives the patch editors of a running host and translates between what the headers print and the
 * pixels of the grid. open() has to come first for whatever deals with rows, columns or cells,
 * because it sets the window, the grid and the description that those methods read. Parameter
 * access goes through the host alone and works without it. Changes made here let the host settle
 * before they return, except for the preferences.
 */
#include "tests/addons/patch/PatchFixture.h"

#include "addons/common/EditorIds.h"
#include "addons/directoutpatch/Layout.h"
#include "addons/inputinsertpatch/Layout.h"
#include "addons/inputpatch/Layout.h"
#include "addons/outputinsertpatch/Layout.h"
#include "addons/outputpatch/Layout.h"
#include "interfaces/IPrefsQuery.h"
#include "widgets/grid/CGrid.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <stdexcept>

using namespace Patch;

const GridUnderTest kInput{EditorId::kInputPatch, Input::kWindow};
const GridUnderTest kOutput{EditorId::kOutputPatch, Output::kWindow};
const GridUnderTest kDirectOut{EditorId::kDirectOutPatch, DirectOut::kWindow};
const GridUnderTest kInputInsertOut{EditorId::kInputInsertPatch, InputInsert::kWindow};
// The insert editors show two grids in one window. The trailing 1 selects the second one, while
// the entries without a number mean the first.
const GridUnderTest kInputInsertIn{EditorId::kInputInsertPatch, InputInsert::kWindow, 1};
const GridUnderTest kOutputInsertOut{EditorId::kOutputInsertPatch, OutputInsert::kWindow};
const GridUnderTest kOutputInsertIn{EditorId::kOutputInsertPatch, OutputInsert::kWindow, 1};

void PatchFixture::open(const GridUnderTest &which)
{
    // Switching between the two grids of one window keeps that window open, with its scroll
    // positions. Another editor replaces it, and earlier pointers into the old window must not be
    // used again.
    if (!m_which || m_which->editor != which.editor) {
        host.closeEditor(nullptr);
        window = host.openEditor(which.editor);
    }
    // Keeps the address and not a copy, so the argument has to live as long as labels or crossings
    // are asked for, and until the next open().
    m_which = &which;
    grid = window->findChild<CGrid *>(which.info().name);
    // The headers may get their texts a little later, and crossing() finds its row by text.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rowLabels().first()->text().isEmpty(); }));
}

TSingleBaseAddress PatchFixture::address(const QString &name)
{
    // The first two characters are the index in hexadecimal and the rest is the parameter's name:
    // "17kNameMixModule/kNameShort" means index 23 of kNameMixModule/kNameShort. The bytes are
    // held in a variable because the table only points to them, and the empty second entry ends
    // the table.
    const QByteArray parameter = name.mid(2).toLatin1();
    TNamedParam table[] = {{parameter.constData()}, {}};
    host.api()->MAPI_resolveAddressTable(table);
    EXPECT_TRUE(table[0].isResolved()) << parameter.constData();
    return table[0].at(name.left(2).toInt(nullptr, 16));
}

int PatchFixture::get(const QString &name)
{
    return host.api()->readValue(address(name));
}

void PatchFixture::set(const QString &name, int value)
{
    EXPECT_TRUE(SUCCEEDED(host.api()->writeValue(address(name), value)));
    host.settle();
}

void PatchFixture::setPreferences(bool confirmAll, bool confirmSteal)
{
    host.api()->MAPI_prefs()->setValue(ePrefPatchConfirmation, int(confirmAll));
    host.api()->MAPI_prefs()->setValue(ePrefStealPatchConfirmation, int(confirmSteal));
}

void PatchFixture::undo()
{
    host.api()->MAPI_performUndoRedo(true);
    host.settle();
}

QList<QLabel *> PatchFixture::rowLabels() const
{
    return window->findChildren<QLabel *>("chDisplay");
}

QString PatchFixture::columnLabel(int column) const
{
    const auto [ports, number] = portAt(m_which->info().columns, column);
    // simplified() closes the gaps that an empty or padded part would leave, so a test can write
    // the label with single spaces.
    return QStringList{ports->category, ports->id(number), ports->portName(number)}
        .join(' ')
        .simplified();
}

QPoint PatchFixture::crossing(const QString &row, const QString &column) const
{
    const QWidget *header = window->findChildren<QWidget *>("columnHeader").at(m_which->index);
    for (const QLabel *label : rowLabels()) {
        // The row's text is part of the loop condition, so the columns are searched only for a
        // matching label.
        for (int n = 0; label->text() == row && n < grid->verCount(); ++n) {
            if (columnLabel(n) != column)
                continue;
            // Header, labels and grid can each be scrolled, so both coordinates pass through the
            // window, where they share one origin. The point follows what the eye sees: the middle
            // of the column's legend and the middle of the label.
            const int x = header->mapTo(window, QPoint(columnLeft(n) + kCellSide / 2, 0)).x();
            const int y = label->mapTo(window, label->rect().center()).y();
            return grid->mapFrom(window, QPoint(x, y));
        }
    }
    throw std::runtime_error(("No crossing of " + row + " and " + column).toStdString());
}

void PatchFixture::click(const QString &row, const QString &column)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, crossing(row, column));
    host.settle();
}

QColor PatchFixture::shownAt(QPoint pixel) const
{
    return grid->grab({pixel, QSize(1, 1)}).toImage().pixelColor(0, 0);
}

bool PatchFixture::hasBall(const QString &row, const QString &column) const
{
    const QColor colour = shownAt(crossing(row, column));
    // Tells a ball from the empty cell by its tint alone, at the centre of the cell.
    return colour.blue() > colour.red();
}

QScrollArea *PatchFixture::scrollAreaOf(QWidget *grid)
{
    // A scroll area puts its widget into a viewport, so the area is the grandparent. The result is
    // null if the grid is placed otherwise.
    return qobject_cast<QScrollArea *>(grid->parentWidget()->parentWidget());
}
