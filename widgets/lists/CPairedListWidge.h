#pragma once

#include "widgets/lists/CListWidge.h"

/// One of two lists side by side whose rows stand for the same slots. They share selection, focus,
/// drop markers and repaints, and a block of rows may be moved from either into the other.
/// GUI thread only.
class CORVEX2_WIDGETS_EXPORT CPairedListWidge : public CListWidge
{
    Q_OBJECT

public:
    explicit CPairedListWidge(QWidget *parent = nullptr, const char *name = nullptr);
    ~CPairedListWidge() override;

    /// Makes partners of the visible rows at the same place. Call it on both lists once both are
    /// filled.
    void setPair(CPairedListWidge *other);

    void clearSelection() override;
    void setEditing(bool on) override;
    void setDragStartItem(CListWidgeItem *row) override;
    void repaintItem_Polymorphic(QTreeWidgetItem *item) const override;

    /// For the list's user; drops do not ask it. It also refuses an insert within the block.
    virtual bool checkDropLocation(const QWidget *source, CListWidgeItem *target,
                                   const QByteArrayList &records, bool replace) const;

public slots:
    /// Takes over the pair's selection. The list's own signal must not come here, or the pair's
    /// old selection would overwrite every click.
    virtual void slotSelectionChanged();
    virtual void slotClicked(QTreeWidgetItem *item);

protected:
    using CListWidge::checkDropLocation;

    CListWidgeItem *ownRow(CListWidgeItem *row) const override;
    bool sharesSlotsWith(const QWidget *source) const override;
    void UpdatePointers(RowPointer &marker, CListWidgeItem *row, Marker code) override;

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Partners
    {
        RowPointer own; ///< Tells the row from a later one at the same address.
        RowPointer other;
    };

    CListWidgeItem *partnerOf(const QTreeWidgetItem *item) const;

    QHash<const QTreeWidgetItem *, Partners> m_partners;
    QPointer<CPairedListWidge> m_pair;
    QMetaObject::Connection m_mirroring;
};
