#pragma once

#include "artwork/theme/Export.h"

#include <QProxyStyle>

class QStyleOptionTitleBar;

namespace Theme {

/// Gives the running QApplication the editor's style, palette and font. GUI thread only.
CORVEX2_THEME_EXPORT void apply();

/// Fusion, flattened to match the panels: draws the menus, scroll bars, dialog controls and the
/// frames of the workspace's windows. GUI thread only.
class CORVEX2_THEME_EXPORT Style : public QProxyStyle
{
    Q_OBJECT

public:
    Style();

    QPalette standardPalette() const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override;
    QPixmap standardPixmap(StandardPixmap icon, const QStyleOption *option,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

    using QProxyStyle::polish;
    void polish(QWidget *widget) override;

private:
    void drawScrollBar(const QStyleOptionComplex &option, QPainter &painter,
                       const QWidget *widget) const;
    void drawTitleBar(const QStyleOptionTitleBar &option, QPainter &painter,
                      const QWidget *widget) const;
};

} // namespace Theme
