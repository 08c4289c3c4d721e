#pragma once

#include "widgets/controls/CLabelDisplay.h"

/// A value label that reports clicks and double clicks strictly inside one rectangle. It offers
/// no number entry. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CHotspotLabel : public CLabelDisplay
{
    Q_OBJECT
    Q_PROPERTY(QRect hotSpot READ hotSpot WRITE setHotSpot)
    Q_PROPERTY(Qt::MouseButtons hotButtons READ hotButtons WRITE setHotButtons)

public:
    explicit CHotspotLabel(QWidget *parent = nullptr, const char *name = nullptr);

    QRect hotSpot() const { return m_hotSpot; }
    Qt::MouseButtons hotButtons() const { return m_hotButtons; }

public slots:
    void setHotSpot(const QRect &area) { m_hotSpot = area; }
    void setHotButtons(Qt::MouseButtons buttons) { m_hotButtons = buttons; }

signals:
    void hotspotClicked();
    void hotspotDoubleClicked();
    /// `modifiers` holds the bits of `NS_Utilities::modifierState`.
    void hotspotDoubleClicked(int modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect m_hotSpot;
    Qt::MouseButtons m_hotButtons = Qt::LeftButton;
};
