/*
 * Declares a proxy style that overrides drawControl alone, so sizes and all other drawing stay
 * with the base style. drawControl hands header sections and labels to two private painters, which
 * read the colours afresh each time.
 */
#pragma once

#include "widgets/Export.h"

#include <QColor>
#include <QProxyStyle>

class CListWidge;
class QStyleOptionHeader;

/// The style of a CListWidge's header: main titles above, the captions of the sub-columns below.
/// GUI thread only.
class CORVEX2_WIDGETS_EXPORT CSorrelStyle : public QProxyStyle
{
public:
    /// `list` owns the style.
    CSorrelStyle(CListWidge *list, const QColor &title, const QColor &border,
                 const QColor &titleText);

    QColor titleColour() const { return m_title; }
    QColor borderColour() const { return m_border; }
    QColor titleTextColour() const { return m_titleText; }
    // The setters only store the colour. It shows at the header's next paint, which the caller has
    // to bring about.
    void setTitleColour(const QColor &colour) { m_title = colour; }
    void setBorderColour(const QColor &colour) { m_border = colour; }
    void setTitleTextColour(const QColor &colour) { m_titleText = colour; }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
    void drawSection(const QStyleOptionHeader &option, QPainter &painter) const;
    void drawLabel(const QStyleOptionHeader &option, QPainter &painter) const;

    // Not owned. The list is the style's parent and deletes it, so the pointer is good whenever
    // the header paints.
    CListWidge *m_list;
    QColor m_title;
    QColor m_border;
    QColor m_titleText;
};
