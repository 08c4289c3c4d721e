#pragma once

#include <QObject>

class CListWidge;

/// Keeps the mouse from a list's dummy rows and from the room below its rows. GUI thread only.
class ListWidgeViewportEventFilter : public QObject
{
public:
    explicit ListWidgeViewportEventFilter(CListWidge *list);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CListWidge *m_list;
};
