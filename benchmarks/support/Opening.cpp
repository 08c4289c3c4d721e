/*
 * Times the opening of a given window against that of a window of 400 pixmap widgets, and reports
 * the two as one figure. Both are opened and closed in turn by medianMsInTurn(), with only the
 * openings timed.
 */
#include "benchmarks/support/Opening.h"

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/PixmapWidget.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

namespace {

constexpr int kSide = 20;
constexpr QSize kCell{36, 24};
constexpr int kRuns = 21;

QWidget *newBareWindow()
{
    // QPixmap shares its data between copies, so the widgets can keep theirs after this local one
    // is gone.
    const QPixmap picture = plainPixmap(kCell);
    auto *window = new QWidget;
    window->setFixedSize(kCell * kSide);
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        const QPoint corner(cell % kSide * kCell.width(), cell / kSide * kCell.height());
        (new PixmapWidget(picture, window))->setGeometry({corner, kCell});
    }
    return window;
}

/// A workspace of its own, into which a window of bare widgets is opened and closed again.
class BareWorkspace
{
public:
    BareWorkspace()
    {
        m_workspace.resize(1280, 900);
        m_workspace.show();
    }

    void open()
    {
        m_frame = m_workspace.addSubWindow(newBareWindow());
        m_frame->show();
        QCoreApplication::processEvents();
    }

    void close()
    {
        // Deleting the frame deletes the bare window inside it as well.
        delete std::exchange(m_frame, nullptr);
        QCoreApplication::processEvents();
    }

private:
    QMdiArea m_workspace;
    QMdiSubWindow *m_frame = nullptr;
};

} // namespace

void reportOpening(const std::string &title, const std::function<void()> &open,
                   const std::function<void()> &close)
{
    // Made and shown once, before the timing, so that the floor holds no cost of the workspace
    // itself.
    BareWorkspace bare;
    const InTurn opening =
        medianMsInTurn({open, close}, {[&] { bare.open(); }, [&] { bare.close(); }}, kRuns);
    // A floor of 5 ms allows an opening of up to 20 ms.
    report({.what = "Opening " + title,
            .measured = opening.first,
            .floor = opening.second,
            .factor = 4});
}
