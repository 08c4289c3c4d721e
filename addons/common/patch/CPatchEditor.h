#pragma once

#include "addons/common/patch/PatchLayout.h"

#include <QWidget>

class CGrid;
class QScrollArea;
class QScrollBar;

namespace Patch {

class PatchRowHeader;

/// A scrolling patch grid under its column header, which follows it, as the row header does if it
/// has one. GUI thread only.
class CPatchEditor : public QWidget
{
    Q_OBJECT

public:
    /// `info` must outlive the editor. `rowHeader` builds the corner's column, and may be null.
    CPatchEditor(QWidget *parent, const GridInfo &info, int rows, PatchRowHeader *rowHeader);

    const GridInfo &info() const { return m_info; }
    CGrid *grid() const { return m_grid; }
    QScrollBar *verticalScrollBar() const;

    /// Shades the effects that are not running, and the equalisers that the others displace.
    void maskUnusedProcessors(int activeEffects);

private:
    void createGrid(int rows);
    QLayout *createColumnHeader();
    QLayout *createRowHeader(PatchRowHeader &builder);
    void kbCursorMoved(int column, int row);

    const GridInfo &m_info;
    QScrollArea *m_scrollArea;
    CGrid *m_grid;
};

} // namespace Patch
