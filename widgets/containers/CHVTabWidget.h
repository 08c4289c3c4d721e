#pragma once

#include "widgets/Export.h"

#include <QColor>
#include <QString>
#include <QWidget>

class CHVTabBar;

/// The face of a tabbed window: a row of equal tabs above a frame. It keeps a child
/// QStackedWidget sized to the frame, but turns no page itself: connect tabChanged() to the stack.
/// The frame and the current tab take the palette's window colour. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CHVTabWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString titleString READ titleString WRITE setTitleString)
    Q_PROPERTY(int tabWidth READ tabWidth WRITE setTabWidth)
    Q_PROPERTY(QColor enblFontColor READ enblFontColor WRITE setEnblFontColor)
    Q_PROPERTY(QColor disablFontColor READ disablFontColor WRITE setDisablFontColor)
    Q_PROPERTY(QColor tabBGColour READ tabBGColour WRITE setTabBGColour)
    Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
    Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
    Q_PROPERTY(bool widgetStackAnchor READ widgetStackAnchor WRITE setWidgetStackAnchor)
    Q_PROPERTY(
        int widgetStackMarginRight READ widgetStackMarginRight WRITE setWidgetStackMarginRight)
    Q_PROPERTY(
        int widgetStackMarginBottom READ widgetStackMarginBottom WRITE setWidgetStackMarginBottom)

public:
    explicit CHVTabWidget(QWidget *parent = nullptr, const char *name = nullptr);

    /// The current tab; -1 before the first changeTab().
    int tabId() const { return m_tabId; }
    /// Refuses the change that aboutToShow() is announcing.
    void cancelAboutToShow() { m_changeAccepted = false; }

    /// The titles, separated by ";".
    QString titleString() const { return m_titleString; }
    virtual void setTitleString(const QString &titles);
    int tabWidth() const { return m_tabWidth; }
    virtual void setTabWidth(int width);

    /// The title colour of the current tab.
    QColor enblFontColor() const { return m_enblFontColor; }
    virtual void setEnblFontColor(const QColor &color);
    /// The title colour of the other tabs.
    QColor disablFontColor() const { return m_disablFontColor; }
    virtual void setDisablFontColor(const QColor &color);
    /// The colour behind the tabs and around the frame.
    QColor tabBGColour() const { return m_tabBGColour; }
    void setTabBGColour(const QColor &color);

    /// Each anchor setter calls resizeToAncher() once, whatever the value of anchor().
    bool anchor() const { return m_anchor; }
    virtual void setAnchor(bool anchor);
    int anchorMarginRight() const { return m_anchorMarginRight; }
    virtual void setAnchorMarginRight(int margin);
    int anchorMarginBottom() const { return m_anchorMarginBottom; }
    virtual void setAnchorMarginBottom(int margin);
    /// Stretches the widget to its parent's right and bottom edges, less the anchor margins.
    void resizeToAncher();

    /// The stack follows the widget's size whatever the value of widgetStackAnchor().
    bool widgetStackAnchor() const { return m_widgetStackAnchor; }
    virtual void setWidgetStackAnchor(bool anchor);
    int widgetStackMarginRight() const { return m_widgetStackMarginRight; }
    virtual void setWidgetStackMarginRight(int margin);
    int widgetStackMarginBottom() const { return m_widgetStackMarginBottom; }
    virtual void setWidgetStackMarginBottom(int margin);

public slots:
    /// An index without a tab is stored and emitted too, and the bar stays as it is.
    void changeTab(int index);

signals:
    void aboutToShow(int index);
    void tabChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kDefaultMargin = 10;

    void layOutChildren();

    CHVTabBar *m_bar;
    QString m_titleString;
    int m_tabWidth = 130;
    int m_tabId = -1;
    bool m_changeAccepted = true;
    QColor m_enblFontColor;
    QColor m_disablFontColor;
    QColor m_tabBGColour;
    bool m_anchor = false;
    int m_anchorMarginRight = kDefaultMargin;
    int m_anchorMarginBottom = kDefaultMargin;
    bool m_widgetStackAnchor = false;
    int m_widgetStackMarginRight = kDefaultMargin;
    int m_widgetStackMarginBottom = kDefaultMargin;
};
