/*
 * Swallows mouse presses, releases, double clicks and moves that do not fall on a real row, and
 * lets all other events through.
 */
#include "widgets/lists/ListWidgeViewportEventFilter.h"

#include "widgets/lists/CListWidge.h"

#include <QMouseEvent>

ListWidgeViewportEventFilter::ListWidgeViewportEventFilter(CListWidge *list)
    : QObject(list), m_list(list)
{}

bool ListWidgeViewportEventFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // itemAt() expects viewport coordinates, so the filter belongs on the viewport, not on the
        // list itself.
        const CListWidgeItem *row = asRow(m_list->itemAt(static_cast<QMouseEvent *>(event)->pos()));
        return !row || row->getDummyItem();
    }
    default:
        return false;
    }
}
