#include "addons/common/effect/EffectControls.h"

#include "addons/common/FormHelpers.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/meters/CPixmapMeter.h"

namespace {

template<typename Widget, typename Layout>
Widget *addStripWidget(QWidget *parent, const Layout &layout)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(layout.name);
    widget->setGeometry(layout.geometry);
    widget->setCombinedImage(ImageSource::pixmap(layout.strip.picture));
    widget->setnSubImages(layout.strip.frames);
    widget->setnImageCategories(layout.strip.categories);
    widget->setFixedSize(layout.geometry.size());
    return widget;
}

} // namespace

QString effectParameter(int number)
{
    return QStringLiteral("FEkEffect/kEffectParam%1").arg(number);
}

QString levelStream(int number)
{
    return QStringLiteral("FEkMeterEffectRaw/kMeterVU%1").arg(number);
}

QString reductionStream(int number)
{
    return QStringLiteral("FEkMeterEffectRaw/kMeterGR%1").arg(number);
}

DialAndDisplay addDial(QWidget *parent, const EffectLayout::Dial &layout,
                       const QColor &displayGround)
{
    auto *dial = addStripWidget<CDial>(parent, layout);
    dial->setFocusPolicy(Qt::ClickFocus);
    dial->setTableId(layout.tableId);
    if (layout.parameter > 0)
        dial->setNamedAddress(effectParameter(layout.parameter));
    if (!layout.displayName)
        return {.dial = dial};

    auto *display = new CLabelDisplay(parent, layout.displayName);
    display->setGeometry(layout.display);
    display->setLineWidth(0);
    setColors(display, Qt::white, displayGround);
    QObject::connect(dial, &CDial::textualValueChange, display,
                     layout.showsUnit ? &CLabelDisplay::setText : &CLabelDisplay::setTextNoUnit);
    return {.dial = dial, .display = display};
}

CPixmapMeter *addMeter(QWidget *parent, const EffectLayout::Meter &layout, const QString &address)
{
    auto *meter = addStripWidget<CPixmapMeter>(parent, layout);
    meter->setMeterTableId(layout.tableId);
    meter->setNamedAddress(address);
    return meter;
}
