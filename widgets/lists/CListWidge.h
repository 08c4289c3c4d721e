#pragma once

#include "widgets/Export.h"
#include "widgets/lists/CListWidgeItem.h"
#include "widgets/lists/RowPointer.h"

#include <QByteArrayList>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

class CNameEditor;
class COnOffButton;
class CPopup;
class CSorrelStyle;
class IMemAPI;

namespace NS_Utilities {
class CNumEdit;
}

/// The list of a library page: a CListWidgeItem for each slot, with the operations on the selected
/// slots, drag and drop, and editors that a row may open on its cells. It reaches the console only
/// through its rows. GUI thread only.
///
/// A list without the focus has no selection; it gets it back with the focus. Its owner enables
/// drops with `setAcceptDrops`.
class CORVEX2_WIDGETS_EXPORT CListWidge : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor colTitle READ getColTitle WRITE setColTitle)
    Q_PROPERTY(QColor colTitleBorder READ getcolTitleBorder WRITE setcolTitleBorder)
    Q_PROPERTY(QColor colNormText READ getColNormText WRITE setColNormText)
    Q_PROPERTY(QColor colSelectBack READ getColSelectBack WRITE setColSelectBack)
    Q_PROPERTY(QColor colSelectText READ getColSelectText WRITE setColSelectText)
    Q_PROPERTY(QColor colVertLines READ getColVertLines WRITE setVertLines)
    Q_PROPERTY(QColor colHoriLines READ getColHoriLines WRITE setHoriLines)
    Q_PROPERTY(QString strColTitles READ getColTitles WRITE setColTitles)
    Q_PROPERTY(QColor colourTitleTxt READ getColourTitleTxt WRITE setColourTitleTxt)
    Q_PROPERTY(QString strColSizes READ getColSizes WRITE setColSizes)
    Q_PROPERTY(int iLineThick READ getLineThick WRITE setLineThick)
    Q_PROPERTY(int iRowHeight READ getRowHeight WRITE setRowHeight)
    Q_PROPERTY(bool bDoCentreSel READ getDoCentreSel WRITE setDoCentreSel)

public:
    /// Vetoes a drop.
    struct OperationAllowPred
    {
        virtual ~OperationAllowPred() = default;
        virtual bool allowed() = 0;
    };
    struct ClearAllowPred : OperationAllowPred
    {};
    struct UndoAllowPred : OperationAllowPred
    {};
    struct StoreAllowPred
    {
        virtual ~StoreAllowPred() = default;
        virtual bool allowed(QList<QTreeWidgetItem *> &selected) = 0;
    };
    struct ButtonEnablePred
    {
        virtual ~ButtonEnablePred() = default;
        virtual bool enabled(const std::vector<CListWidgeItem *> &selected) = 0;
    };
    /// Adjusts the popup before it opens.
    struct PreparePopup
    {
        virtual ~PreparePopup() = default;
        virtual void prepare(CPopup *popup) = 0;
    };

    explicit CListWidge(QWidget *parent = nullptr, const char *name = nullptr);
    ~CListWidge() override;

    QColor getColTitle() const;
    QColor getcolTitleBorder() const;
    QColor getColourTitleTxt() const;
    QColor getColNormText() const { return m_normalText; }
    QColor getColSelectBack() const { return m_selectedBackground; }
    QColor getColSelectText() const { return m_selectedText; }
    QColor getColVertLines() const { return m_verticalLines; }
    QColor getColHoriLines() const { return m_horizontalLines; }
    QString getColTitles() const { return m_titles; }
    QString getColSizes() const { return m_sizes; }
    int getLineThick() const { return m_lineThickness; }
    int getRowHeight() const { return m_rowHeight; }
    bool getDoCentreSel() const { return m_centred; }
    int contentType() const { return m_contentType; }

    /// The size entry that the column was last given.
    QString getSubWidths(int column) const { return m_sizeEntries.value(column); }
    int getTitleWidth(int column) const;
    bool TitleCentred(int column, int sub) const;
    bool ColumnDivide(int column) const;

    /// Gives the row the list's colours and height, and appends it unless it is in the list.
    void insertItem(CListWidgeItem *row);
    virtual void repaintItem_Polymorphic(QTreeWidgetItem *item) const;
    /// In centred mode this moves the selection by one row instead.
    void setContentsPos(int x, int y);

    /// A list that takes part in undo, and gets the focus on Tab.
    void setOtherList(CListWidge *other) { m_otherList = other; }
    void setDoRecall(bool on) { m_doRecall = on; }

    void Store();
    void Recall();
    void Clear();
    /// Asks nothing, repaints nothing and keeps the undo.
    void ClearAll();
    void Protect();
    // With `both`, these take in the other list.
    void Undo(bool both);
    bool isUndoAvailable(bool both) const;
    void goClearAllUndo(bool both);

    // The list keeps the buttons' states; the owner connects their clicks.
    void setStore(COnOffButton *button);
    void setRecall(COnOffButton *button);
    void setClear(COnOffButton *button);
    void setUndo(COnOffButton *button);
    void setProtect(COnOffButton *button);
    void disableAllButtons();

    // The list takes ownership.
    void setDragCopyAllowPred(OperationAllowPred *predicate);
    void setDragMoveAllowPred(OperationAllowPred *predicate);
    void setStoreAllowPred(StoreAllowPred *predicate);
    void setClearAllowPred(ClearAllowPred *predicate);
    void setUndoAllowPred(UndoAllowPred *predicate);
    void setRecallButtonEnablePred(ButtonEnablePred *predicate);
    void setStoreButtonEnablePred(ButtonEnablePred *predicate);

    bool isDropEnabled() const { return true; }
    bool isDragMoveAllowed() const { return m_dragMoveAllowed; }
    void setDragMoveAllowed(bool on) { m_dragMoveAllowed = on; }
    CListWidgeItem *dragStartItem() const { return m_dragStart; }
    virtual void setDragStartItem(CListWidgeItem *row) { m_dragStart = row; }

    /// Shifts the contents from `count` rows below `first` down to `last` up by `count` rows. False
    /// when nothing has changed: the user is told of a row that is read-only or cannot be read.
    virtual bool moveItemsUp(CListWidgeItem *first, CListWidgeItem *last, int count);
    /// The same downwards. `first` is the lowest row written; `last`, which may be null, is the row
    /// above the highest that is read.
    virtual bool moveItemsDown(CListWidgeItem *first, CListWidgeItem *last, int count);

    // The editors. `rect` is in the list's coordinates, and `column` is handed back to the row.
    void doEditBox(CListWidgeItem *row, int column, const QString &text, const QRect &rect,
                   int maxLength);
    /// The number goes to the slot `acceptNum(double)` of `receiver`.
    void doNumEditBox(CListWidgeItem *row, QObject *receiver, const QString &value,
                      const QString &format, const QRect &rect);
    void doPopup(CListWidgeItem *row, int column, int value, const QRect &rect, int tableId,
                 IMemAPI *api, int extra, QSize labelSize, const QString &group = {},
                 PreparePopup *prepare = nullptr);
    bool isEditing() const { return m_editing; }
    virtual void setEditing(bool on) { m_editing = on; }

public slots:
    /// Also forgets the selection that was saved when the focus left.
    virtual void clearSelection();
    void scrollTimerDone();
    void editDoneUpd();
    void editDoneCan();
    void popupDoneUpd(bool chosen);
    void setColTitle(const QColor &colour);
    void setcolTitleBorder(const QColor &colour);
    void setColNormText(const QColor &colour);
    void setColSelectBack(const QColor &colour);
    void setColSelectText(const QColor &colour);
    void setVertLines(const QColor &colour);
    void setHoriLines(const QColor &colour);
    /// Such as "40.1;120:60.3?90": columns, sub-columns, and a collapsed and an expanded width.
    /// In the digit after the point, 1 centres the texts and 2 draws a divider in the header.
    void setColSizes(const QString &sizes);
    /// Such as "No.;Name,First:Short?Long": a main title comes before the comma.
    void setColTitles(const QString &titles);
    void setColourTitleTxt(const QColor &colour);
    void setLineThick(int pixels);
    void setRowHeight(int pixels);
    /// Updates the buttons. It must not become virtual: see CPairedListWidge.
    void slotSelectionChanged();
    void slotSelectionChanged(QTreeWidgetItem *item) { scrollToNextNotDummy(item); }
    void slotContentsMoving(int x, int y);
    /// Keeps the selected row in the middle, with dummy rows as padding. Set it before connecting:
    /// it cuts every connection of the selection signal that the other mode uses.
    void setDoCentreSel(bool on);
    void doubleClickedSlot(QTreeWidgetItem *item, const QPoint &position, int column);
    void clickedSlot(QTreeWidgetItem *item, const QPoint &position, int column);
    void clickedSlot(QTreeWidgetItem *item) { scrollToNextNotDummy(item); }
    /// The sub-column's caption, or else its main title.
    QString getColumnText(int column, int sub, bool second) const;
    bool getExpanded(int column, int sub) const { return m_expanded.contains({column, sub}); }
    void setExpanded(int column, int sub, bool expanded);
    /// The sub-column's place among all of them, by the sizes at the first call.
    int getRealColumn(int column, int sub);
    /// Drops are taken only from lists of the same type.
    void setContentType(int type) { m_contentType = type; }
    virtual void numEditDone();

signals:
    /// Follows every change that may alter what the buttons offer.
    void selectionChanged();
    /// In single selection mode only.
    void selectionChanged(QTreeWidgetItem *item);
    void storing(CListWidgeItem *row);
    void stored(CListWidgeItem *row);

protected:
    using Rows = QList<CListWidgeItem *>;
    using Marker = CListWidgeItem::enum_DragInsertReplace;
    using QTreeWidget::selectionChanged;

    Rows allRows() const;
    Rows visibleRows() const;
    Rows selectedRows() const;
    /// Emits no selection signal of the list, and leaves the other rows alone.
    void selectQuietly(CListWidgeItem *row, bool selected);
    /// Also makes it the anchor of a range, and leaves the selection alone.
    void makeCurrent(CListWidgeItem *row);
    void repaintItem(QTreeWidgetItem *item) const;

    /// The row of this list that stands for the same slot as `row`, or null.
    virtual CListWidgeItem *ownRow(CListWidgeItem *row) const;
    /// Whether `source` shows the very slots of this list.
    virtual bool sharesSlotsWith(const QWidget *source) const { return source == this; }
    /// The rows of this list that a drag's header names. Empty unless all of them are found.
    Rows draggedRows(const QWidget *source, const QByteArrayList &records) const;

    virtual bool isAllowInsert(QDragMoveEvent *event, CListWidgeItem *row) const;
    virtual bool checkDropLocation(const QWidget *source, CListWidgeItem *target,
                                   const QByteArrayList &records) const;
    virtual void UpdatePointers(RowPointer &marker, CListWidgeItem *row, Marker code);
    /// Returns when the user has dropped `data` or given up.
    virtual void runDrag(std::unique_ptr<QMimeData> data, Qt::DropAction action);

    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    class Delegate;
    using GuardedRows = QList<RowPointer>;
    using RowAction = std::function<void(CListWidgeItem &)>;
    using RowTest = std::function<bool(CListWidgeItem &)>;

    // CListWidge.cpp
    Rows rowsWhere(const RowTest &test) const;
    /// The visible rows that are no dummies.
    Rows slotRows() const;
    void restyleRows(const RowAction &restyle);
    void rebuildColumns();
    void applyColumnWidth(int column);
    void announceChange(CListWidgeItem *row);

    // CListWidgeSelection.cpp
    void announceSelection();
    void selectRow(CListWidgeItem *row);
    void goToRow(CListWidgeItem *row);
    CListWidgeItem *neighbour(CListWidgeItem *row, bool above) const;
    CListWidgeItem *pageFrom(CListWidgeItem *row, bool up) const;
    void centreRow(CListWidgeItem *row);
    void showDummyRows();
    void scrollToNextNotDummy(QTreeWidgetItem *item);
    /// Upwards for a positive count.
    void scrollByItems(int count);
    void scrollBarMoved();

    // CListWidgeDrop.cpp
    bool accepts(const QDropEvent &event) const;
    void setMarkers(CListWidgeItem *target = nullptr, Marker code = CListWidgeItem::eNoDrop);
    /// `position` is in the list's coordinates; a null one stops the scrolling.
    void scrollForDrag(const QPoint &position);
    void dropOnto(const QWidget *source, CListWidgeItem *target, const QByteArrayList &records);
    void dropBeside(const QWidget *source, CListWidgeItem *target, const QByteArrayList &records);
    bool shiftContents(const Rows &from, const Rows &to);
    void fillRows(const GuardedRows &targets, const QByteArrayList &contents);

    // CListWidgeEditing.cpp
    void handOverClick(QTreeWidgetItem *item, const QPoint &position, int column,
                       bool (CListWidgeItem::*handler)(int, const QPoint &));
    void returnToRow(CListWidgeItem *row);

    // CListWidgeOperations.cpp
    QList<COnOffButton *> buttons() const;
    void attach(QPointer<COnOffButton> &holder, COnOffButton *button);
    void shareFocusWithButtons();
    GuardedRows gatherSelection() const;
    void runOnRows(const GuardedRows &rows, const QString &label, const RowAction &action,
                   const RowTest &agreed = {});

    CSorrelStyle *m_headerStyle;
    QColor m_normalText{184, 208, 254};
    QColor m_selectedBackground{184, 208, 254};
    QColor m_selectedText{17, 22, 38};
    QColor m_verticalLines{0, 0, 0};
    QColor m_horizontalLines{35, 43, 102};
    int m_lineThickness = 1;
    int m_rowHeight = 24;

    QString m_sizes;
    QString m_titles;
    QHash<int, QString> m_sizeEntries;
    QList<int> m_subColumnOffsets;
    QSet<std::pair<int, int>> m_expanded;

    GuardedRows m_savedSelection;
    QPoint m_pressPosition; ///< In the viewport.
    QPoint m_clickPosition; ///< On the screen.
    bool m_selectingQuietly = false;
    bool m_centred = false;

    RowPointer m_dragStart;
    RowPointer m_dropTarget;
    RowPointer m_dropNeighbour;
    QTimer m_dragScrollTimer;
    int m_dragScrollStep = 0;
    int m_contentType = -1;
    bool m_dragMoveAllowed = true;

    CNameEditor *m_nameEditor = nullptr;
    NS_Utilities::CNumEdit *m_numberEditor = nullptr;
    CPopup *m_popup = nullptr;
    RowPointer m_editedRow;
    int m_editedColumn = 0;
    int m_popupExtra = 0;
    bool m_nameEditOpen = false;
    bool m_editing = false;

    QPointer<CListWidge> m_otherList;
    QPointer<COnOffButton> m_storeButton;
    QPointer<COnOffButton> m_recallButton;
    QPointer<COnOffButton> m_clearButton;
    QPointer<COnOffButton> m_undoButton;
    QPointer<COnOffButton> m_protectButton;
    std::unique_ptr<OperationAllowPred> m_copyDropAllowed;
    std::unique_ptr<OperationAllowPred> m_moveDropAllowed;
    std::unique_ptr<StoreAllowPred> m_storeAllowed;
    std::unique_ptr<ClearAllowPred> m_clearAllowed;
    std::unique_ptr<UndoAllowPred> m_undoAllowed;
    std::unique_ptr<ButtonEnablePred> m_recallEnabled;
    std::unique_ptr<ButtonEnablePred> m_storeEnabled;
    bool m_doRecall = true;
};
