#pragma once

// What several widgets do alike. GUI thread only.

#include "widgets/Export.h"

#include <QColor>
#include <QPixmap>

class QFont;
class QPainter;
class QWheelEvent;
class QWidget;

/// The text of a disabled widget that has greyOnDisable set.
inline constexpr QColor kGreyedText{128, 128, 128};

/// How long a widget whose signals are blocked waits before it tries to announce its value again.
inline constexpr int kBlockedSignalRetryMs = 50;

/// The whole notches by which the wheel was turned; positive away from the user.
CORVEX2_WIDGETS_EXPORT int wheelNotches(const QWheelEvent &event);

/// Gives the focus to the editor window that \a widget is, or lies in. After a turn of the wheel
/// the keys belong to the window, not to whichever control the pointer happened to be over.
CORVEX2_WIDGETS_EXPORT void focusEditorWindow(QWidget *widget);

/// A dotted line along the inner edge of \a rect.
CORVEX2_WIDGETS_EXPORT void drawFocusRect(QPainter &painter, const QRect &rect,
                                          const QColor &color);

/// The baseline that centres the capitals of \a font in \a field. Where that would cut descenders
/// of \a text, it is as much higher as the capitals allow.
CORVEX2_WIDGETS_EXPORT int fieldBaseline(const QFont &font, const QRect &field,
                                         const QString &text);

/// Draws \a text in \a color. A vertically centred line stands on fieldBaseline(), so that it is
/// whole in a field that is lower than the line.
CORVEX2_WIDGETS_EXPORT void drawFieldText(QPainter &painter, const QRect &field,
                                          Qt::Alignment alignment, const QColor &color,
                                          const QString &text);

/// Draws one line of \a text in the middle of \a field, which may be as low as the capitals.
CORVEX2_WIDGETS_EXPORT void drawCentredText(QPainter &painter, const QRect &field,
                                            const QString &text);

/// The size of one cell of \a strip, cut into \a grid columns and rows; empty for an empty grid.
CORVEX2_WIDGETS_EXPORT QSize stripCellSize(const QPixmap &strip, const QSize &grid);

/// One cell of \a strip. All widgets that show the same strip share one copy of it.
CORVEX2_WIDGETS_EXPORT QPixmap stripCell(const QPixmap &strip, const QSize &grid,
                                         const QPoint &cell);

/// One cell of \a strip in grey. It is computed once for all widgets that show the same strip.
CORVEX2_WIDGETS_EXPORT QPixmap greyStripCell(const QPixmap &strip, const QSize &grid,
                                             const QPoint &cell);
