#include "addons/common/FormHelpers.h"

#include "utilities/MessageBoxes.h"

#include <QGridLayout>
#include <QVariant>

void setBackgroundColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QGridLayout *fillWith(QWidget *parent, QWidget *child, int margin)
{
    auto *layout = new QGridLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(child, 0, 0);
    return layout;
}

std::optional<int> savedIndex(const QVariant &state, int count)
{
    bool isNumber = false;
    const qlonglong index = state.toLongLong(&isNumber);
    if (!isNumber || index < 0 || index >= count)
        return std::nullopt;
    return int(index);
}

bool askYesNo(QWidget *parent, const QString &caption, const QString &question)
{
    return NS_Utilities::showMessageBox(QMessageBox::Question, parent, caption, question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                        QMessageBox::No)
           == QMessageBox::Yes;
}
