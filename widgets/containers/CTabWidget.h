#pragma once

#include "widgets/Export.h"

#include <QTabWidget>

/// A tab widget that hands out its tab bar, for callers that style or watch the tabs. GUI thread
/// only.
class CORVEX2_WIDGETS_EXPORT CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CTabWidget(QWidget *parent = nullptr, const char *name = nullptr,
                        Qt::WindowFlags flags = {});

    QTabBar *getTabBar() const { return tabBar(); }
};
