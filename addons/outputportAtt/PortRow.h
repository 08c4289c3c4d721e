#pragma once

// The widgets of one output port. GUI thread only.

#include <QString>

class COnOffButton;
class CPopup;
class CTextSlider;
class QColor;
class QLabel;
class QRect;
class QWidget;

namespace Layout {
struct Block;
}

/// Null where the row lacks a column.
struct PortRow
{
    CPopup *patch = nullptr;
    QLabel *name = nullptr;
    COnOffButton *phase = nullptr;
    CTextSlider *level = nullptr;

    /// Gives the phase button and the level field the addresses of that output port.
    void setPort(int port) const;
};

/// The object names of a row's widgets.
struct PortRowNames
{
    QString patch;
    QString name;
    QString phase;
    QString level;
};

PortRow addPortRow(QWidget *parent, const Layout::Block &block, int row, const PortRowNames &names);

/// A filled label whose text is centred, and never read as markup.
QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry, const QColor &text,
                 const QColor &background);
