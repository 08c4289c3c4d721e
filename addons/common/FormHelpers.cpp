#include "addons/common/FormHelpers.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>

namespace {

// QMessageBox's own functions keep the box on the stack, and crash when its parent is deleted.
int ask(QMessageBox::Icon icon, QWidget *parent, const QString &caption, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton refusal)
{
    const QPointer box = new QMessageBox(icon, caption, text, buttons, parent);
    // The text may quote a channel's name.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(refusal);
    box->setEscapeButton(refusal);
    const int answer = box->exec();
    if (!box)
        return refusal;
    delete box;
    return answer;
}

} // namespace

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
    return ask(QMessageBox::Question, parent, caption, question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
           == QMessageBox::Yes;
}

void showWarning(QWidget *parent, const QString &caption, const QString &text)
{
    ask(QMessageBox::Warning, parent, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}
