#pragma once

#include "addons/common/CForm.h"

#include <QList>

class ChannelCell;
class CPopup;

namespace Layout {
struct Selector;
}

/// Sets what the console's faders move in each of the six fader banks. GUI thread only.
class FaderModeAssign : public CForm
{
    Q_OBJECT

public:
    explicit FaderModeAssign(QWidget *parent = nullptr);

public slots:
    void slotClearAll();
    void slotClearBank(int bank);

protected:
    void languageChange() override;

private:
    void addClearButtons();
    /// The popup shows its first entry in `firstColor`.
    CPopup *addSelector(const Layout::Selector &selector, int bank, const QColor &firstColor);
    void addCells();
    void clearBank(int bank);

    struct LabelledPopup
    {
        CPopup *popup;
        const char *labels;
    };

    QList<LabelledPopup> m_selectors;
    /// Both go bank by bank.
    QList<CPopup *> m_bankPopups;
    QList<ChannelCell *> m_cells;
};
