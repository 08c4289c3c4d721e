#pragma once

#include "addons/common/patch/PatchLayout.h"
#include "utilities/CGridLayout.h"

#include <QList>
#include <QPalette>
#include <QString>

class CLabelDisplay;
class IMemAPI;

namespace Patch {

/// The buses have names; the monitor, talkback, oscillator and cue rows after them have none.
inline constexpr int kBusRows = 36;

/// The fixed label of a row of the output side.
QString patchRowLabel(int row);

/// Builds the label and the name editor of each row, and keeps the labels up to date. The names
/// come alive when the window is bound. GUI thread only.
class PatchRowHeader : public NS_Utilities::CGridLayout
{
    Q_OBJECT

public:
    static constexpr int kNoRow = -1;

    PatchRowHeader(QWidget *parent, const RowsInfo &rows);

    const RowsInfo &rows() const { return m_rows; }

    /// The colours of the labels and the name editors, for the parent of the header to hand down
    /// before the rows are made: given to each row, they would cost it two changes of palette.
    /// They take the role of the window, so the header's own ground needs another role.
    void addRowColours(QPalette &palette) const;

    /// Input rows take their labels from the console model, and are blank until then.
    void relabelRowHeader(IMemAPI &api, bool paired);
    /// A row that does not exist leaves none highlighted.
    void highlight(int row);

protected:
    QWidget *createWidget(QWidget *group, QPoint *position, int number, int factoryArg) override;

private:
    void setRowLabelColours(int row);
    /// Of a row that is not highlighted.
    QColor labelText(int row) const;

    const RowsInfo m_rows;
    QList<CLabelDisplay *> m_labels;
    int m_highlighted = kNoRow;
};

} // namespace Patch
