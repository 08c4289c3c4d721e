#include "widgets/controls/CNameEditor.h"

#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>

namespace {

const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("[A-Za-z0-9\\s%1]*")
            .arg(QRegularExpression::escape(QStringLiteral("/!$%&*+,-.:;<=>?@^_'`()[]\"#\\"))));
    return pattern;
}

QString trimmed(const QString &text, CNameEditor::TrancateMode mode)
{
    QString core = text.trimmed();
    if (mode == CNameEditor::TrimBoth)
        return core;
    if (mode == CNameEditor::TrimNone || core.isEmpty())
        return text;
    const qsizetype start = text.indexOf(core);
    return mode == CNameEditor::TrimLeading ? text.mid(start) : text.left(start + core.size());
}

} // namespace

CNameEditor::CNameEditor(QWidget *parent, const char *name) : QLineEdit(parent)
{
    setObjectName(name);
    setValidator(new QRegularExpressionValidator(namePattern(), this));
}

void CNameEditor::forceAbort()
{
    m_editing = false;
    emit abortEdit();
}

void CNameEditor::finishEditing()
{
    m_editing = false;
    emit acceptEdit();
}

void CNameEditor::setText(const QString &text)
{
    QLineEdit::setText(trimmed(text, m_trancateMode));
}

void CNameEditor::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_editing && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const QPointer<CNameEditor> alive(this);
        if (key == Qt::Key_Escape)
            forceAbort();
        else
            finishEditing();
        if (!alive)
            return;
        clearFocus();
        if (parentWidget())
            parentWidget()->setFocus();
    }
    QLineEdit::keyPressEvent(event);
}

void CNameEditor::focusInEvent(QFocusEvent *event)
{
    m_editing = true;
    QLineEdit::focusInEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent *event)
{
    if (m_usePopupMenuMode && m_contextMenu && event->reason() == Qt::PopupFocusReason)
        return;
    const QPointer<CNameEditor> alive(this);
    if (m_editing)
        finishEditing();
    if (alive)
        QLineEdit::focusOutEvent(event);
}

void CNameEditor::contextMenuEvent(QContextMenuEvent *event)
{
    m_contextMenu = createStandardContextMenu();
    m_contextMenu->setAttribute(Qt::WA_DeleteOnClose);
    m_contextMenu->popup(event->globalPos());
}
