#pragma once

#include "widgets/Export.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class CPopup;
class CPopupLabel;

/// The window that a `CPopup` opens: its labels as a grid of cells, in groups, worked with the
/// mouse or the keyboard. It serves one showing and deletes itself once closed. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CPopupItem : public QFrame
{
    Q_OBJECT

public:
    CPopupItem(CPopup *opener, const QStringList &labels, QWidget *parent);

    int selectedItem() const { return m_selected; }
    /// The cell under the mouse or the keyboard's cursor; -1 at first.
    int hoveredItem() const { return m_hovered; }
    void setHoveredItem(int index);

public slots:
    void popup();
    /// With `accept`, hands the cell's label to the opener first.
    void customClose(CPopupLabel *cell, bool accept);
    void cancelClose();
    /// Shows the window below the opener, moved as far as it takes to stay on the screen.
    void adjustPositionToRect();
    void setPopupParent(CPopup *opener);
    CPopup *getPopupParent() const;
    void setSelectedItem(int index) { m_selected = index; }
    void updateSelected(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void moveMark(int &mark, int index);
    int verticalNeighbour(int index, int direction) const;

    QPointer<CPopup> m_opener;
    QList<CPopupLabel *> m_cells;
    /// The label index in each column of each row; -1 where there is no cell.
    QList<QList<int>> m_rows;
    int m_selected;
    int m_hovered = -1;
    bool m_closed = false;
};
