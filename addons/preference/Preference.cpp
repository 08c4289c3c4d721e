/*
 * Builds the preference window from the Layout tables and keeps it in step with the console model.
 * The constructor makes the widgets; bindTo() then subscribes to the model and shows its present
 * state, and the slots carry later changes. Switches and the popup are tied to the model by
 * address alone, whereas the version labels and the battery display are filled by code here.
 */
#include "addons/preference/Preference.h"

#include "addons/common/FormHelpers.h"
#include "addons/preference/Layout.h"
#include "artwork/theme/Theme.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPIxtnd.h"
#include "utilities/ImageSource.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int kDcaMuteTargetChannel = 0x29;
constexpr char kNoVersion[] = "----";

// Two upper-case hex digits lead the address: channel 0x0E gives 0EkSetupPreference/kPreference.
QString preferenceAddress(int channel)
{
    return QString::asprintf("%02XkSetupPreference/kPreference", channel);
}

void addSwitches(QWidget *parent, std::span<const Layout::Switch> switches)
{
    for (const Layout::Switch &item : switches) {
        // Four frames, matching the looks On, Off, Pressed and Disabled in the painter's strip;
        // both must change together.
        COnOffButton *button = addButton(parent, {.name = item.name,
                                                  .geometry = item.geometry(),
                                                  .strip = Layout::kSwitchStrip,
                                                  .frames = 4,
                                                  .address = preferenceAddress(item.channel)});
        button->setFocusPolicy(Qt::NoFocus);
        button->setUndoEnable(false);
        button->setHasDisableImage(item.hasDisableImage);
    }
}

} // namespace

Preference::Preference(QWidget *parent) : CForm(parent, "Preference")
{
    setFixedSize(Layout::kWindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setPicture(Layout::kBackground);

    addSwitches(this, Layout::kSwitches);
    addDcaMuteTarget();
    addWarningPages();
    addVersionLabels();
    addBattery();
    // Has to follow addDcaMuteTarget(), because it uses the popup.
    Preference::languageChange();
}

void Preference::addDcaMuteTarget()
{
    m_dcaMuteTargetPopup = new CPopup(this);
    m_dcaMuteTargetPopup->setObjectName("dcaMuteTargetPopup");
    m_dcaMuteTargetPopup->setGeometry(Layout::kDcaMuteTarget);
    setBackgroundColor(m_dcaMuteTargetPopup, Theme::kField);
    m_dcaMuteTargetPopup->setButtonTextColor(Qt::white);
    m_dcaMuteTargetPopup->setColumnsCount(1);
    m_dcaMuteTargetPopup->setLabelSize({60, 16});
    m_dcaMuteTargetPopup->setUndoEnable(false);
    m_dcaMuteTargetPopup->setText(tr("POST ONLY"));
    m_dcaMuteTargetPopup->setNamedAddress(preferenceAddress(kDcaMuteTargetChannel));
}

void Preference::addWarningPages()
{
    auto *stack = new QStackedWidget(this);
    stack->setObjectName("pageStack");
    stack->setGeometry(Layout::kWarningPagesGeometry);
    for (const Layout::WarningPage &page : Layout::kWarningPages) {
        auto *panel = new CPanel(stack, page.name);
        // The inner panel fills the page from its origin and carries the picture, so the switch
        // positions count from the page's corner. Its name becomes, for example,
        // warningDispPage1Frame.
        addSwitches(new CPanel(panel, panel->objectName() + "Frame", stack->rect(), page.picture),
                    page.switches);
        // Being a child of the stack does not make the panel a page; this call does. The first
        // page added is the one shown, as this class never selects another.
        stack->addWidget(panel);
    }
}

void Preference::addVersionLabels()
{
    for (const Layout::Version &version : Layout::kVersions) {
        auto *label = new CLabelDisplay(this);
        label->setObjectName(version.name);
        label->setGeometry(version.geometry());
        setColors(label, Theme::kValue, Theme::kField);
        m_versionLabels.append(label);
    }
}

void Preference::addBattery()
{
    m_batteryDisplay = new StateDisplayWidget(this);
    m_batteryDisplay->setObjectName("batteryDisplay");
    m_batteryDisplay->setGeometry(Layout::kBattery);
    m_batteryDisplay->setCombinedImage(ImageSource::pixmap(Layout::kBatteryStrip));
    m_batteryDisplay->setnSubImages(std::size(Layout::kBatteryStates));
    // Uncovers the OFFLINE text of the background until the model is known to be online.
    m_batteryDisplay->hide();
}

void Preference::languageChange()
{
    setWindowTitle(tr("Preference"));
    m_dcaMuteTargetPopup->setLabels(tr("POST ONLY;PRE & POST"));
}

void Preference::bindTo(IMemAPI &api)
{
    // These connections are made by name at run time, so a renamed slot or changed argument still
    // compiles but no longer connects.
    api.MAPI_signalSlot(SIGNAL(onlineChanged(bool)), this, SLOT(slotOnlineChanged(bool)), true);
    CSimpleNotifier::Create(api, this, QString("00kBackupBattery/kBattery"),
                            CSimpleNotifier::kBindLater, &Preference::slotUpdateBattery);
    api.MAPI_signalSlot(SIGNAL(softVersionChanged()), this, SLOT(slotSoftVersionChanged()), true);
    CSimpleNotifier::Create(api, this, QString("00kConsoleInfo/kSystemVersion1"),
                            CSimpleNotifier::kBindLater, &Preference::slotSystemVersionChanged);
    // The signals report only later changes, so the present state is read once here.
    updateVersionLabels();
    m_batteryDisplay->setVisible(api.isFullyOnline());
    CForm::bindTo(api);
}

void Preference::slotUpdateBattery(int reading)
{
    // Counts the states reached; the last of them is the count less one. A reading of 275 reaches
    // 0, 250 and 270, so frame 2, FAIR, is shown. A negative reading reaches none, and max() turns
    // -1 into 0, EMPTY.
    const auto reached =
        std::ranges::count_if(Layout::kBatteryStates, [reading](const auto &state) {
            return reading >= state.fromReading;
        });
    m_batteryDisplay->setValue(std::max(int(reached) - 1, 0));
}

void Preference::slotOnlineChanged(bool online)
{
    m_batteryDisplay->setVisible(online);
    // The versions follow with softVersionChanged().
    if (!online) {
        for (CLabelDisplay *label : std::as_const(m_versionLabels))
            label->setText(kNoVersion);
    }
}

void Preference::updateVersionLabels()
{
    IMemAPIxtnd *model = IMemAPIxtnd::of(memAPI());
    if (!model)
        return;
    for (qsizetype row = 0; row < m_versionLabels.size(); ++row) {
        QString text = kNoVersion;
        if (model->isFullyOnline())
            model->MAPI_versionString(Layout::kVersions[row].index, &text);
        m_versionLabels[row]->setText(text.trimmed());
    }
}
