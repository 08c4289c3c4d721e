#pragma once

#include "utilities/Export.h"

#include <QPainter>
#include <QPixmap>

class QWidget;

namespace NS_Utilities {

/// Paints off screen with the widget's font and colours, and copies the result onto the widget
/// in one piece when it ends. What was not painted lets the widget's background through.
///
/// A widget can be painted on only in its paint event; anywhere else the painter just asks for
/// one. GUI thread only.
class CORVEX2_UTILITIES_EXPORT HPainter : public QPainter
{
public:
    explicit HPainter(QWidget *widget);
    virtual ~HPainter();

private:
    QWidget *m_widget;
    QPixmap m_buffer;
};

} // namespace NS_Utilities
