#include "utilities/MessageBoxes.h"

#include <QPointer>

namespace NS_Utilities {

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
    box->exec();
    if (!box)
        return escapeButton;

    const QMessageBox::StandardButton chosen = box->standardButton(box->clickedButton());
    delete box;
    return chosen == QMessageBox::NoButton ? escapeButton : chosen;
}

} // namespace NS_Utilities
