/*
 * Declares a button that knows its label's index and leaves the handling of a choice to its grid.
 */
#pragma once

#include "widgets/Export.h"

#include <QPushButton>

class CPopupItem;

/// One cell of the grid that a `CPopup` opens. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CPopupLabel : public QPushButton
{
    Q_OBJECT

public:
    CPopupLabel(CPopupItem *grid, int index, const QString &label);

    int index() const { return m_index; }
    // A fixed size sets the maximum too, so the layout uses that and not the text's size.
    QSize sizeHint() const override { return maximumSize(); }

public slots:
    void customPressed();

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Also the Qt parent, which deletes the cell.
    CPopupItem *const m_grid;
    const int m_index;
};
