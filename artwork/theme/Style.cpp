/*
 * Gives the application a dark look on top of Qt's Fusion style. apply() installs the Style, then
 * takes the palette from it. The overrides of Style draw chosen elements through the helpers above
 * them and pass the rest to QProxyStyle, so sizes and positions still come mostly from Fusion. The
 * drawing helpers leave the painter as they found it, and drawTitleGlyph() relies on the pen its
 * caller has set.
 */
#include "artwork/theme/Style.h"

#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"

#include <QApplication>
#include <QMdiArea>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleOption>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace Theme {
namespace {

// Shared by pressed or checked buttons, the open menu bar item and the palette's highlight.
constexpr QColor kSelection{44, 104, 168};
constexpr int kInterfacePixels = 13;
constexpr int kTitlePixels = 12;

/// Restores the painter when it goes out of scope, and smooths what is drawn until then.
[[nodiscard]] auto smoothed(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The caller must keep the result in a named variable: a temporary would restore the painter
    // at once. The painter is held by reference and has to outlive it.
    return qScopeGuard([&painter] { painter.restore(); });
}

void drawBox(QPainter &painter, const QRect &rect, const QColor &fill, const QColor &edge,
             double radius)
{
    const auto guard = smoothed(painter);
    painter.setPen(edge);
    painter.setBrush(fill);
    // Half a pixel inwards puts the outline of one pixel on pixel centres, so straight edges stay
    // sharp. Passing the fill as the edge gives a plain box.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// PE_FrameWindow and drawTitleBar() both take their colours from this and the next function, so
// the frame and the title bar of a window change together when it becomes active.
QColor windowFrameColour(const QStyleOption &option)
{
    return option.state & QStyle::State_Active ? kSection : kWell;
}

QColor windowEdgeColour(const QStyleOption &option)
{
    return option.state & QStyle::State_Active ? mix(kDivider, kAccent, 0.45) : kPanel;
}

void drawPushButton(const QStyleOption &option, QPainter &painter)
{
    QColor fill = kControl;
    // The order decides between states that occur together: disabled wins over pressed or checked,
    // and these win over the pointer.
    if (!(option.state & QStyle::State_Enabled))
        fill = kPanel;
    else if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        fill = kSelection;
    else if (option.state & QStyle::State_MouseOver)
        fill = mix(kControl, kLegend, 0.1);
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
    // Other kinds of option make the cast null and count as not default. Without the default mark
    // the edge takes the colour of the fill and disappears.
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
    drawBox(painter, option.rect, fill, isDefault ? kAccent : fill, kSectionRadius);
}

void drawIndicator(const QStyleOption &option, QPainter &painter, bool round)
{
    const bool on = option.state & QStyle::State_On;
    const QColor tint = option.state & QStyle::State_Enabled ? kAccent : kDisabled;
    const QRectF box = option.rect;
    // Half the width as radius turns the square box into a circle for a radio button.
    drawBox(painter, option.rect, on ? tint : kWell, on ? tint : kDisabled,
            round ? box.width() / 2 : kControlRadius);
    if (!on)
        return;
    // drawBox() has already restored the painter, so the mark needs a guard of its own, which also
    // undoes the shift to the centre.
    const auto guard = smoothed(painter);
    painter.translate(box.center());
    // A point drawn with a round pen 6 wide is the dot of a radio button; the tick uses a pen of
    // 1.8.
    painter.setPen(QPen(kLegendOnTint, round ? 6 : 1.8, Qt::SolidLine, Qt::RoundCap));
    if (round)
        painter.drawPoint(QPointF());
    else
        painter.drawPolyline(QPolygonF({{-3.2, 0.2}, {-1, 2.6}, {3.2, -2.6}}));
}

void drawMenuBarItem(const QStyleOptionMenuItem &item, QPainter &painter)
{
    // The highlight is smaller than the item and has round corners, so the background must be
    // painted first.
    painter.fillRect(item.rect, item.palette.window());
    if (item.state & QStyle::State_Selected) {
        const QColor fill = item.state & QStyle::State_Sunken ? kSelection : kPanel;
        drawBox(painter, item.rect.adjusted(1, 2, -1, -2), fill, fill, kSectionRadius);
    }
    painter.save();
    painter.setPen(item.state & QStyle::State_Enabled ? kLegend : kDisabled);
    // Shows "&File" with the F underlined instead of the ampersand.
    painter.drawText(item.rect, Qt::AlignCenter | Qt::TextShowMnemonic, item.text);
    painter.restore();
}

// Draws with the pen that is set on entry, so callers must choose the colour first.
void drawTitleGlyph(QPainter &painter, QStyle::SubControl button, const QRect &rect)
{
    const auto guard = smoothed(painter);
    // QRect::center() is a whole number, 7 for a rectangle from 0 to 15. The added half moves the
    // origin to the middle of that pixel, so upright and level lines are sharp.
    painter.translate(QPointF(rect.center()) + QPointF(0.5, 0.5));
    painter.setBrush(Qt::NoBrush);
    switch (button) {
    case QStyle::SC_TitleBarCloseButton:
        painter.drawLine(-4, -4, 4, 4);
        painter.drawLine(-4, 4, 4, -4);
        break;
    case QStyle::SC_TitleBarMinButton:
        painter.drawLine(-4, 3, 4, 3);
        break;
    case QStyle::SC_TitleBarMaxButton:
        painter.drawRect(-4, -4, 8, 8);
        break;
    case QStyle::SC_TitleBarNormalButton:
        // The front window in full, then only the part of the one behind that shows at its upper
        // right.
        painter.drawRect(-4, -2, 6, 6);
        painter.drawPolyline(QPolygon({{-2, -4}, {4, -4}, {4, 2}}));
        break;
    case QStyle::SC_TitleBarShadeButton:
        painter.drawPolyline(QPolygon({{-4, 2}, {0, -2}, {4, 2}}));
        break;
    case QStyle::SC_TitleBarUnshadeButton:
        painter.drawPolyline(QPolygon({{-4, -2}, {0, 2}, {4, -2}}));
        break;
    // Three bars; the system menu button has no case of its own and gets these.
    default:
        for (const int y : {-3, 0, 3})
            painter.drawLine(-4, y, 4, y);
    }
}

template<typename Draw>
QPixmap drawnIcon(int side, Draw draw)
{
    const double ratio = qApp->devicePixelRatio();
    // Allocates device pixels but is drawn in logical ones: at a ratio of 2, side 16 becomes 32 by
    // 32 and `draw` still sees 16 by 16.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, and the glyphs cover only part of it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter, QRect(0, 0, side, side));
    painter.end();
    return pixmap;
}

QPixmap messageIcon(const QString &sign, const QColor &tint)
{
    return drawnIcon(36, [&](QPainter &painter, const QRect &rect) {
        // Half of 36 as radius makes the box a disc.
        drawBox(painter, rect, tint, tint, rect.width() / 2.0);
        painter.setFont(font(Face::Bold, 24));
        painter.setPen(kLegendOnTint);
        painter.drawText(rect, Qt::AlignCenter, sign);
    });
}

/// For a maximised window, whose buttons move into the menu bar.
QPixmap titleIcon(QStyle::SubControl button)
{
    return drawnIcon(16, [&](QPainter &painter, const QRect &rect) {
        // Set before the call, as drawTitleGlyph() saves the painter with this pen and draws with
        // it.
        painter.setPen(kLegend);
        drawTitleGlyph(painter, button, rect);
    });
}

/// The menu bar's button for the menus that do not fit: two chevrons that point along the bar.
/// Drawn, as Fusion's picture of it would be read from a file with every image plug-in loaded.
QPixmap extensionIcon(Qt::Orientation along)
{
    return drawnIcon(16, [&](QPainter &painter, const QRect &rect) {
        const auto guard = smoothed(painter);
        painter.setPen(kLegend);
        painter.translate(QPointF(rect.center()) + QPointF(0.5, 0.5));
        if (along == Qt::Vertical)
            painter.rotate(90);
        for (const int x : {-3, 1})
            painter.drawPolyline(QPolygon({{x - 1, -4}, {x + 2, 0}, {x - 1, 4}}));
    });
}

/// Null where Fusion's own will do.
QPixmap themedIcon(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_MessageBoxQuestion:
        return messageIcon(u"?"_s, kAccent);
    case QStyle::SP_MessageBoxInformation:
        return messageIcon(u"i"_s, kAccent);
    case QStyle::SP_MessageBoxWarning:
        return messageIcon(u"!"_s, kWarning);
    case QStyle::SP_MessageBoxCritical:
        return messageIcon(u"!"_s, kMute);
    case QStyle::SP_TitleBarMenuButton:
        // Reaches the default branch of drawTitleGlyph(), the three bars.
        return titleIcon(QStyle::SC_TitleBarSysMenu);
    case QStyle::SP_TitleBarMinButton:
        return titleIcon(QStyle::SC_TitleBarMinButton);
    case QStyle::SP_TitleBarMaxButton:
        return titleIcon(QStyle::SC_TitleBarMaxButton);
    case QStyle::SP_TitleBarNormalButton:
        return titleIcon(QStyle::SC_TitleBarNormalButton);
    case QStyle::SP_TitleBarCloseButton:
        return titleIcon(QStyle::SC_TitleBarCloseButton);
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        return extensionIcon(Qt::Horizontal);
    case QStyle::SP_ToolBarVerticalExtensionButton:
        return extensionIcon(Qt::Vertical);
    default:
        // standardIcon() and standardPixmap() test for this null pixmap and then ask the base
        // style.
        return {};
    }
}

} // namespace

void apply()
{
    // The style comes first, because the palette is read back from it. QApplication takes
    // ownership of the object.
    QApplication::setStyle(new Style);
    const QPalette palette = QApplication::style()->standardPalette();
    QApplication::setPalette(palette);
    // Tool tips keep a palette of their own, which the application's palette does not replace.
    QToolTip::setPalette(palette);
    QApplication::setFont(font(Face::Regular, kInterfacePixels));
}

Style::Style() : QProxyStyle(u"Fusion"_s) {}

QPalette Style::standardPalette() const
{
    // The order is window text, button, light, dark, mid, text, bright text, base and window.
    QPalette palette(kLegend, kControl, kDivider, kDesk, kPanel, kLegend, kTitle, kWell, kSection);
    palette.setColor(QPalette::AlternateBase, mix(kWell, kSection, 0.5));
    palette.setColor(QPalette::ButtonText, kTitle);
    palette.setColor(QPalette::Shadow, kOutline);
    palette.setColor(QPalette::Highlight, kSelection);
    palette.setColor(QPalette::HighlightedText, kTitle);
    palette.setColor(QPalette::Link, kAccent);
    palette.setColor(QPalette::PlaceholderText, kDisabled);
    palette.setColor(QPalette::ToolTipBase, kDesk);
    palette.setColor(QPalette::ToolTipText, kLegend);
    // These have to follow the calls above: setColor() without a group sets the role for all
    // groups and would overwrite the disabled colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kControl);
    return palette;
}

void Style::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // A QMdiArea paints its background with a brush of its own, so the palette's window colour
    // would not show there.
    if (auto *workspace = qobject_cast<QMdiArea *>(widget))
        workspace->setBackground(kDesk);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Fusion asks for these sizes when it lays out its controls, so the scroll bar rectangles used
    // in drawScrollBar() follow from the 14 here.
    switch (metric) {
    case PM_ScrollBarExtent:
        return 14;
    case PM_MenuVMargin:
    case PM_MenuHMargin:
    case PM_MenuBarHMargin:
        return 4;
    case PM_MenuBarVMargin:
        return 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                     QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_EtchDisabledText:
    case SH_WindowFrame_Mask:
    case SH_DialogButtonBox_ButtonsHaveIcons:
        // Zero means no: disabled text has no etched shadow, dialog buttons have no icons, and no
        // mask is cut for windows, which keep the square corners that PE_FrameWindow draws.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption *option,
                          const QWidget *widget) const
{
    // The same lookup as in standardPixmap(), so a caller gets the same picture by either way.
    const QPixmap themed = themedIcon(icon);
    return themed.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : QIcon(themed);
}

QPixmap Style::standardPixmap(StandardPixmap icon, const QStyleOption *option,
                              const QWidget *widget) const
{
    const QPixmap themed = themedIcon(icon);
    return themed.isNull() ? QProxyStyle::standardPixmap(icon, option, widget) : themed;
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    switch (element) {
    case PE_FrameWindow:
        return drawBox(*painter, option->rect, windowFrameColour(*option),
                       windowEdgeColour(*option), 0);
    case PE_PanelMenu:
        return drawBox(*painter, option->rect, kWell, kDivider, 0);
    // PE_PanelMenu has already drawn the border with the background, so a second frame is left
    // out.
    case PE_FrameMenu:
        return;
    case PE_PanelButtonCommand:
        return drawPushButton(*option, *painter);
    case PE_IndicatorCheckBox:
    // Both go through one helper, which differs by shape and mark.
    case PE_IndicatorRadioButton:
        return drawIndicator(*option, *painter, element == PE_IndicatorRadioButton);
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                        const QWidget *widget) const
{
    // Null for controls that are not menu items; the tests of `item` below send those to the base
    // style.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, option->palette.window());
    } else if (element == CE_MenuBarItem && item) {
        drawMenuBarItem(*item, *painter);
    } else if (element == CE_MenuItem && item && item->text.isEmpty()
               && item->menuItemType == QStyleOptionMenuItem::Separator) {
        const QRect &rect = item->rect;
        // Inset by 4 at both ends: an item 100 wide gets a line of 92.
        painter->fillRect(rect.left() + 4, rect.center().y(), rect.width() - 8, 1, kPanel);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                               QPainter *painter, const QWidget *widget) const
{
    // Scroll bars are told by the control, title bars by the type of their option.
    if (control == CC_ScrollBar)
        drawScrollBar(*option, *painter, widget);
    else if (const auto *titleBar = qstyleoption_cast<const QStyleOptionTitleBar *>(option))
        drawTitleBar(*titleBar, *painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void Style::drawScrollBar(const QStyleOptionComplex &option, QPainter &painter,
                          const QWidget *widget) const
{
    painter.fillRect(option.rect, kWell);
    const auto *range = qstyleoption_cast<const QStyleOptionSlider *>(&option);
    // With an empty range, or an option that is not a slider's, there is no thumb and the arrows
    // fade to kPanel.
    const bool scrolls = range && range->minimum < range->maximum;
    const auto colourOf = [&](SubControl part) {
        if (!scrolls)
            return kPanel;
        // Only the part named in activeSubControls is brightened, and it turns to kAccent while
        // pressed.
        if (!(option.activeSubControls & part))
            return mix(kControl, kDisabled, 0.5);
        return option.state & State_Sunken ? kAccent : kLegendDim;
    };

    if (scrolls) {
        const QRect thumb = subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, widget);
        const QColor colour = colourOf(SC_ScrollBarSlider);
        // Across a bar of 14 the inset leaves 8, and drawBox() takes off another half pixel on
        // both sides. The outline is then 7 wide, so a radius of 3.5 gives fully round ends.
        drawBox(painter, thumb.adjusted(3, 3, -3, -3), colour, colour, 3.5);
    }
    for (const SubControl arrow : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        // Inside the loop, so that the shift and turn of one arrow are undone before the next.
        const auto guard = smoothed(painter);
        painter.translate(QRectF(subControlRect(CC_ScrollBar, &option, arrow, widget)).center());
        // The chevron points right as drawn. Horizontal bars turn it by 0 or 180 degrees; vertical
        // ones by 90 for down or 270 for up.
        painter.rotate((option.state & State_Horizontal ? 0 : 90)
                       + (arrow == SC_ScrollBarSubLine ? 180 : 0));
        painter.setPen(QPen(colourOf(arrow), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{-1.5, -3}, {1.5, 0}, {-1.5, 3}}));
    }
}

void Style::drawTitleBar(const QStyleOptionTitleBar &option, QPainter &painter,
                         const QWidget *widget) const
{
    const auto guard = smoothed(painter);
    const bool active = option.state & State_Active;
    const QColor text = active ? kTitle : kLegendDim;
    const bool minimised = option.titleBarState & Qt::WindowMinimized;
    painter.fillRect(option.rect, windowEdgeColour(option));
    // Leaves one pixel of the edge colour at the left, top and right. The bottom is closed only
    // when minimised; otherwise the bar runs on into the window frame without a line.
    painter.fillRect(option.rect.adjusted(1, 1, -1, minimised ? -1 : 0), windowFrameColour(option));

    const QRect label =
        subControlRect(CC_TitleBar, &option, SC_TitleBarLabel, widget).adjusted(4, 0, 0, 0);
    // Must precede the text, since fontMetrics() below measures the font that is set now.
    painter.setFont(font(Face::Medium, kTitlePixels));
    painter.setPen(text);
    // Eliding to the label's width keeps a long title from running under the buttons.
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(option.text, Qt::ElideRight, label.width()));

    for (const SubControl button :
         {SC_TitleBarSysMenu, SC_TitleBarMinButton, SC_TitleBarNormalButton, SC_TitleBarMaxButton,
          SC_TitleBarShadeButton, SC_TitleBarUnshadeButton, SC_TitleBarCloseButton}) {
        const QRect rect = subControlRect(CC_TitleBar, &option, button, widget);
        // Skips buttons that this window does not offer or that have no place in the bar.
        if (!(option.subControls & button) || !rect.isValid())
            continue;
        // A button can stay the active part after the pointer has gone, so the state must also say
        // that it is hovered or pressed.
        const bool pointedAt = (option.activeSubControls & button)
                               && (option.state & (State_MouseOver | State_Sunken));
        if (pointedAt) {
            const QColor fill = button == SC_TitleBarCloseButton ? kMute.darker(140) : kControl;
            drawBox(painter, rect, fill, fill, kSectionRadius);
        }
        // Read by drawTitleGlyph(). It is brightest under the pointer and dimmest in an inactive
        // window.
        painter.setPen(pointedAt ? kTitle : active ? kLegendDim : kDisabled);
        drawTitleGlyph(painter, button, rect);
    }
}

} // namespace Theme
