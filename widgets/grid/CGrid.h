#pragma once

#include "memapi/TMemProxy.h"
#include "memapi/TParamInfo.h"
#include "platform/Com.h"
#include "widgets/Export.h"
#include "widgets/grid/GridAddressing.h"
#include "widgets/grid/GridCanvas.h"
#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridParameters.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

/// The matrix of the group and patch windows. One axis lists channels and the other fields (groups,
/// sources or outputs); a ball marks each crossing that memory says is assigned, and a click
/// toggles it. GridAddressing describes how crossings map to parameters.
///
/// The grid watches its own address and the appended ones. For any other parameter that it shows,
/// turn on setAutoUpdates() or connect a notifier to updateChangedCells().
///
/// GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CGrid : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(QPixmap ballImg READ ballImg WRITE setBallImg)
    Q_PROPERTY(int horCount READ horCount WRITE setHorCount)
    Q_PROPERTY(int verCount READ verCount WRITE setVerCount)
    Q_PROPERTY(int groupIndexStart READ groupIndexStart WRITE setGroupIndexStart)
    Q_PROPERTY(QString cellWidths READ cellWidths WRITE setCellWidths)
    Q_PROPERTY(QString cellHeights READ cellHeights WRITE setCellHeights)
    Q_PROPERTY(QString gridWidths READ gridWidths WRITE setGridWidths)
    Q_PROPERTY(QString gridHeights READ gridHeights WRITE setGridHeights)
    Q_PROPERTY(QString bitOrder READ bitOrder WRITE setBitOrder)
    Q_PROPERTY(QString disabledRects READ disabledRects WRITE setDisabledRects)
    Q_PROPERTY(int cursorThickness READ cursorThickness WRITE setCursorThickness)
    Q_PROPERTY(GridOrientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool valueAsBitMask READ valueAsBitMask WRITE setValueAsBitMask)
    Q_PROPERTY(QColor cursorLineColor READ cursorLineColor WRITE setCursorLineColor)
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(bool multiMode READ multiMode WRITE setMultiMode)

public:
    enum GridOrientation {
        ChannelsDown,   ///< Each row is a channel.
        ChannelsAcross, ///< Each column is a channel.
    };
    Q_ENUM(GridOrientation)

    /// Has the last word on every value that the grid writes.
    struct PreprocessSetBitParam
    {
        virtual ~PreprocessSetBitParam() = default;
        virtual int preprocess(short element, short index, short channel, int currentValue,
                               int proposedValue) = 0;
    };

    /// The name is not used: call setObjectName().
    explicit CGrid(QWidget *parent = nullptr, const char *name = nullptr);
    ~CGrid() override;

    // Geometry.
    /// The number of rows.
    int horCount() const { return m_geometry.rows.count(); }
    /// The number of columns.
    int verCount() const { return m_geometry.columns.count(); }
    GridOrientation orientation() const { return m_orientation; }
    QString cellWidths() const { return m_cellWidths; }
    QString cellHeights() const { return m_cellHeights; }
    QString gridWidths() const { return m_gridWidths; }
    QString gridHeights() const { return m_gridHeights; }
    /// These four change one column or row, and do not resize the widget.
    void setCellWidth(int column, int width);
    void setCellHeight(int row, int height);
    void setGridWidth(int column, int width);
    void setGridHeight(int row, int height);
    /// The cell (column, row) together with the first pixel after it, to the right and below.
    void index2PixelRect(const QPoint &cell, QRect &out) const;
    QSize sizeHint() const override;

    // Look.
    const QPixmap &ballImg() const { return m_canvas.ball; }
    /// The colour of the image's corners becomes transparent.
    void setBallImg(const QPixmap &image);
    int cursorThickness() const { return m_canvas.cursorThickness; }
    QColor cursorLineColor() const { return m_canvas.cursorColor; }
    QColor gridLineColor() const { return m_canvas.lineColor; }
    QString disabledRects() const { return m_disabledRects; }
    /// Shades more cells, given as in setDisabledRects(). They still take clicks and show balls.
    void setMaskedRects(const QString &text);
    void clearMaskedRects(bool repaint);
    /// Does nothing: the grid keeps no background.
    void clearBG() {}

    // What the crossings stand for.
    bool valueAsBitMask() const { return m_addressing.valueAsBitMask; }
    bool multiMode() const { return m_addressing.multiMode; }
    int groupIndexStart() const { return m_addressing.groupIndexStart; }
    QString bitOrder() const { return m_bitOrder; }
    /// Gives the next field a parameter of its own, which holds a channel's number plus `offset`
    /// (or `altOffset`, if positive, from the threshold on). The grid must have been bound.
    void appendAddress(short element, short index, short channel, int offset, int altOffset);
    void setAltChannelThreshold(ushort channel);
    int lookup_multiAddressModeOffset(short element, int value, bool noAlt) const;
    /// The two channels store each other's number, and getValue() exchanges the two values.
    void swapChannels(uint channel1, uint value1, uint channel2, uint value2);
    /// `count` fields from `firstField` on store `firstValue` + 1 and the numbers after it.
    void setRemapParams(uint firstField, uint firstValue, uint count, bool clearFirst);
    /// The fields skip these value indexes. Remove ranges in ascending order.
    void removeFieldRange(int first, int last);

    // Values.
    /// Whether the cell is on. `info` receives its parameter and value, if it has any.
    bool valueAt(int row, int column, TParamInfo *info = nullptr) const;
    /// The value of channel `n` or, with appended addresses, that of field `n` less its offset.
    /// -1 when there is no such parameter.
    int getValue(int n, bool noAlt = false) const;
    int getBitParam(short element, short index, short channel) const;
    HRESULT setBitParam(short element, short index, short channel, int value);
    /// Takes ownership.
    void setPreprocessSetBitParam(PreprocessSetBitParam *preprocess);
    /// While the buffer is in use, changes show but reach memory only by flushParamBuffer().
    void setUseParamBuffer(bool use);
    bool isUseParamBuffer() const { return m_parameters.buffered; }
    void flushParamBuffer();

    /// Switches a row's cells off as one undo step; each change can be vetoed.
    void clearRow(int row);
    /// The veto, for a receiver of aboutToChangeValue().
    void setChangeOperationCancelled(bool cancelled) { m_changeCancelled = cancelled; }
    bool changeOperationCancelled() const { return m_changeCancelled; }

    /// From the next connection on, the grid watches the parameter of every channel.
    void setAutoUpdates(bool on) { m_autoUpdates = on; }
    void connectMemAPI() override;

public slots:
    void setHorCount(int rows);
    void setVerCount(int columns);
    void setOrientation(CGrid::GridOrientation orientation);
    /// Lists such as "13,13,20" with one item a column or row; set the counts first.
    void setCellWidths(const QString &list);
    void setCellHeights(const QString &list);
    void setGridWidths(const QString &list);
    void setGridHeights(const QString &list);

    /// Only 2 to 13 is taken.
    void setCursorThickness(int thickness);
    void setCursorLineColor(const QColor &color);
    void setGridLineColor(const QColor &color);
    /// Disables more cells, given as "(column, row, columns, rows);...". Set the sizes first.
    void setDisabledRects(const QString &text);

    void setValueAsBitMask(bool asBitMask);
    /// Each field of a channel is then a switch of its own, at the indexes after the channel's.
    void setMultiMode(bool on);
    void setGroupIndexStart(int start);
    /// Adds "firstChannel,lastChannel:bit of field 0,bit of field 1,...;...". The first match wins.
    void setBitOrder(const QString &text);
    /// Choosing this field clears a channel's others, and choosing another clears it.
    void setAllFieldIndex(int value);

    // These three cannot be vetoed, and only the first pushes an undo record.
    void setAllChannelsForField(int field, bool on);
    void setAllFieldsForChannel(int channel, int on);
    void clearAll();

    /// Repaints the visible cells that no longer show what memory holds, and no others.
    void updateChangedCells();
    /// Has onUpdate() called shortly, once for a burst of calls.
    void onAutoUpdate();
    void onUpdate();

signals:
    /// For a single change, `state` tells that the bit was clear, or else the parameter 0, before.
    void patchUpdated(int row, int column, bool state);
    void cursorMoved(int column, int row);
    /// Follows cursorMoved() when a key has moved the cursor.
    void kbCursorMoved(int column, int row);
    /// Comes before a single change is written. A receiver may veto it, or delete the grid.
    void aboutToChangeValue(CGrid *grid, int channel, int fieldValue, int newValue);
    void cursorOff();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Here a cell is always a QPoint (column, row).
    int channels() const;
    int fields() const;
    int channelOf(QPoint cell) const;
    int fieldOf(QPoint cell) const;
    QPoint cellOf(int channel, int field) const;
    std::optional<GridCell> lookUp(QPoint cell) const;
    bool isDisabled(QPoint cell) const;

    int read(const TSingleBaseAddress &address) const;
    HRESULT write(const TSingleBaseAddress &address, int value);
    bool canWrite() const;
    void pushUndo(const QList<QPoint> &cells);
    void connectionChange(QPoint cell, bool undo);
    void setupAutoUpdate();

    void setCount(GridAxis &axis, int count);
    void setSizes(GridAxis &axis, const GridAxis::Measure &measure, const QString &list);
    void initGridArea();

    template<typename Visitor>
    void forEachCell(const QRect &cells, Visitor visit) const;
    void noteShown(QPoint cell, bool on);
    void placeCursor(QPoint cell);
    void moveLineCursor(int dx, int dy);

    GridGeometry m_geometry;
    GridCanvas m_canvas{m_geometry};
    GridAddressing m_addressing{parsed};
    mutable GridParameters m_parameters; // Reading fills its buffer.
    std::unique_ptr<PreprocessSetBitParam> m_preprocess;

    GridOrientation m_orientation = ChannelsAcross;
    bool m_customSizes = false;
    QString m_cellWidths;
    QString m_cellHeights;
    QString m_gridWidths;
    QString m_gridHeights;
    QString m_bitOrder;
    QString m_disabledRects;
    QList<QRect> m_disabledCells;

    // What each cell was last painted as. It only decides what to repaint.
    std::vector<std::optional<bool>> m_shown;
    QPoint m_cursor;
    bool m_cursorShown = false;
    std::optional<QPoint> m_pressed;
    bool m_changeCancelled = false;

    bool m_autoUpdates = false;
    bool m_hasNotifiers = false;
    QTimer m_autoUpdateTimer;
};
