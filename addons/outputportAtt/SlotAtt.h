#pragma once

#include "addons/common/CForm.h"
#include "addons/outputportAtt/PortRow.h"

#include <QList>

/// The sixteen outputs of one card slot, under the name of its card. GUI thread only.
class SlotAtt : public CForm
{
    Q_OBJECT

public:
    explicit SlotAtt(QWidget *parent = nullptr);

    /// Called once, with a slot from 0 to 3. The owner binds the form's widgets afterwards.
    void initSlot(IMemAPI *memAPI, int slotIndex);
    IMemAPI *memAPI() const override { return m_memAPI; }
    int slotIndex() const { return m_slotIndex; }

public slots:
    void changedSlotCardID(int cardID);
    /// Shows the connector of the cascade output in place of the card.
    void updateCascadeOutName();

protected:
    void languageChange() override;

private:
    QLabel *m_slotNameLabel;
    QLabel *m_cardNameLabel;
    QList<PortRow> m_rows;
    IMemAPI *m_memAPI = nullptr;
    int m_slotIndex = 0;
};
