/*
 * Builds the effect editor's texts, value fields, knobs, popups and meters, so that they share one
 * look. Each function makes its widget a child of the given parent, or of the dial's parent for a
 * value field, and Qt deletes it with that parent.
 */
#include "addons/effect/Controls.h"

#include "addons/common/FormHelpers.h"
#include "addons/effect/Layout.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>

QLabel *addText(QWidget *parent, const QString &name, const QRect &geometry, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    setTextColor(label, color);
    return label;
}

QLabel *addValueField(CDial *dial, const QString &name, const QRect &geometry)
{
    // The field is a sibling of the dial, so geometry is in the coordinates of the dial's parent.
    QLabel *field = addText(dial->parentWidget(), name, geometry, Theme::kValue);
    setBackgroundColor(field, Theme::kWell);
    // A value arrives as text or as a picture; a QLabel shows the last one set, as either call
    // replaces the other's content.
    QObject::connect(dial, &CDial::textualValueChange, field, &QLabel::setText);
    QObject::connect(dial, &CDial::pixmapValueChange, field, &QLabel::setPixmap);
    return field;
}

CDial *addKnob(QWidget *parent, const QString &name, QPoint position, const QPixmap &strip,
               const QString &address)
{
    auto *dial = new CDial(parent);
    dial->setObjectName(name);
    dial->setGeometry({position, Layout::kKnobSize});
    dial->setCombinedImage(strip);
    // The strip holds kKnobFrames pictures for the positions and one more for the disabled state.
    // Frames count from 0, so 10 positions would make 11 frames, with the disabled one at index
    // 10.
    dial->setnSubImages(Layout::kKnobFrames + 1);
    dial->setdisabledImageIndex(Layout::kKnobFrames);
    dial->setNamedAddress(address);
    return dial;
}

CPopup *addPopup(QWidget *parent, const QString &name, const QRect &geometry, int table)
{
    auto *popup = new CPopup(parent);
    popup->setObjectName(name);
    popup->setGeometry(geometry);
    popup->setTableId(table);
    setBackgroundColor(popup, Theme::kField);
    return popup;
}

void addMeter(QWidget *parent, const QString &name, QPoint position,
              CMeter::EMeterSelector selector, const QString &address)
{
    auto *meter = new CMeter(parent);
    meter->setObjectName(name);
    meter->move(position);
    meter->setMeterSelector(selector);
    // Asked after the selector is set, and used for both pictures, so that bar and ground belong
    // to the same kind of meter.
    const bool reduction = meter->reductionMode();
    meter->setMeterImage(
        ImageSource::pixmap(reduction ? Layout::kReductionBar : Layout::kLevelBar));
    meter->setMeterBgndImage(
        ImageSource::pixmap(reduction ? Layout::kReductionGround : Layout::kLevelGround));
    meter->setNamedAddress(address);
}
