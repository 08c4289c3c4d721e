#pragma once

#include "widgets/Export.h"

#include <QColor>
#include <QFrame>

/// A frame drawn as a filled rectangle with rounded corners. The roundness is a percentage of
/// half the width and half the height; with both at 0 it is a plain QFrame. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(uint xRnd READ xRnd WRITE setxRnd)
    Q_PROPERTY(uint yRnd READ yRnd WRITE setyRnd)
    Q_PROPERTY(QColor insideColor READ insideColor WRITE setinsideColor)

public:
    explicit CFrame(QWidget *parent = nullptr, const char *name = nullptr);

    uint xRnd() const { return m_xRnd; }
    uint yRnd() const { return m_yRnd; }
    /// Invalid until it is set: the inside is then left unfilled.
    QColor insideColor() const { return m_insideColor; }

public slots:
    /// A roundness above 99 is ignored.
    void setxRnd(uint roundness);
    void setyRnd(uint roundness);
    void setinsideColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setRoundness(uint &member, uint roundness);

    uint m_xRnd = 25;
    uint m_yRnd = 25;
    QColor m_insideColor;
};
