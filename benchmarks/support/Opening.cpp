#include "benchmarks/support/Opening.h"

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/PixmapWidget.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr int kSide = 20;
constexpr QSize kCell{36, 24};
constexpr int kRuns = 21;

QWidget *newBareWindow()
{
    const QPixmap picture = plainPixmap(kCell);
    auto *window = new QWidget;
    window->setFixedSize(kCell * kSide);
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        const QPoint corner(cell % kSide * kCell.width(), cell / kSide * kCell.height());
        (new PixmapWidget(picture, window))->setGeometry({corner, kCell});
    }
    return window;
}

double bareOpeningMs()
{
    QMdiArea workspace;
    workspace.resize(1280, 900);
    workspace.show();
    QMdiSubWindow *frame = nullptr;
    return medianMs(
        [&] {
            frame = workspace.addSubWindow(newBareWindow());
            frame->show();
            QCoreApplication::processEvents();
        },
        kRuns,
        [&] {
            delete frame;
            QCoreApplication::processEvents();
        });
}

} // namespace

void reportOpening(const std::string &title, const std::function<void()> &open,
                   const std::function<void()> &close)
{
    const double floor = bareOpeningMs();
    report({.what = "Opening " + title,
            .measured = medianMs(open, kRuns, close),
            .floor = floor,
            .factor = 4});
}
