#pragma once

#include "widgets/Export.h"

#include <QLabel>

/// A label through which its parent's background shows. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CTransLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTransLabel(QWidget *parent = nullptr, const char *name = nullptr);

public slots:
    void hideLabel() { hide(); }
    void showLabel() { show(); }
};
