#pragma once

#include <QPen>
#include <QStringList>
#include <QWidget>

class CHVTabWidget;

/// The row of tabs of a CHVTabWidget, whose tab width and colours it draws with. It only reports
/// clicks: the tab widget decides which tab is current. Private to the library; GUI thread only.
class CHVTabBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 20;
    /// The middle of the frame's top edge, on which the tabs stand.
    static constexpr int kBaseline = kHeight - 1;

    explicit CHVTabBar(CHVTabWidget *tabWidget);

    /// The outline of the tabs and of the frame that they join.
    static QPen outlinePen();

    void setTitles(const QStringList &titles);
    /// An index without a tab is ignored.
    void setCurrentTab(int index);

signals:
    void selected(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect titleField(int index) const;
    void drawTab(QPainter &painter, int index) const;

    const CHVTabWidget *m_tabWidget;
    QStringList m_titles;
    int m_current = 0; // A page stack, too, shows its first page from the start.
};
