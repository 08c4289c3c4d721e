#pragma once

// What every form does while it builds itself or talks to the user. GUI thread only.

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class COnOffButton;
class QGridLayout;
class QVariant;
class QWidget;

/// Fills the widget with that colour.
void setBackgroundColor(QWidget *widget, const QColor &color);
void setTextColor(QWidget *widget, const QColor &color);
/// Both, for the price of one.
void setColors(QWidget *widget, const QColor &text, const QColor &background);

/// What forms set on an image button.
struct ImageButton
{
    QString name;
    QRect geometry;
    QString strip;
    int frames = 3;
    QString address;
};

COnOffButton *addButton(QWidget *parent, const ImageButton &button);

/// Gives `parent` a layout of one cell, which `child` fills.
QGridLayout *fillWith(QWidget *parent, QWidget *child, int margin = 0);

/// The number from 0 to `count` - 1 that a saved layout holds, if it holds one.
std::optional<int> savedIndex(const QVariant &state, int count);

/// True only for Yes. No is the default, and the answer to Escape or to losing the parent: the
/// event loop runs while the question is open, so `parent` may be gone afterwards.
bool askYesNo(QWidget *parent, const QString &caption, const QString &question);
