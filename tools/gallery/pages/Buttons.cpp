/*
 * Lays out buttons, selectors and displays, mostly as variants of the same widget side by side.
 * Many of them are bound to one of two shared parameters, so operating one shows how the others
 * follow the model. Template helpers create a widget, give it its strip, address or colours and
 * return it with its own type, which lets the calls nest and end in sheet.add().
 */
#include "artwork/theme/Theme.h"
#include "memapi/TNameObserver.h"
#include "tools/gallery/Page.h"
#include "utilities/ImageHelpers.h"
#include "widgets/containers/CTabWidget.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CTransLabel.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QButtonGroup>

namespace {

using Gallery::Sheet;

// The on/off buttons are bound to this one parameter, including the inverted one, which therefore
// shows the opposite state for the same value.
constexpr auto kSwitch = "00kSetupMeterSetup/kMeterSetupPeakHold";
constexpr auto kPoint = "00kSetupMeterSetup/kMeterSetupOutPoint";
// Position in this list matters: the radio buttons take their values from it, and the popups and
// pull-down menus take their entries from the same string.
constexpr auto kPointLabels = "PRE;POST;ON";
constexpr QSize kKeySize{52, 15};
constexpr QSize kFieldSize{71, 11};

// rows is the number of frames in the strip image, and it has to match the picture that is loaded.
template<class Widget>
Widget *withStrip(const QString &image, int rows)
{
    auto *widget = new Widget;
    widget->setCombinedImage(NS_Utilities::loadPixmap(image));
    widget->setnSubImages(rows);
    return widget;
}

template<class Widget>
Widget *bound(Widget *widget, const char *address)
{
    widget->setNamedAddress(address);
    return widget;
}

// Gives a text widget the dark field look through its palette, and works for any widget that has
// setText().
template<class Widget>
Widget *inWell(const QString &text)
{
    auto *widget = new Widget;
    QPalette colours;
    colours.setColor(QPalette::Window, Theme::kWell);
    colours.setColor(QPalette::WindowText, Theme::kValue);
    widget->setPalette(colours);
    widget->setText(text);
    return widget;
}

void addButtons(Sheet &sheet)
{
    const auto add = [&](const char *caption, const char *image = "sample_on.png") {
        return sheet.add(caption, bound(withStrip<COnOffButton>(image, 4), kSwitch));
    };
    sheet.section("COnOffButton");
    add("at the release");
    add("on at the push")->setOnStateTrigger(COnOffButton::buttonPush);
    add("inverted", "sample_mute.png")->setInvertedLogic(true);
    add("greyed")->setEnabled(false);
    // Differs from the greyed button above in that its strip is declared to hold a picture for the
    // disabled state.
    COnOffButton *disabled = add("disabled frame");
    disabled->setHasDisableImage(true);
    disabled->setEnabled(false);

    sheet.section("CRadioButton");
    auto *group = new QButtonGroup(&sheet);
    for (const QString &point : QString(kPointLabels).split(u';')) {
        // The label picks the picture, so PRE loads radio_PRE.png.
        auto *radio = bound(withStrip<CRadioButton>("radio_" + point + ".png", 3), kPoint);
        // The size of the group before this button joins it is the button's value: PRE gets 0,
        // POST 1 and ON 2. Adding the button to the group first would shift each value up by one.
        radio->setOnValue(int(group->buttons().size()));
        group->addButton(sheet.add(QString::number(radio->onValue()), radio, kKeySize));
    }
}

void addSelectors(Sheet &sheet)
{
    const auto addPopup = [&](const char *caption) {
        CPopup *popup = sheet.add(caption, bound(new CPopup, kPoint), kFieldSize);
        popup->setLabels(kPointLabels);
        popup->setColumnsCount(1);
        return popup;
    };
    sheet.section("CPopup");
    addPopup("labels");
    CPopup *focused = addPopup("takes the focus");
    focused->setFocusColor(Theme::kAccent);
    focused->setEnableFocusRect(true);
    // Item 2 is disabled again whenever the popup is about to open. The lambda captures the sender
    // itself, so the connection cannot outlive the pointer it uses.
    QObject::connect(focused, &CPopup::aboutToShow,
                     [focused] { focused->setItemEnabled(2, false); });
    CPopup *greyed = addPopup("greyed");
    greyed->setGreyOnDisable(true);
    greyed->setEnabled(false);

    CPopup *table = bound(new CPopup, "00kSetupDCAAssign/kDCAAssign1");
    sheet.add("table", table, kFieldSize);
    // Entries come from a table here, so there is no setLabels() call, and they are spread over 16
    // columns instead of one.
    table->setTableId(29);
    table->setColumnsCount(16);
    table->setLabelSize({55, 16});
    table->setGroupOverride("2;48;16;24;18;106");

    sheet.section("CPullDownMenu");
    auto *words = sheet.add("text", bound(new CPullDownMenu, kPoint), kFieldSize);
    words->setMenuItemList(kPointLabels);
    words->setEnableFocusRect(true);
    sheet.add("strip", bound(withStrip<CPullDownMenu>("points.png", 3), kPoint))
        ->setMenuItemList(kPointLabels);
}

void addDisplays(Sheet &sheet)
{
    sheet.section("State displays");
    sheet.add("StateDisplayWidget", bound(withStrip<StateDisplayWidget>("points.png", 3), kPoint));
    auto *switcher = sheet.add("CPixmapSwitcher", withStrip<CPixmapSwitcher>("points.png", 3));
    // The area starts at the origin and is 52 by 15 pixels. The switcher has no address, so
    // nothing in the model moves it.
    switcher->setTabArea({{}, kKeySize});
    switcher->setTabbed(true);
    sheet.add("CTransLabel", new CTransLabel)->setText("SEE-THROUGH");

    sheet.section("Labels");
    sheet.add("20 x 7", inWell<CLabelDisplay>("-138"), {20, 7});
    sheet.add("37 x 9", inWell<CLabelDisplay>("Hg gqpy"), {37, 9});
    auto *editable = sheet.add("editable", inWell<CLabelDisplay>("-12.5dB"), kFieldSize);
    editable->setEditable(true);
    // Writes the edited number back in the field's own format, with one decimal and the unit:
    // -7.25 entered as a number becomes a text such as "-7.2dB".
    QObject::connect(editable, &CLabelDisplay::valueChanged, [editable](double number) {
        editable->setText(QString::number(number, 'f', 1) + "dB");
    });
    auto *greyed = sheet.add("greyed", inWell<CLabelDisplay>("0.0dB"), kFieldSize);
    greyed->setGreyOnDisable(true);
    greyed->setEnabled(false);
    auto *hot = sheet.add("CHotspotLabel", inWell<CHotspotLabel>("CLICK"), kFieldSize);
    // The hot spot covers the full 71 by 11 pixels that the label is given, so a click anywhere on
    // it counts.
    hot->setHotSpot({{}, kFieldSize});
    QObject::connect(hot, &CHotspotLabel::hotspotClicked, [hot] {
        // The new text is set between the begin and end calls, which makes it part of the
        // alternative display.
        hot->altDisplayBegin();
        hot->setText("CLICKED");
        hot->altDisplayEnd();
    });

    // Both editors are bound to the same short name at two sizes, so a name changed in one can be
    // compared in the other.
    for (const QSize size : {QSize(63, 12), QSize(37, 9)}) {
        auto *name = sheet.add("CNameEditor", new CNameEditor, size);
        name->setFrame(false);
        name->setMaxLength(4);
        name->setAlignment(Qt::AlignCenter);
        TNameObserver::CreateAndConnect(name, "00kDCAName/kNameShort", false);
    }

    sheet.section("CTabWidget");
    auto *tabs = sheet.add({}, new CTabWidget, {200, 50});
    tabs->addTab(new QWidget, "FIRST");
    tabs->addTab(new QWidget, "SECOND");
}

const Gallery::Page page("Buttons", [](Sheet &sheet) {
    addButtons(sheet);
    addSelectors(sheet);
    addDisplays(sheet);
});

} // namespace
