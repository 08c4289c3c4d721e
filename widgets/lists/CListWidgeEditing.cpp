// Clicks on a CListWidge, and the editors that its rows open.

#include "artwork/theme/Fonts.h"
#include "memapi/TMemLock.h"
#include "utilities/BasicHelpers.h"
#include "utilities/CNumEdit.h"
#include "widgets/binding/NumberText.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"
#include "widgets/lists/CListWidge.h"

#include <QMouseEvent>

#include <utility>

using NS_Utilities::CNumEdit;

namespace {

constexpr int kPopupColumns = 10;
constexpr int kPopupDrop = 10;
constexpr int kPopupPoints = 8;

/// Leaves the cell's grid lines in view.
QRect editorArea(const QRect &cell)
{
    return cell.adjusted(0, 0, -1, -1);
}

void setColours(QWidget &editor, const QColor &text, const QColor &background)
{
    QPalette palette = editor.palette();
    palette.setColor(editor.foregroundRole(), text);
    palette.setColor(editor.backgroundRole(), background);
    editor.setPalette(palette);
}

} // namespace

// Positions are stored before the base class runs, since that emits the click signals. A double
// click arrives in place of the second press, so it sets both.
bool CListWidge::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_pressPosition = static_cast<QMouseEvent *>(event)->pos();
    // The view's click signals carry no position.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)
        m_clickPosition = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    return QTreeWidget::viewportEvent(event);
}

void CListWidge::doubleClickedSlot(QTreeWidgetItem *item, const QPoint &position, int column)
{
    handOverClick(item, position, column, &CListWidgeItem::doubleClicked);
}

void CListWidge::clickedSlot(QTreeWidgetItem *item, const QPoint &position, int column)
{
    const RowPointer row = asRow(item);
    handOverClick(item, position, column, &CListWidgeItem::clicked);
    if (row)
        scrollToNextNotDummy(row);
}

// Calls the row's handler for a click or double click. A negative column or a missing row is
// ignored. The handler tells whether it changed anything; if not, a null row is announced.
void CListWidge::handOverClick(QTreeWidgetItem *item, const QPoint &position, int column,
                               bool (CListWidgeItem::*handler)(int, const QPoint &))
{
    const RowPointer row = asRow(item);
    if (column < 0 || !row)
        return;
    // In centred mode nothing would enable them again.
    if (!m_centred)
        disableAllButtons();
    const QPointer<CListWidge> alive(this);
    const bool changed = (row.get()->*handler)(column, position);
    if (alive)
        announceChange(changed ? row.get() : nullptr);
}

void CListWidge::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // An editor does not move with its cell.
    editDoneUpd();
    if (m_numberEditor)
        m_numberEditor->acceptInput();
}

// Opens the one name editor, built on first use, over a cell. An earlier edit is stored first,
// because the row and column it belongs to are replaced below.
void CListWidge::doEditBox(CListWidgeItem *row, int column, const QString &text, const QRect &rect,
                           int maxLength)
{
    editDoneUpd();
    if (!m_nameEditor) {
        m_nameEditor = new CNameEditor(this, "Edit");
        m_nameEditor->setAttribute(Qt::WA_InputMethodEnabled, false);
        m_nameEditor->setUsePopupMenuMode(true);
        m_nameEditor->setFrame(false);
        setColours(*m_nameEditor, m_selectedText, m_selectedBackground);
        connect(m_nameEditor, &CNameEditor::acceptEdit, this, &CListWidge::editDoneUpd);
        connect(m_nameEditor, &CNameEditor::abortEdit, this, &CListWidge::editDoneCan);
    }
    m_nameEditor->setGeometry(editorArea(rect));
    m_nameEditor->setMaxLength(maxLength);
    m_nameEditor->setText(text);
    m_nameEditor->selectAll();
    m_nameEditor->show();
    m_nameEditor->setFocus();

    m_editedRow = row;
    m_editedColumn = column;
    // Until this is set, editDoneUpd returns at once, so a call caused by showing or focusing the
    // editor writes nothing.
    m_nameEditOpen = true;
    setEditing(true);
}

// Stores the typed text and closes the editor. The flag is cleared first, so a second call, such
// as one set off by the focus change below, returns at once. Unchanged text skips both
// goClearAllUndo and the write.
void CListWidge::editDoneUpd()
{
    if (!std::exchange(m_nameEditOpen, false))
        return;
    setEditing(false);
    const RowPointer row = m_editedRow;
    if (const QString text = m_nameEditor->text();
        row && text != row->cellText(m_editedColumn, false)) {
        const QPointer<CListWidge> alive(this);
        goClearAllUndo(true);
        row->setCellText(m_editedColumn, text);
        if (!alive)
            return;
    }
    // Takes the focus only from the editor, not from a widget the user has moved on to. Hiding
    // comes after, as Qt would otherwise pass the focus on itself.
    if (m_nameEditor->hasFocus())
        setFocus();
    m_nameEditor->hide();
    announceChange(row);
}

// Drops the typed text. The flag is cleared before the focus moves, so editDoneUpd cannot store it
// after all.
void CListWidge::editDoneCan()
{
    if (m_nameEditor) {
        m_nameEditOpen = false;
        setEditing(false);
        setFocus();
        m_nameEditor->hide();
    }
    emit selectionChanged();
}

// Builds a new holder and number editor for every edit and closes any earlier one first. While it
// is open, each number the editor proposes goes to the receiver's acceptNum slot.
void CListWidge::doNumEditBox(CListWidgeItem *row, QObject *receiver, const QString &value,
                              const QString &format, const QRect &rect)
{
    numEditDone();
    auto *holder = new QWidget(this);
    holder->setGeometry(editorArea(rect));
    setColours(*holder, m_selectedText, m_selectedBackground);
    holder->show();

    auto *editor = new CNumEdit(holder);
    if (receiver)
        connect(editor, SIGNAL(numberProposed(double)), receiver, SLOT(acceptNum(double)));
    connect(editor, &CNumEdit::inputAccepted, this, &CListWidge::numEditDone);
    connect(editor, &CNumEdit::inputAborted, this, &CListWidge::numEditDone);
    openNumberEditor(*editor, value, format);
    m_numberEditor = editor;
    m_editedRow = row;
}

// Taking the pointer out first makes a repeated call return at once; disconnecting then stops
// further proposals.
void CListWidge::numEditDone()
{
    CNumEdit *editor = std::exchange(m_numberEditor, nullptr);
    if (!editor)
        return;
    editor->disconnect();
    auto *holder = static_cast<QWidget *>(editor->parent());
    returnToRow(std::exchange(m_editedRow, {}));
    holder->hide();
    // This may run inside a signal of the editor, a child of the holder, so deletion waits for the
    // event loop.
    holder->deleteLater();
}

// Shows the strings of a table as a popup for one cell, reusing the popup built on the first call.
// Without an api nothing happens. popupDoneUpd later stores the choice in the row and column kept
// here.
void CListWidge::doPopup(CListWidgeItem *row, int column, int value, const QRect &rect, int tableId,
                         IMemAPI *api, int extra, QSize labelSize, const QString &group,
                         PreparePopup *prepare)
{
    if (!api)
        return;
    if (!m_popup) {
        m_popup = new CPopup(this, "popup");
        m_popup->setFont(
            Theme::namedFont(Theme::kDotFont1, NS_Utilities::adjustFontSizeForMac(kPopupPoints)));
        m_popup->setColumnsCount(kPopupColumns);
        connect(m_popup, qOverload<bool>(&CPopup::closePopup), this, &CListWidge::popupDoneUpd);
        const TMemLock lock(api);
        m_popup->memAPI = api;
    }
    m_popup->cancel();

    QStringList values;
    api->MAPI_stringList(tableId, &values);
    m_popup->setGroupOverride(group.isEmpty() ? QString::number(values.size()) : group);
    m_popup->setGeometry(rect.left(), rect.top() + kPopupDrop, 0, 0);
    m_popup->setTableId(tableId);
    m_popup->setSelectText(value, true);
    if (prepare) {
        prepare->prepare(m_popup);
        // Entries that it has removed shift the selected one.
        m_popup->setSelectText(m_popup->currentRawSelection(), true);
    }
    m_popup->show();
    m_popup->setFocus();
    m_popup->setLabelSize(labelSize);
    m_popup->dynamicPopup();

    // Kept only now, so a closePopup signal up to this point still applies to the earlier cell.
    m_editedRow = row;
    m_editedColumn = column;
    m_popupExtra = extra;
    setEditing(true);
}

// Writes the selection only when one was chosen and the row still exists. The write may destroy
// the list, hence the test after it.
void CListWidge::popupDoneUpd(bool chosen)
{
    setEditing(false);
    if (!m_popup)
        return;
    const QPointer<CListWidge> alive(this);
    if (chosen && m_editedRow)
        m_editedRow->setCellChoice(m_editedColumn, m_popup->currentRawSelection(), m_popupExtra);
    if (!alive)
        return;
    returnToRow(m_editedRow);
    m_popup->hide();
}

// Ends number and popup edits alike. With a null row the focus still returns to the list, but
// nothing is selected and a null row is announced.
void CListWidge::returnToRow(CListWidgeItem *row)
{
    setFocus();
    if (row)
        selectRow(row);
    announceChange(row);
}
