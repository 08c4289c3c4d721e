/*
 * Looks up the property names used by forms in the meta-objects of the widget classes and reports
 * those that are unknown or cannot be written. Two tables pair a class with its names, one for
 * widgets that also have the address properties and one for those without. missingFrom() does the
 * lookup for both. No widget is created, since the static meta-object already knows the
 * properties, inherited ones included.
 */
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CSlider.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

namespace {

// Forms set these by name; a name that is no property would silently become a dynamic one and
// change nothing.
struct FormProperties
{
    // Names are separated by spaces and must match the property letter for letter, odd spellings
    // included.
    const QMetaObject *type;
    const char *names;
};

// The space at the end matters: the class's own names are appended directly, and without it
// numDefaultKind would fuse with the first of them.
constexpr auto kBound = "namedAddress undoEnable numDefaultKind ";

// Adjacent literals are joined as they stand, so a list that runs over several lines needs a space
// before the closing quote of each line but the last.
const FormProperties kForms[] = {
    {&CDial::staticMetaObject,
     "combinedImage tableId nSubImages nImageCategories disableAutoHide focusColor numberToolTip "
     "disabledImageIndex transparent inverted"},
    {&CFader::staticMetaObject,
     "nSubImages thumbImage flipValues tableId focusColor numberToolTip pixmap minValue maxValue "
     "value horDir"},
    {&CTextSlider::staticMetaObject,
     "tracking minValue maxValue lineStep pageStep value valueLabel rangeDiv formatLabel tableId "
     "useTableId editable editFormat clickStepping matchValue matchLabel enableFocusRect "
     "greyOnDisable"},
    {&COnOffButton::staticMetaObject,
     "invertedLogic boolClipValue hasOffState disabledUI disableAutoHide hasDisableImage "
     "useTrackingImage offStateTrigger onStateTrigger combinedImage nSubImages nImageCategories "
     "focusColor pixmap imagesSwapped"},
    {&CPopup::staticMetaObject,
     "labels columnsCount labelSize cellMargin cellSpacing tableId buttonTextColor grouping "
     "labelSizeToContents groupOverride groupMatchCnt focusColor alignment enableFocusRect "
     "greyOnDisable imagesSwapped"},
    {&CPullDownMenu::staticMetaObject,
     "combinedImage menuItemList nSubImages enableFocusRect sorted wantCheck"},
    {&StateDisplayWidget::staticMetaObject, "booleanLogic cmpValue combinedImage nSubImages"},
    {&CRadioButton::staticMetaObject,
     "offState trackingState onState combinedImage onValue clickDelay nSubImages"},
};

// These are checked without the names in kBound, so a class belongs here if it lacks the address
// properties.
const FormProperties kUnbound[] = {
    {&CLabelDisplay::staticMetaObject,
     "focusColor nSubImages combinedImage inverseColorOnFocus editable editFormat greyOnDisable"},
    {&CSlider::staticMetaObject,
     "minValue maxValue lineStep pageStep value tracking orientation tickmarks tickInterval "
     "horDir"},
    {&CPixmapSwitcher::staticMetaObject,
     "combinedImage nSubImages nImageCategories usesPalleteBitmap tabbed tabArea"},
    {&CHotspotLabel::staticMetaObject, "hotSpot hotButtons editable greyOnDisable"},
    {&CNameEditor::staticMetaObject, "trancateMode"},
};

// Returns the names that fail, in the order listed. For "value foo" on a class that has only a
// writable value, the result holds just foo.
QStringList missingFrom(const FormProperties &form, bool bound)
{
    QStringList missing;
    const QString names = (bound ? QString(kBound) : QString()) + form.names;
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts)) {
        const int index = form.type->indexOfProperty(name.toLatin1());
        // indexOfProperty() gives -1 for an unknown name. A property without a setter is found but
        // counts as missing too, as a form could not set it.
        if (index < 0 || !form.type->property(index).isWritable())
            missing << name;
    }
    return missing;
}

} // namespace

TEST(FormProperties, EverySettingAFormNamesIsAWritableProperty)
{
    // Comparing the joined names with an empty string makes a failure print all the missing names
    // of a class at once.
    for (const FormProperties &form : kForms)
        EXPECT_EQ(missingFrom(form, true).join(" ").toStdString(), "") << form.type->className();
    for (const FormProperties &form : kUnbound)
        EXPECT_EQ(missingFrom(form, false).join(" ").toStdString(), "") << form.type->className();
}
