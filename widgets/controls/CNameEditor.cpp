#include "widgets/controls/CNameEditor.h"

#include "widgets/binding/WidgetSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QValidator>

#include <utility>

namespace {

/// All fields share one pattern. A QRegularExpressionValidator would compile its own, which takes
/// longer than making the field.
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int & /*position*/) const override
    {
        static const QRegularExpression foreign(
            QStringLiteral("[^A-Za-z0-9\\s%1]")
                .arg(QRegularExpression::escape(QStringLiteral("/!$%&*+,-.:;<=>?@^_'`()[]\"#\\"))));
        return text.isValidUtf16() && !text.contains(foreign) ? Acceptable : Invalid;
    }
};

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
    setValidator(new NameValidator(this));
    connect(this, &QLineEdit::textChanged, this, &CNameEditor::placeLine);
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
    if (m_editing)
        dropPadding();
}

void CNameEditor::dropPadding()
{
    if (isReadOnly() || text().size() < maxLength() || !text().endsWith(u' '))
        return;
    // A name that is selected to be typed over stays so.
    const bool whole = hasSelectedText() && selectionLength() == text().size();
    QLineEdit::setText(text().trimmed().isEmpty() ? QString() : trimmed(text(), TrimTrailing));
    if (whole)
        selectAll();
}

void CNameEditor::placeLine()
{
    // The base centres the whole line, which cuts descenders in a field that is lower than that.
    // It fills the room between the margins exactly, so negative ones say where it stands.
    const QFontMetrics metrics = fontMetrics();
    QMargins margins;
    if (!hasFrame() && height() < metrics.height()) {
        margins.setTop(fieldBaseline(font(), rect(), text()) - metrics.ascent());
        margins.setBottom(height() - margins.top() - metrics.height());
    }
    if (margins != textMargins())
        setTextMargins(margins);
}

bool CNameEditor::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        placeLine();
    return QLineEdit::event(event);
}

void CNameEditor::keyPressEvent(QKeyEvent *event)
{
    // Once the user has used the keyboard, a click places the caret.
    m_pressSelects = false;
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
    const bool selectedAhead = std::exchange(m_selectedBeforeFocus, false);
    if (!std::exchange(m_editing, true)) {
        dropPadding();
        // The click that brings the focus comes next. So does the click into a window that gives
        // the focus back to the field that had it.
        const Qt::FocusReason reason = event->reason();
        m_pressSelects =
            !selectedAhead
            && (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason);
    }
    QLineEdit::focusInEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent *event)
{
    if (m_usePopupMenuMode && m_contextMenu && event->reason() == Qt::PopupFocusReason)
        return;
    m_pressSelects = false;
    m_focusingPress.reset();
    const QPointer<CNameEditor> alive(this);
    if (m_editing)
        finishEditing();
    if (alive)
        QLineEdit::focusOutEvent(event);
}

void CNameEditor::mousePressEvent(QMouseEvent *event)
{
    // A name is mostly as long as a name may be, so a caret inside it would refuse every key.
    // In a window that is not active yet, the focus comes only after the press that brings it.
    const bool bringsFocus = !m_editing && !hasFocus() && (focusPolicy() & Qt::ClickFocus);
    if ((std::exchange(m_pressSelects, false) || bringsFocus)
        && event->button() == Qt::LeftButton) {
        m_selectedBeforeFocus = bringsFocus;
        m_focusingPress = event->position().toPoint();
        selectAll();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CNameEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_focusingPress) {
        const QPoint start = *m_focusingPress;
        // An unsteady hand keeps the whole name; a drag selects from where it began.
        if ((event->position().toPoint() - start).manhattanLength()
            < QApplication::startDragDistance()) {
            return;
        }
        m_focusingPress.reset();
        setCursorPosition(cursorPositionAt(start));
    }
    QLineEdit::mouseMoveEvent(event);
}

void CNameEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_focusingPress.reset();
    QLineEdit::mouseReleaseEvent(event);
}

void CNameEditor::contextMenuEvent(QContextMenuEvent *event)
{
    m_contextMenu = createStandardContextMenu();
    m_contextMenu->setAttribute(Qt::WA_DeleteOnClose);
    m_contextMenu->popup(event->globalPos());
}
