/*
 * Times the filling of a list at two sizes and counts the rows repainted when one slot changes.
 * LevelList owns the library that fill() shows, and adds up the heights of its paint events, which
 * the second figure divides by the row height.
 */
#include "benchmarks/support/Figure.h"
#include "tools/gallery/library/LevelRow.h"

#include <QPaintEvent>

namespace {

class LevelList : public CListWidge
{
public:
    explicit LevelList(int count)
    {
        setColSizes("40.1;160");
        resize(300, 600);
        library->contents.resize(count, {.level = {"Level"}});
        show();
    }

    void fill()
    {
        Gallery::fillList(*this, library);
        // Lays the items out at once. The view would otherwise put this off to a later event,
        // outside the timed call.
        doItemsLayout();
    }

    void paintEvent(QPaintEvent *event) override
    {
        paintedLines += event->rect().height();
        CListWidge::paintEvent(event);
    }

    std::shared_ptr<Gallery::LevelLibrary> library = std::make_shared<Gallery::LevelLibrary>();
    double paintedLines = 0;
};

Timed filling(LevelList &list)
{
    // The second function empties the list again, so each fill starts from nothing.
    return {[&] { list.fill(); }, [&] { list.clear(); }};
}

} // namespace

FIGURE(listFilling)
{
    LevelList large(1000);
    LevelList small(100);
    const InTurn filled = medianMsInTurn(filling(large), filling(small));
    report({.what = "Filling a list, 1,000 slots against 100",
            .measured = filled.first,
            .floor = filled.second,
            .factor = 15});
}

FIGURE(slotChange)
{
    LevelList list(1000);
    list.fill();
    runEventLoop(100);
    list.setCurrentItem(list.topLevelItem(5));
    // Selecting the item may repaint rows too, so those paints are let through before the count
    // starts.
    runEventLoop(100);
    list.paintedLines = 0;
    list.Protect();
    runEventLoop(100);
    report({.what = "Repainted for a change to one slot",
            .unit = "rows",
            .measured = list.paintedLines / list.getRowHeight(),
            .floor = 1,
            .factor = 1});
}
