#pragma once

#include "addons/common/CForm.h"
#include "addons/common/meter/Layout.h"

#include <vector>

class CLabelDisplay;
class CMeter;
class COnOffButton;
class CSimpleNotifier;
class StateDisplayWidget;

/// What the four meter windows share: the cells, hearts and point popups of a page, the fader
/// texts, and the switching of meter points. The meters have no address until the first call of
/// setMeterPoint(). GUI thread only.
class CMeterForm : public CForm
{
    Q_OBJECT

public slots:
    /// Shows a fader's value in the label that is the notifier's reference.
    void handle_faderValueChange(int value, CSimpleNotifier *notifier);

protected:
    CMeterForm(QWidget *parent, const MeterLayout::Page &page);

    void bindTo(IMemAPI &api) override;
    HRESULT saveState(QVariant *) override { return E_FAIL; }
    HRESULT restoreState(const QVariant *) override { return E_FAIL; }
    void languageChange() final;

    /// Binds the meters of one kind to the streams of a meter point. A point that does not exist
    /// hides them until the next one that does.
    void setMeterPoint(int point, MeterLayout::MeterKind kind);

    /// Both stand on the base panel, and have no parameter if `address` is empty.
    COnOffButton *addSwitch(const QString &name, const QRect &geometry, const QString &picture,
                            const QString &address = {});
    StateDisplayWidget *addDisplay(const QString &name, const QRect &geometry,
                                   const QString &picture, const QString &address = {});

private:
    struct Cell
    {
        const MeterLayout::CellRange *range;
        int place;
        CMeter *meter;
        CMeter *sigma; ///< May be null.
        CLabelDisplay *label;

        int channel() const { return range->firstChannel + place; }
    };

    void addCell(QWidget *group, const MeterLayout::CellRange &range, int place);
    void addHearts(const MeterLayout::CellRange &range);
    void addPopup(const MeterLayout::PointPopup &layout);
    QString childName(const char *stem, int number) const;

    const MeterLayout::Page &m_page;
    CPanel *m_base;
    std::vector<Cell> m_cells;
};
