#pragma once

#include "widgets/Export.h"

#include <QColor>
#include <QPixmap>
#include <QSet>
#include <QTreeWidgetItem>

#include <memory>
#include <utility>

class CListWidge;
class IMemAPI;

/// One row of a CListWidge. It paints itself; a subclass for each kind of library supplies the
/// slot's content and the operations on it. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CListWidgeItem : public QTreeWidgetItem
{
public:
    /// The drop marker.
    enum enum_DragInsertReplace { eNoDrop = 0, eReplace = 1, eInsertAbove = 3, eInsertBelow = 4 };

    /// The slot numbers of the dummy rows above and below the real ones.
    static constexpr int kTopDummy = -1;
    static constexpr int kBottomDummy = 10000;

    /// Appends the row to `list`. It cannot be dragged until `setDragEnabled`.
    CListWidgeItem(int number, CListWidge *list);
    ~CListWidgeItem() override;
    Q_DISABLE_COPY_MOVE(CListWidgeItem)

    /// The list whose columns the row follows.
    CListWidge *list() const { return m_list; }
    void setParent(CListWidge *list) { m_list = list; }
    int getNumber() const { return m_number; }

    void setHorizColour(const QColor &colour) { m_horizontalLine = colour; }
    void setVertColour(const QColor &colour) { m_verticalLine = colour; }
    void setLineThick(int pixels) { m_lineThickness = pixels; }
    void setNorm(const QColor &text, const QColor &background) { m_normal = {text, background}; }
    void setSelectedCol(const QColor &text, const QColor &background);
    int height() const { return m_height; }
    virtual void setHeight(int pixels);

    enum_DragInsertReplace getDragLocation() const { return m_dragLocation; }
    void setDragLocation(enum_DragInsertReplace location) { m_dragLocation = location; }
    bool dragEnabled() const { return flags().testFlag(Qt::ItemIsDragEnabled); }
    void setDragEnabled(bool on) { setFlags(flags().setFlag(Qt::ItemIsDragEnabled, on)); }

    /// A dummy row only takes up room: it shows no cells and cannot be selected.
    bool getDummyItem() const { return m_dummy; }
    void setDummyItem(bool dummy);

    bool getExpanded(int column, int sub) const { return m_expanded.contains({column, sub}); }
    void setExpanded(int column, int sub, bool expanded);

    /// The painter's origin is the cell's top left corner.
    virtual void paintCell(QPainter *painter, int column, int width);

    /// Negative, zero or positive, as this row sorts before, with or after `other`.
    virtual int compare(const QTreeWidgetItem *other, int column, bool ascending) const = 0;
    bool operator<(const QTreeWidgetItem &other) const override;

    virtual int slotNumber() const = 0;
    virtual QString contentTypeName() = 0;
    /// Where the confirmation preferences are looked up; may be null.
    virtual IMemAPI *memoryApi() = 0;

    // A real column counts every sub-column of the list. The list always passes a false flag.
    virtual bool isTextCell(int realColumn, bool flag) = 0;
    virtual QString cellText(int realColumn, bool flag) = 0;
    virtual QPixmap cellPixmap(int realColumn, bool selected) = 0;
    virtual void setCellText(int realColumn, const QString &text) = 0;
    virtual void setCellChoice(int realColumn, int rawSelection, int extra) = 0;

    /// At least two bytes, of which the first is not 0xFF. False when they cannot be given.
    virtual bool contentToBytes(QByteArray &out) = 0;
    virtual void contentFromBytes(const QByteArray &bytes) = 0;

    // These give an error message, or an empty text for success.
    virtual QString storeContent() = 0;
    virtual QString recallContent() = 0;
    virtual QString clearContent() = 0;
    virtual QString toggleProtection() = 0;

    virtual bool isReadOnly() const = 0;
    virtual bool isProtected() const = 0;
    virtual bool hasContent() const = 0;
    bool isWritable() const { return !isReadOnly() && !isProtected(); }

    virtual bool canUndo() const = 0;
    virtual void undoChange() = 0;
    virtual void clearUndo() = 0;

    /// `position` is on the screen. True has the row repainted.
    virtual bool doubleClicked(int column, const QPoint &position);
    virtual bool clicked(int column, const QPoint &position);

protected:
    bool noGridLines = false;

private:
    friend class RowPointer;

    struct Colours
    {
        QColor text;
        QColor background;
    };

    void paintContent(QPainter &painter, const QRect &cell, int column, int sub);
    void paintDropMarker(QPainter &painter, int column, int width) const;

    /// Owns nothing: every RowPointer to the row expires with it.
    std::shared_ptr<CListWidgeItem> m_self;
    CListWidge *m_list;
    int m_number;
    int m_height;
    int m_lineThickness = 1;
    Colours m_normal{Qt::white, {19, 21, 72}};
    Colours m_selected{Qt::black, Qt::white};
    QColor m_horizontalLine = Qt::black;
    QColor m_verticalLine = Qt::black;
    QSet<std::pair<int, int>> m_expanded;
    enum_DragInsertReplace m_dragLocation = eNoDrop;
    bool m_dummy = false;
};
