/*
 * Passes window flags on only when some are given, leaving Qt's own otherwise.
 */
#include "widgets/containers/CTabWidget.h"

CTabWidget::CTabWidget(QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QTabWidget(parent)
{
    setObjectName(name);
    if (flags)
        setWindowFlags(flags);
}
