/*
 * Compares the repaint time of a large patch grid with that of a small one in windows of the same
 * size, and counts the pixels repainted when one patch moves. Both grids are bound to one model.
 * The view watches the paint events of its grid through an event filter and adds up their areas,
 * which the second figure sets back to 0 before its click.
 */
#include "benchmarks/support/Figure.h"
#include "console/Factory.h"
#include "memapi/IMemAPI.h"
#include "platform/ComPtr.h"
#include "widgets/grid/CGrid.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

namespace {

constexpr int kCellSide = 13;
constexpr int kRuns = 201;

// An input patch grid, scrolled a little in a window that is smaller than any grid measured.
class PatchView : public QWidget
{
public:
    PatchView(IMemAPI &model, int side)
    {
        QPixmap ball(kCellSide, kCellSide);
        ball.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the ball is finished when
        // the grid gets it.
        QPainter(&ball).drawEllipse(1, 1, 10, 10);
        grid->setBallImg(ball);
        grid->setHorCount(side);
        grid->setVerCount(side);
        grid->setOrientation(CGrid::ChannelsDown);
        grid->setValueAsBitMask(false);
        grid->setNamedAddress("FEkPatchInInput/kPatchIn");
        grid->move(-100, -100);
        grid->installEventFilter(this);
        model.MAPI_bindObject(grid, 0);
        resize(800, 600);
        show();
        runEventLoop(50);
    }

    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Adds up the rectangles of the region instead of taking its bounding box, which for
            // two cells far apart would include all that lies between them.
            for (const QRect &area : static_cast<QPaintEvent *>(event)->region())
                paintedPixels += area.width() * area.height();
        }
        // Passes the event on, so the grid still paints itself.
        return false;
    }

    CGrid *grid = new CGrid(this);
    double paintedPixels = 0;
};

} // namespace

FIGURE(gridRepaint)
{
    const auto model =
        queryInterface<IMemAPI>(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get(), IID_IMemAPI);
    PatchView small(*model, 64);
    PatchView large(*model, 256);
    // One untimed repaint of each, to keep the work of a first paint out of the medians.
    large.grid->repaint();
    small.grid->repaint();
    const InTurn repaint =
        medianInTurn([&] { return elapsedMs([&] { large.grid->repaint(); }); },
                     [&] { return elapsedMs([&] { small.grid->repaint(); }); }, kRuns);
    report({.what = "Repaint in one viewport, 256 x 256 grid against 64 x 64",
            .measured = repaint.first,
            .floor = repaint.second,
            .factor = 1.5});

    QRect crossing;
    // The crossing has to be in view: with cells of 13 pixels and the grid moved by -100, it lies
    // some 290 pixels across and 160 down.
    large.grid->index2PixelRect({30, 20}, crossing);
    large.paintedPixels = 0;
    QTest::mouseClick(large.grid, Qt::LeftButton, {}, crossing.center());
    runEventLoop(100);
    // The floor is 2 * 13 * 13 = 338 pixels, for the cell that loses the ball and the one that
    // gets it.
    report({.what = "Repainted for a moved patch, against its two cells",
            .unit = "px",
            .measured = large.paintedPixels,
            .floor = 2 * kCellSide * kCellSide,
            .factor = 1});

    // The views still exist here, so events posted to their grids are delivered before those are
    // destroyed.
    model->MAPI_closingDown(true);
    QCoreApplication::sendPostedEvents();
}
