#include "utilities/CNumEdit.h"

#include <QDoubleValidator>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace NS_Utilities {
namespace {

constexpr char kEditName[] = "private.halvex/fw/dynamic_edit_control";
constexpr int kMaxLength = 6;
constexpr double kLimit = 999999.9;
constexpr int kDecimals = 5;

/// Such a text is shown as it is. Read as a number it would be 0, and Return would take a closed
/// fader to 0 dB.
bool isSymbolic(const QString &text)
{
    return text.contains(u'\u20AC') || text.contains(u'\u221E');
}

QValidator *createValidator(QObject *parent)
{
    // Values are shown with a decimal point in every locale, so they are typed that way too.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    auto *validator = new QDoubleValidator(-kLimit, kLimit, kDecimals, parent);
    validator->setLocale(locale);
    validator->setNotation(QDoubleValidator::StandardNotation);
    return validator;
}

bool isWithinMinimized(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isMinimized())
            return true;
    }
    return false;
}

} // namespace

CNumEdit::CNumEdit(QWidget *parent, const char *name) : QObject(parent)
{
    setObjectName(QString::fromUtf8(name));
}

QLineEdit *CNumEdit::doEdit(const QString &text, const char *format)
{
    QLineEdit *edit = editBox();
    if (!edit)
        return nullptr;

    const auto unit = std::ranges::find_if(text, [](QChar c) { return c.isLetter(); });
    QString number = text.first(unit - text.begin());
    if (!isSymbolic(number))
        number = QString::asprintf(format, number.toDouble());

    edit->setText(number);
    edit->selectAll();
    edit->show();
    edit->setFocus();
    return edit;
}

void CNumEdit::abortInput()
{
    QWidget *widget = editedWidget();
    double number = 0;
    if (QLineEdit *edit = existingEditBox()) {
        number = edit->text().toDouble();
        edit->hide();
    }
    // No key may reach a widget that cannot be seen. And the edit loses the focus as the widget
    // hides or moves to another window: the focus given back then would stay with the old one.
    if (widget && widget->isVisible() && !isWithinMinimized(widget))
        widget->setFocus();
    emit inputAborted(number);
}

void CNumEdit::acceptInput()
{
    const QPointer edit = existingEditBox();
    if (!edit)
        return;

    // The validator holds back Return on "" or "-", but not a call of this slot.
    bool isNumber = false;
    const double number = edit->text().toDouble(&isNumber);
    if (!isNumber) {
        abortInput();
        return;
    }

    // The receiver may take the focus, which is no abort, or close the window.
    const QPointer self = this;
    m_accepting = true;
    emit numberProposed(number);
    if (!self)
        return;
    if (edit)
        edit->hide();
    m_accepting = false;
    emit inputAccepted(number);
}

QLineEdit *CNumEdit::editBox()
{
    QWidget *widget = editedWidget();
    QLineEdit *edit = existingEditBox();
    if (edit || !widget)
        return edit;

    edit = new QLineEdit(widget);
    edit->setObjectName(kEditName);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, &CNumEdit::acceptInput);

    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, widget->palette().color(widget->foregroundRole()));
    palette.setColor(QPalette::Base, widget->palette().color(widget->backgroundRole()));
    edit->setPalette(palette);

    edit->setFrame(false);
    edit->setMaxLength(kMaxLength);
    edit->setGeometry(widget->rect());
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(createValidator(this));
    return edit;
}

bool CNumEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut || m_accepting)
        return QObject::eventFilter(watched, event);

    // Hiding the edit takes its focus too, and so does its own context menu.
    const QPointer edit = existingEditBox();
    if (edit != watched || edit->isHidden()
        || static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason) {
        return false;
    }
    abortInput();
    return edit.isNull();
}

QWidget *CNumEdit::editedWidget() const
{
    return qobject_cast<QWidget *>(parent());
}

QLineEdit *CNumEdit::existingEditBox() const
{
    const QWidget *widget = editedWidget();
    return widget ? widget->findChild<QLineEdit *>(kEditName) : nullptr;
}

} // namespace NS_Utilities
