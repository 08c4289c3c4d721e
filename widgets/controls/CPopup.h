#pragma once

#include "artwork/theme/Theme.h"
#include "widgets/controls/COnOffButton.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

class CPopupItem;

namespace NS_Utilities {
class IConfirmUserAction;
}

/// A selector for a parameter with named values. It shows the current label and opens a grid of
/// all of them, which come from `labels` or from a table of the console model.
///
/// A selection is a label's index; a raw selection is the value that the label stands for. They
/// differ once entries have been removed. The face is filled with the palette's `Window` colour.
/// GUI thread only, except for `process`.
class CORVEX2_WIDGETS_EXPORT CPopup : public COnOffButton
{
    Q_OBJECT
    Q_PROPERTY(QString labels READ labels WRITE setLabels)
    Q_PROPERTY(int columnsCount READ columnsCount WRITE setColumnsCount)
    Q_PROPERTY(QSize labelSize READ labelSize WRITE setLabelSize)
    Q_PROPERTY(int cellMargin READ cellMargin WRITE setCellMargin)
    Q_PROPERTY(int cellSpacing READ cellSpacing WRITE setCellSpacing)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor WRITE setButtonTextColor)
    Q_PROPERTY(bool grouping READ grouping WRITE setGrouping)
    Q_PROPERTY(bool labelSizeToContents READ labelSizeToContents WRITE setLabelSizeToContents)
    Q_PROPERTY(QString groupOverride READ groupOverride WRITE setGroupOverride)
    Q_PROPERTY(int groupMatchCnt READ groupMatchCnt WRITE setgroupMatchCnt)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool enableFocusRect READ focusRectEnabled WRITE setEnableFocusRect)
    Q_PROPERTY(bool greyOnDisable READ isGreyOnDisable WRITE setGreyOnDisable)

public:
    /// The room around the longest label when the cells follow their contents.
    static constexpr QSize smallBorder{6, 4};

    explicit CPopup(QWidget *parent = nullptr, const char *name = nullptr);
    ~CPopup() override;

    QString labels() const { return m_labels.join(u';'); }
    int columnsCount() const { return m_columns; }
    QSize labelSize() const { return m_labelSize; }
    int cellMargin() const { return m_cellMargin; }
    int cellSpacing() const { return m_cellSpacing; }
    /// The bitwise complement of the table's number once its labels have been fetched.
    int tableId() const { return m_tableId; }
    QColor buttonTextColor() const { return m_textColor; }
    bool grouping() const { return m_grouping; }
    bool labelSizeToContents() const { return m_labelSizeToContents; }
    /// Always empty: only the parsed sizes are kept.
    QString groupOverride() const { return {}; }
    QList<quint16> getGroupOverride() const { return m_groupSizes; }
    int groupMatchCnt() const { return m_groupMatchCount; }
    QColor focusColor() const { return m_focusColor; }
    Qt::Alignment alignment() const { return m_alignment; }
    bool focusRectEnabled() const { return m_focusRect; }
    bool isGreyOnDisable() const { return m_greyOnDisable; }

    int currentSelection() const { return m_selection; }
    int currentRawSelection() const { return m_rawSelection; }
    int calculateValueFromIndex(int index) const;
    /// Removes the entries at these positions; the others keep their values. Remove several
    /// ranges from the highest down.
    void removeMenuRange(int first, int last);
    void mappingsDelete() { m_values.reset(); }

    /// The `count` values from `from` on are written as those from `to` on, and read back so.
    void setRemapParams(uint from, uint to, uint count, bool clear);
    uint remapParams(uint value, bool reverse) const;

    /// For one showing: call it from a slot of `aboutToShow`.
    void setItemEnabled(int first, bool enabled, int count = 1, bool clear = false);
    bool isItemEnabled(int index) const { return m_itemEnables.value(index, true); }

    /// Asked before a user's pick is applied. Not owned.
    void setUserConfirmAction(NS_Utilities::IConfirmUserAction *action) { m_confirm = action; }
    void setAlwaysEmitSelectionChanged(bool on) { m_alwaysEmit = on; }
    bool isAlwaysEmitSelectionChanged() const { return m_alwaysEmit; }
    /// Lets the right button open the grid instead of the left.
    void setRightPopup(bool on) { m_rightPopup = on; }
    /// A press in this area emits `labelEdit` instead of opening the grid.
    void setLabelContains(QRect area) { m_labelEditArea = area; }
    QRect labelContains() const { return m_labelEditArea; }
    void setRefCon(uint value) { m_refCon = value; }
    uint refCon() const { return m_refCon; }

    /// The open grid, or null.
    CPopupItem *PopupItem() const;
    /// Closes the grid; true when it was open.
    bool cancel();

    void repaintScreenPrimitive(QPainter &painter) override;

public slots:
    void process(const quint8 *rawData, int operation, quint32 extra) override;
    void setAlignment(Qt::Alignment alignment);
    void setFocusColor(const QColor &color) override;
    /// Separated by ";".
    void setLabels(const QString &text);
    void setColumnsCount(int count) { m_columns = count; }
    void setLabelSize(const QSize &size) { m_labelSize = size; }
    void setCellMargin(int margin) { m_cellMargin = margin; }
    void setCellSpacing(int spacing) { m_cellSpacing = spacing; }
    /// Shows, writes and announces another label.
    void setSelection(int index);
    /// A value that no label stands for is shown with the table's text, and not written.
    void setRawSelection(int value);
    /// A user's pick: `setSelection`, if the confirmation agrees.
    void setSelectionConfirm(int index);
    /// Only shows the label of a raw value, or of an index.
    void setSelectText(int value, bool raw = true);
    void updateErasePixmapBridge() { update(); }
    void setTableId(int table) { m_tableId = table; }
    void setButtonTextColor(const QColor &color);
    void setGrouping(bool on) { m_grouping = on; }
    void setLabelSizeToContents(bool on);
    /// Group sizes, separated by ";". The last one repeats, and 0 groups by common prefix.
    void setGroupOverride(const QString &sizes);
    void setgroupMatchCnt(int count) { m_groupMatchCount = count; }
    void dynamicPopup();
    /// Fetches the table again and announces the selection with its new label. Writes nothing.
    void forceDynamicListRecreation(int = 0);
    void setEnableFocusRect(bool on);
    void setGreyOnDisable(bool on) { m_greyOnDisable = on; }

signals:
    void aboutToShow();
    /// These four follow a value from memory as well as a user's pick.
    void selectionChanged(int index);
    void selectionChanged(int index, CPopup *popup);
    void rawSelectionChanged(int value);
    void rawSelectionChanged(int value, CPopup *popup);
    void updateTableId(int table);
    void closePopup();
    void closePopup(bool chosen);
    void dynamicListCreated(CPopup *popup);
    void labelEdit();
    void hideLabel();

protected:
    void removeMenuEntry(int position);
    void createDynamicStringList();
    void drawAll(QPainter *painter);
    void updateLabelSize();

    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class CPopupItem;
    void chooseCell(int index);

    bool hasLabel(int index) const { return index >= 0 && index < m_labels.size(); }
    bool takesSelection() const { return isEnabled() || m_greyOnDisable; }
    int indexOfValue(int value) const;
    int labelValue(int parameterValue) const;
    QString tableText(int value) const;
    QString selectionText() const;
    void setFace(const QString &text);
    void showParameter(int value, int operation);
    void announceSelection();

    QPointer<CPopupItem> m_grid;
    QStringList m_labels;
    /// The value of each label; without it, and past its end, a label stands for its index.
    std::optional<QList<int>> m_values;
    QList<quint16> m_groupSizes;
    QHash<uint, uint> m_forwardRemap;
    QHash<uint, uint> m_reverseRemap;
    QHash<int, bool> m_itemEnables;
    NS_Utilities::IConfirmUserAction *m_confirm = nullptr;
    QColor m_textColor = Theme::kValue;
    QColor m_focusColor;
    QRect m_labelEditArea;
    QSize m_labelSize{37, 16};
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_columns = 12;
    int m_cellMargin = 3;
    int m_cellSpacing = 1;
    int m_groupMatchCount = 1;
    int m_tableId = 0;
    int m_selection = -1;
    int m_rawSelection = -1;
    int m_minimum = 0;
    uint m_refCon = 0;
    bool m_grouping = true;
    bool m_labelSizeToContents = false;
    bool m_focusRect = false;
    bool m_greyOnDisable = false;
    bool m_alwaysEmit = false;
    bool m_rightPopup = false;
    bool m_cellChosen = false;
    bool m_creatingList = false;
};
