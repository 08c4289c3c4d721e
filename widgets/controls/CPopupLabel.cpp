/*
 * Paints one cell and reports clicks and the mouse's entry to the grid. The cell stores no mark of
 * its own: each paint compares its index with the grid's hovered and selected ones, so the grid
 * has to update the cells whose marks change.
 */
#include "widgets/controls/CPopupLabel.h"

#include "widgets/binding/WidgetSupport.h"
#include "widgets/controls/CPopupItem.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kSelectedDarkness = 200;
constexpr int kIndent = 2;
} // namespace

CPopupLabel::CPopupLabel(CPopupItem *grid, int index, const QString &label)
    : QPushButton(label, grid), m_grid(grid), m_index(index)
{
    // An ampersand in a label is text, not a mnemonic.
    setShortcut({});
    // Keys stay with the grid window, which handles them for all cells.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &CPopupLabel::customPressed);
}

void CPopupLabel::customPressed()
{
    m_grid->customClose(this, true);
}

void CPopupLabel::enterEvent(QEnterEvent *)
{
    m_grid->setHoveredItem(m_index);
}

void CPopupLabel::paintEvent(QPaintEvent *)
{
    const auto colour = [this](QPalette::ColorRole role) {
        return palette().color(QPalette::Active, role);
    };
    const bool hovered = m_grid->hoveredItem() == m_index;
    QColor face = colour(QPalette::Button);
    QColor ink = colour(QPalette::ButtonText);
    // Hovering takes precedence over the selected mark.
    if (hovered) {
        face = colour(QPalette::Highlight);
        ink = colour(QPalette::HighlightedText);
    } else if (m_grid->selectedItem() == m_index) {
        face = colour(QPalette::Highlight).darker(kSelectedDarkness);
        ink = colour(QPalette::BrightText);
    }

    QPainter painter(this);
    painter.fillRect(rect(), face);
    // The indent gives way to a long label: 36 pixels of text in a cell of 37 leave an indent of
    // 1.
    const int room = width() - fontMetrics().horizontalAdvance(text());
    const QRect field = rect().adjusted(std::clamp(room, 0, kIndent), 0, 0, 0);
    constexpr Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (!isEnabled() && !hovered) {
        drawFieldText(painter, field.translated(1, 1), alignment, colour(QPalette::Light), text());
        ink = colour(QPalette::Dark);
    }
    drawFieldText(painter, field, alignment, ink, text());
}
