/*
 * Wraps the steps that forms repeat: recolouring through the palette, building an image button,
 * one-cell layouts, checking a saved index and asking a yes or no question. The colour functions
 * change a copy of the widget's current palette, so its other roles keep their values.
 */
#include "addons/common/FormHelpers.h"

#include "utilities/ImageSource.h"
#include "utilities/MessageBoxes.h"
#include "widgets/controls/COnOffButton.h"

#include <QGridLayout>
#include <QVariant>

namespace {

QPalette withText(QPalette palette, const QColor &color)
{
    // Qt draws labels with WindowText and entry fields with Text, so both are set.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    return palette;
}

void fill(QWidget *widget, QPalette palette, const QColor &color)
{
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a plain child widget lets its parent show through instead of painting the
    // Window colour.
    widget->setAutoFillBackground(true);
}

} // namespace

void setBackgroundColor(QWidget *widget, const QColor &color)
{
    fill(widget, widget->palette(), color);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    widget->setPalette(withText(widget->palette(), color));
}

void setColors(QWidget *widget, const QColor &text, const QColor &background)
{
    fill(widget, withText(widget->palette(), text), background);
}

COnOffButton *addButton(QWidget *parent, const ImageButton &button)
{
    auto *widget = new COnOffButton(parent);
    widget->setObjectName(button.name);
    widget->setGeometry(button.geometry);
    widget->setCombinedImage(ImageSource::pixmap(button.strip));
    widget->setnSubImages(button.frames);
    widget->setnImageCategories(1);
    widget->setNamedAddress(button.address);
    return widget;
}

QGridLayout *fillWith(QWidget *parent, QWidget *child, int margin)
{
    auto *layout = new QGridLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(child, 0, 0);
    return layout;
}

std::optional<int> savedIndex(const QVariant &state, int count)
{
    bool isNumber = false;
    // The range is checked in 64 bits: with a count of 3, a stored 4294967297 is refused here,
    // whereas cast to int first it would pass as 1.
    const qlonglong index = state.toLongLong(&isNumber);
    if (!isNumber || index < 0 || index >= count)
        return std::nullopt;
    return int(index);
}

bool askYesNo(QWidget *parent, const QString &caption, const QString &question)
{
    return NS_Utilities::showMessageBox(QMessageBox::Question, parent, caption, question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                        QMessageBox::No)
           == QMessageBox::Yes;
}
