/*
 * Builds a window of 400 widgets that borrow one pixmap, and measures how long such a window takes
 * to open in a workspace. The opening, painting included, goes to medianMs() as the timed action,
 * and the deletion as the untimed undo.
 */
#include "benchmarks/support/BareWindow.h"

#include "benchmarks/support/Figure.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

namespace {

constexpr int kSide = 20;
constexpr QSize kCell{36, 24};

class PixmapWidget : public QWidget
{
public:
    PixmapWidget(const QPixmap &picture, QWidget *parent) : QWidget(parent), m_picture(picture) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    // Borrowed from the window that holds the widget, so it must be there for as long as the
    // widget can paint.
    const QPixmap &m_picture;
};

} // namespace

BareWindow::BareWindow() : m_picture(kCell)
{
    m_picture.fill(Qt::darkGray);
    setFixedSize(kCell * kSide);
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        // Row by row: cell 45 is column 5 of row 2, so its corner is at (180, 48).
        const QPoint corner(cell % kSide * kCell.width(), cell / kSide * kCell.height());
        (new PixmapWidget(m_picture, this))->setGeometry({corner, kCell});
    }
}

double BareWindow::openingMs()
{
    QMdiArea workspace;
    workspace.resize(1280, 900);
    workspace.show();
    QMdiSubWindow *frame = nullptr;
    return medianMs(
        [&] {
            frame = workspace.addSubWindow(new BareWindow);
            frame->show();
            // The paint events are handled here, within the timed action.
            QCoreApplication::processEvents();
        },
        21,
        [&] {
            delete frame;
            QCoreApplication::processEvents();
        });
}
