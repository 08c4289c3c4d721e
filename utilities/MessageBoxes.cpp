#include "utilities/MessageBoxes.h"

#include <QGridLayout>
#include <QPointer>

namespace NS_Utilities {
namespace {

/// For the icon and the buttons that a window manager puts beside the caption.
constexpr int kTitleBarRoom = 150;

/// A box is only as wide as its text, and a short question would leave its caption cut off.
void makeRoomForCaption(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, QWidget *parent,
                                           const QString &caption, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           QMessageBox::StandardButton escapeButton)
{
    // On the heap, because the parent takes the box with it if it goes while the box is open.
    const QPointer box = new QMessageBox(icon, caption, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(escapeButton);
    makeRoomForCaption(*box);
    box->exec();
    if (!box)
        return escapeButton;

    const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
    delete box;
    return chosen == QMessageBox::NoButton ? escapeButton : chosen;
}

} // namespace NS_Utilities
