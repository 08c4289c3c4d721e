#pragma once

#include "addons/common/assign/AssignLayout.h"

#include <QObject>

class CGrid;
class QBoxLayout;
class QScrollArea;
class QWidget;

/// One row of a group window: the heads of the groups, the grid under its header in a scrolling
/// view, and a clear button for each group. Its widgets belong to the page. GUI thread only.
class CAssignSection : public QObject
{
    Q_OBJECT

public:
    /// Fills `row`, a layout of `page`. The section must outlive this object.
    CAssignSection(QWidget *page, QBoxLayout *row, const Assign::Section &section,
                   const QString &ball);

    const Assign::Section &layout() const { return m_layout; }
    CGrid *grid() const { return m_grid; }
    /// The block at the left, which has room for a control beside each row.
    QWidget *rowHead() const { return m_rowHead; }
    /// The strip that scrolls with the grid, below it.
    QWidget *foot() const { return m_foot; }

signals:
    void clearClicked(int row);

private:
    QWidget *createContent(const QString &ball);
    void addHeader(QWidget *content) const;
    QScrollArea *wrapInScrollView(QWidget *page, QWidget *content) const;
    QWidget *createClearBlock(QWidget *page);
    void kbCursorMoved(int column, int row);

    const Assign::Section &m_layout;
    QWidget *m_rowHead;
    QWidget *m_foot = nullptr;
    CGrid *m_grid = nullptr;
    QScrollArea *m_scrollView = nullptr;
};
