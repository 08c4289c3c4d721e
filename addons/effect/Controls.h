#pragma once

// The widgets of the effect editor, in its look. GUI thread only.

#include "widgets/meters/CMeter.h"

class CDial;
class CPopup;
class QLabel;

/// Centred plain text.
QLabel *addText(QWidget *parent, const QString &name, const QRect &geometry, const QColor &color);
/// A field that shows the dial's value.
QLabel *addValueField(CDial *dial, const QString &name, const QRect &geometry);
CDial *addKnob(QWidget *parent, const QString &name, QPoint position, const QPixmap &strip,
               const QString &address);
CPopup *addPopup(QWidget *parent, const QString &name, const QRect &geometry, int table);
void addMeter(QWidget *parent, const QString &name, QPoint position,
              CMeter::EMeterSelector selector, const QString &address);
